/*
 * Asks for a new name and copies the rodeo whose number stands in the shared variable xrodeo. The
 * source name and the status text also live in shared variables, which activated reads into the
 * fields. A successful copy shows two texts in turn and then closes the screen; a failed one
 * allows another try.
 */
#include "rodeos/screens/rodcopyscreen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "rodeos/copies.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/look.h"
#include "ui/maskededit.h"
#include "ui/picbuttons.h"

namespace rodeos {

namespace {
}

RodCopyScreen::RodCopyScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("rodcopy"), parent)
{
    setWindowTitle(caption());
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    // Clears any text left from earlier use, before activated shows the variable in the status
    // line.
    ctx.state->set(vars::xstatus, QString());

    auto* outer = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    outer->addLayout(g);
    source_ = new QLineEdit(this);
    source_->setObjectName(QStringLiteral("xrname"));
    source_->setReadOnly(true);
    source_->setFocusPolicy(Qt::NoFocus);
    newName_ = new ui::MaskedEdit(this);
    newName_->setObjectName(QStringLiteral("newname"));
    newName_->setWidth(20);
    status_ = new QLineEdit(this);
    status_->setObjectName(vars::xstatus);
    ui::makeStatusLine(status_);
    g->addWidget(new QLabel(QStringLiteral("Name Of Rodeo to be Copied:"), this), 0, 0);
    g->addWidget(source_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Name Of New Rodeo:"), this), 1, 0);
    g->addWidget(newName_, 1, 1);
    g->addWidget(status_, 2, 0, 1, 2);

    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    copyButton_ = ui::makeButton(QStringLiteral("Copy"), this);
    cancelButton_ = ui::makeButton(QStringLiteral("Cancel"), this);
    row->addWidget(copyButton_);
    row->addWidget(cancelButton_);
    row->addStretch(1);
    connect(copyButton_, &ui::SmButt::clicked, this, &RodCopyScreen::copy);
    connect(cancelButton_, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    resize(460, 170);
}

void RodCopyScreen::activated()
{
    source_->setText(ctx().state->str(vars::xrname));
    status_->setText(ctx().state->str(vars::xstatus));
    // A disabled Copy button means a copy is under way or done, so the focus is left alone.
    if (copyButton_->isEnabled()) newName_->setFocus(Qt::OtherFocusReason);
}

void RodCopyScreen::showStatus(const QString& text)
{
    ctx().state->set(vars::xstatus, text);
    status_->setText(text);
}

void RodCopyScreen::copy()
{
    // Both buttons go off before the copy starts and come back only on failure. After success they
    // stay off until the screen closes, so a second click cannot make another copy.
    copyButton_->setEnabled(false);
    cancelButton_->setEnabled(false);
    const CopyRodeoResult r = copyRodeo(*ctx().db, ctx().state->integer(vars::xrodeo), newName_->value());
    if (!r.outcome.ok()) {
        ctx().interaction->tell(caption(), r.outcome.message, ui::Icon::Stop);
        copyButton_->setEnabled(true);
        cancelButton_->setEnabled(true);
        return;
    }
    copied_ = r.rodnum;
    // The constants step in when the result carries fewer than two status texts.
    showStatus(r.status.value(0, kRodeoDataCopied));
    // The first text stays for the copy's two pauses, the last one for two seconds.
    ctx().clock->after(2000, this, [this, last = r.status.value(1, kRodeoCopyComplete)] {
        // last was captured by value because r no longer exists when this runs. It appears after 2
        // seconds and the screen closes after 4.
        showStatus(last);
        ctx().clock->after(2000, this, [this] { closeScreen(); });
    });
}

}  // namespace rodeos
