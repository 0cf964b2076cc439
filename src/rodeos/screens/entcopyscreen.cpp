/*
 * Lets the user pick a target rodeo and copies the current rodeo's entries into it. Each run loads
 * the list and drops the former pick, pick() remembers the chosen record, and copy() hands its
 * number and name to copyEntries. The result decides whether the screen stays open for another try
 * or announces the outcome and closes.
 */
#include "rodeos/screens/entcopyscreen.h"

#include <QComboBox>
#include <QLineEdit>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/names.h"
#include "data/table.h"
#include "rodeos/copies.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"

namespace rodeos {

EntCopyScreen::EntCopyScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("entcopy"), parent)
{
    setWindowTitle(caption());
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);

    const ui::CopyForm form = ui::buildCopyForm(this, QStringLiteral("Entries"), QStringLiteral("newname"));
    source_ = form.source;
    newName_ = form.target;
    targets_ = form.targets;
    copyButton_ = form.copy;
    cancelButton_ = form.cancel;
    connect(targets_, &QComboBox::activated, this, &EntCopyScreen::pick);
    connect(copyButton_, &ui::SmButt::clicked, this, &EntCopyScreen::copy);
    connect(cancelButton_, &ui::SmButt::clicked, this, [this] { closeScreen(); });
}

void EntCopyScreen::aboutToRun()
{
    ctx().db->clearError();
    // The picker is filled from this same list, so an index in the picker is also an index into
    // `rodeos_`.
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
    // Needed when pick() is called from code. setCurrentIndex does not emit activated, so this
    // does not call pick() again.
    if (targets_->currentIndex() != index) targets_->setCurrentIndex(index);
    target_ = rodeos_[index];
    newName_->setText(target_->text(fields::tmprodeo::rname));
}

void EntCopyScreen::copy()
{
    // Stays empty when nothing was picked; copyEntries gets it that way and its result says what
    // to tell.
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
    // Both buttons go dead for the one second before the message, so neither a second copy nor a
    // cancel can start meanwhile.
    copyButton_->setEnabled(false);
    cancelButton_->setEnabled(false);
    // The outcome is captured by value because `r` is gone by the time the timer fires.
    ctx().clock->after(1000, this, [this, o] {
        ctx().interaction->timed(o.message, o.seconds, o.bell);
        closeScreen();
    });
}

}  // namespace rodeos
