/*
 * Shows two lists side by side, rodeos and the performances of the chosen one, and writes the
 * prize checks of the event clicked in the second. The choices travel through the shared
 * application state, not through members: chooseRodeo() and chooseEvent() store them there, the
 * performance view is queried with that state, and select() reads them back for
 * generatePrizeChecks(). The rodeo click has to come first, because it decides what the second
 * list holds.
 */
#include "reports/checks/screens/checkgeneration.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/names.h"
#include "data/view.h"
#include "reports/checks/checks.h"
#include "ui/action.h"
#include "ui/interaction.h"
#include "ui/listscreen.h"
#include "ui/picbuttons.h"

namespace reports {

CheckGeneration::CheckGeneration(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("chkreg1"), parent)
{
    setWindowTitle(caption());
    ui::WindowLook look;
    look.closeButton = true;  // the same as "Cancel"
    setWindowLook(look);
    setHelpId({}, ui::HelpPolicy::None);
    // Choices left by an earlier visit are cleared before the view below is opened with this same
    // state.
    ctx.state->set(vars::xchoice, QStringLiteral(" "));
    ctx.state->set(vars::xchoice1, QStringLiteral(" "));
    ctx.state->set(vars::xrodnum, 0);

    rodeoSource_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"));
    perfview_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("perfview"));
    perfview_->open(*ctx.state);
    // The source works on the view by reference, so the view is made first; the member order in
    // the class also destroys the source before the view.
    perfSource_ = std::make_unique<ui::ViewSource>(*perfview_, *ctx.state);

    auto* lay = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    rodeos_ = new ui::RecordGrid(
        ctx, *rodeoSource_,
        {{QStringLiteral("Name"), fields::rodeo::rname, 220}, {QStringLiteral("City"), fields::rodeo::rcity, 140}},
        this);
    rodeos_->setObjectName(QStringLiteral("rodeos"));
    rodeos_->setMinimumSize(390, 280);
    connect(rodeos_, &QTableView::clicked, this, [this](const QModelIndex& i) { chooseRodeo(i.row()); });
    lists->addWidget(rodeos_);
    performances_ = new ui::RecordGrid(ctx, *perfSource_,
                                       {{QStringLiteral("Performance"), fields::rodsess::perfname, 200},
                                        {QStringLiteral("Event"), fields::rodsess::event, 160}},
                                       this);
    performances_->setObjectName(QStringLiteral("performances"));
    performances_->setMinimumSize(390, 280);
    connect(performances_, &QTableView::clicked, this, [this](const QModelIndex& i) { chooseEvent(i.row()); });
    lists->addWidget(performances_);
    lay->addLayout(lists, 1);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (const QString& c : {QStringLiteral("Select"), QStringLiteral("Cancel")}) {
        auto* b = new ui::SmButt(c, false, this);
        // button() finds a button by this object name, so name and caption must stay the same.
        b->setObjectName(c);
        b->setFixedSize(120, 38);
        b->init();
        row->addWidget(b);
        if (c == QLatin1String("Select"))
            connect(b, &ui::SmButt::clicked, this, [this] { select(); });
        else
            connect(b, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    }
    row->addStretch(1);
    lay->addLayout(row);
}

CheckGeneration::~CheckGeneration() = default;

ui::SmButt* CheckGeneration::button(const QString& caption) const
{
    return findChild<ui::SmButt*>(caption);
}

void CheckGeneration::chooseRodeo(int row)
{
    // A row outside the list leaves the earlier choice standing.
    if (row < 0 || row >= rodeoSource_->size()) return;
    const data::Record& r = rodeoSource_->row(row);
    ctx().state->set(vars::xchoice, r.text(fields::rodeo::rname));
    // The number must be in the state before the requery below, which takes its values from there.
    ctx().state->set(vars::xrodnum, r.integer(fields::rodeo::rodnum));
    perfview_->requery(*ctx().state);
    performances_->refreshAtFirstRow();
}

void CheckGeneration::chooseEvent(int row)
{
    if (row < 0 || row >= perfview_->size()) return;
    ctx().state->set(vars::xchoice1, perfview_->row(row).text(fields::rodsess::event));
}

void CheckGeneration::select()
{
    // Without any click the state still holds rodeo 0 and a blank event, so nothing is written,
    // yet the completion message appears. The screen closes after the guarded part whatever the
    // result was, written, refused or failed.
    ui::guard(ctx(), caption(), [this] {
        const QDate today = ctx().clock ? ctx().clock->today() : QDate::currentDate();
        const data::Result<int> r = generatePrizeChecks(*ctx().db, ctx().state->integer(vars::xrodnum),
                                                        ctx().state->str(vars::xchoice1), today);
        // the completion and a duplicate are timed; what went wrong stays in a box
        data::Outcome told = r.outcome;
        // Zero seconds marks an outcome that is not timed; the completion and the duplicate
        // refusal carry their own seconds and are presented unchanged.
        if (told.seconds == 0) told.inBox(caption());
        ui::present(*ctx().interaction, told);
    });
    closeScreen();
}

}  // namespace reports
