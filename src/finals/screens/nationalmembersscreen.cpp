/*
 * Shows the explaining texts, a status line and two buttons, and runs the member export when the
 * first button is pressed. generate() passes the database, table use, state code and date to
 * exportNationalMembers(), then reports the result through the state, the status line and a
 * message box. The buttons' object names double as lookup keys, so button() depends on them.
 */
#include "finals/screens/nationalmembersscreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/tableuse.h"
#include "finals/natmembers.h"
#include "ui/action.h"
#include "ui/interaction.h"
#include "ui/look.h"
#include "ui/picbuttons.h"

namespace finals {

NationalMembersScreen::NationalMembersScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("natdata"), parent)
{
    setWindowTitle(caption());
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setHelpId({}, ui::HelpPolicy::None);  // F1 shows the utilities menu's topic

    if (ctx.tables) ctx.tables->closeAll();
    // Clears the status and path left by an earlier use; generate() fills both again.
    ctx.state->set(vars::xchoice, QString());
    ctx.state->set(vars::xchoice1, QString());

    auto* lay = new QVBoxLayout(this);
    const QStringList texts = {
        QStringLiteral("This process will generate a membership file that should be emailed to the National Office"),
        QStringLiteral("NO DATA WILL BE LOST OR ALTERED IN ANY WAY!"),
        QStringLiteral("IF YOU HAVE ADDED OR ALTERED ANY OF THE MEMBERSHIP DATA, YOU SHOULD RUN THIS PROCESS..."),
        QStringLiteral("THE ENTIRE MEMBERSHIP DATABASE WILL BE COPIED TO A FILE THAT CAN BE IMPORTED AT THE NATIONAL "
                       "OFFICE."),
    };
    for (int i = 0; i < texts.size(); ++i) {
        auto* l = new QLabel(texts[i], this);
        l->setObjectName(QStringLiteral("text%1").arg(i + 1));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        // The first text stays plain; the other three are bold.
        if (i > 0) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        lay->addWidget(l);
    }

    status_ = new QLineEdit(this);
    status_->setObjectName(QStringLiteral("xchoice"));
    ui::makeStatusLine(status_);
    status_->setAlignment(Qt::AlignCenter);
    lay->addWidget(status_);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* generate = new ui::SmButt(QStringLiteral("Generate File"), true, this);
    generate->setObjectName(QStringLiteral("Generate File"));
    generate->setFontSize(10);
    generate->setFixedSize(150, 40);
    generate->init();
    // `this->ctx()` is needed because the constructor's parameter `ctx` hides the method.
    connect(generate, &ui::SmButt::clicked, this,
            [this] { ui::guard(this->ctx(), caption(), [this] { this->generate(); }); });
    row->addWidget(generate);
    cancel_ = new ui::SmButt(QStringLiteral("Cancel"), true, this);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    cancel_->setFixedSize(120, 40);
    cancel_->init();
    connect(cancel_, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    row->addWidget(cancel_);
    row->addStretch(1);
    lay->addLayout(row);
    setMinimumWidth(560);
}

// Looks up by object name, not by the caption shown: the second button is still found as "Cancel"
// after it reads "Exit". An unknown name gives null.
ui::SmButt* NationalMembersScreen::button(const QString& caption) const
{
    return findChild<ui::SmButt*>(caption);
}

void NationalMembersScreen::generate()
{
    // Without a clock in the context the system date names the file.
    const QDate today = ctx().clock ? ctx().clock->today() : QDate::currentDate();
    const NatExport r = exportNationalMembers(*ctx().db, *ctx().tables, ctx().state->str(vars::xropest), today);
    // The path is stored even when the export fails, provided it got as far as forming one.
    if (!r.path.isEmpty()) ctx().state->set(vars::xchoice1, r.path);
    if (!r.ok()) {
        ui::present(*ctx().interaction, data::Outcome(r.outcome).inBox(caption()));
        return;
    }
    // Reached only on success; after a failure the button keeps reading Cancel and the status line
    // stays as it was.
    ctx().tables->closeAll();
    ctx().state->set(vars::xchoice, kNatCompleteStatus);
    status_->setText(kNatCompleteStatus);
    cancel_->setButtCaption(QStringLiteral("Exit"));
    cancel_->init();
    ctx().interaction->tell(kNatReadTitle, nationalMembersDoneText(r.path), ui::Icon::Information, true);
}

}  // namespace finals
