/*
 * Copies the animals of the rodeo in `xrodeo` into another rodeo that the user picks from the
 * `tmprodeo` rows. The rows are read afresh on each run, and a picker index is used directly as an
 * index into rodeos_. The chosen record waits in picked_ until copy() turns it into a target for
 * copyStock(), whose outcome decides whether the screen closes.
 */
#include "entries/screens/stockcopy.h"

#include <QComboBox>
#include <QLineEdit>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "entries/stock.h"
#include "ui/action.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"

namespace entries {

StockCopy::StockCopy(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("stcopy"), parent)
{
    setWindowTitle(QStringLiteral("Rodeo Entries to Another Rodeo"));
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    const ui::CopyForm form = ui::buildCopyForm(this, QStringLiteral("Stock"), QStringLiteral("target"));
    source_ = form.source;
    target_ = form.target;
    targets_ = form.targets;
    ui::SmButt* copyButton = form.copy;
    ui::SmButt* cancelButton = form.cancel;
    connect(targets_, &QComboBox::activated, this, &StockCopy::pick);
    connect(copyButton, &ui::SmButt::clicked, this,
            [this] { ui::guard(this->ctx(), windowTitle(), [this] { copy(); }); });
    connect(cancelButton, &ui::SmButt::clicked, this, [this] { closeScreen(); });
}

void StockCopy::aboutToRun()
{
    ctx().db->clearError();
    rodeos_ = data::Table(*ctx().db, tbl::tmprodeo).select({}, {}, QStringLiteral("id"));
    targets_->setRodeos(rodeos_);
    // A pick left from an earlier run must go, or copy() would use a rodeo the emptied target box
    // no longer shows.
    picked_.reset();
    target_->clear();
    source_->setText(ctx().state->str(vars::xrname));
    ui::Screen::aboutToRun();
}

void StockCopy::pick(int index)
{
    if (index < 0 || index >= rodeos_.size()) return;
    // Brings the picker in line when pick() is called from code. It cannot re-enter, because the
    // connected signal, activated, fires on user choices only.
    if (targets_->currentIndex() != index) targets_->setCurrentIndex(index);
    picked_ = rodeos_[index];
    target_->setText(picked_->text(fields::tmprodeo::rname));
    ctx().state->set(vars::xrodnum, picked_->integer(fields::tmprodeo::rodnum));
}

void StockCopy::copy()
{
    // With no pick this stays empty and copyStock() is still called, so its outcome answers for
    // the missing choice.
    std::optional<StockTarget> target;
    if (picked_)
        target = StockTarget{picked_->integer(fields::tmprodeo::rodnum), picked_->text(fields::tmprodeo::rname)};
    const data::Outcome o = copyStock(*ctx().db, ctx().state->integer(vars::xrodeo), target);
    ui::Interaction& ia = *ctx().interaction;
    if (!o.ok()) {
        // Refused or failed: nothing copied, another pick may follow.
        ui::present(ia, o);
        return;
    }
    ia.timed(QString(), 1);  // a pause before the closing message
    ui::present(ia, o);
    closeScreen();
}

}  // namespace entries
