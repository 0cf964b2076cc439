#include "rodeos/screens/entcopyscreen.h"

#include "data/appvars.h"
#include "data/names.h"
#include "data/appstate.h"
#include "data/clock.h"
#include "data/table.h"
#include "rodeos/copies.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rodeos {

EntCopyScreen::EntCopyScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("entcopy"), parent)
{
    setWindowTitle(caption());
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);

    auto* outer = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    outer->addLayout(g);
    source_ = new QLineEdit(this);
    source_->setObjectName(QStringLiteral("xrname"));
    newName_ = new QLineEdit(this);
    newName_->setObjectName(QStringLiteral("newname"));
    for (QLineEdit* e : {source_, newName_}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    // The rodeos by date, each with its name, city and date.
    targets_ = new ui::RodeoPicker(QStringLiteral("targets"), this);
    g->addWidget(new QLabel(QStringLiteral("Copy Entries FROM Rodeo:"), this), 0, 0);
    g->addWidget(source_, 0, 1);
    auto* pick = new QLabel(QStringLiteral("Pick the TO Rodeo:"), this);
    pick->setBuddy(targets_);
    g->addWidget(pick, 1, 0);
    g->addWidget(targets_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Copy Entries TO Rodeo:"), this), 2, 0);
    g->addWidget(newName_, 2, 1);

    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    copyButton_ = ui::makeButton(QStringLiteral("Copy"), this);
    cancelButton_ = ui::makeButton(QStringLiteral("Cancel"), this);
    row->addWidget(copyButton_);
    row->addWidget(cancelButton_);
    row->addStretch(1);
    connect(targets_, &QComboBox::activated, this, &EntCopyScreen::pick);
    connect(copyButton_, &ui::SmButt::clicked, this, &EntCopyScreen::copy);
    connect(cancelButton_, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    resize(480, 180);
}

void EntCopyScreen::aboutToRun()
{
    ctx().db->clearError();
    rodeos_ = data::Table(*ctx().db, tbl::tmprodeo).select();
    targets_->setRodeos(rodeos_);
    target_.reset();
    newName_->clear();
    ui::Screen::aboutToRun();
}

void EntCopyScreen::activated()
{
    source_->setText(ctx().state->str(vars::xrname));
    targets_->setFocus(Qt::OtherFocusReason);
}

void EntCopyScreen::pick(int index)
{
    if (index < 0 || index >= rodeos_.size()) return;
    if (targets_->currentIndex() != index) targets_->setCurrentIndex(index);
    target_ = rodeos_[index];
    newName_->setText(target_->text(fields::tmprodeo::rname));
}

void EntCopyScreen::copy()
{
    std::optional<CopyTarget> target;
    if (target_)
        target = CopyTarget{target_->integer(fields::tmprodeo::rodnum), target_->text(fields::tmprodeo::rname)};
    const CopyEntriesResult r = copyEntries(*ctx().db, *ctx().tables, ctx().state->integer(vars::xrodeo), target);
    const data::Outcome& o = r.outcome;
    if (!r.closes) {
        // A refusal or a failure: nothing written, another pick may follow.
        ctx().interaction->tell(o.title.isEmpty() ? caption() : o.title, o.message, ui::Icon::Stop, o.bell);
        return;
    }
    copyButton_->setEnabled(false);
    cancelButton_->setEnabled(false);
    ctx().clock->after(1000, this, [this, o] {
        ctx().interaction->timed(o.message, o.seconds, o.bell);
        closeScreen();
    });
}

}  // namespace rodeos
