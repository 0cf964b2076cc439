/*
 * Builds the orphan rows of the current rodeo whenever the base screen asks for a request, and
 * hands them back with both a report layout and a spreadsheet description. The base class supplies
 * the output row and the holds on the source tables; this class looks after the work table.
 */
#include "reports/screens/orphansscreen.h"

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "reports/orphans.h"
#include "reports/screens/output.h"
#include "ui/listscreen.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace reports {

OrphansScreen::OrphansScreen(const ui::AppContext& ctx, QWidget* parent)
    : ReportScreen(ctx, QStringLiteral("payrpt1"), parent)
{
    setWindowTitle(QStringLiteral("Team Roping Orphans"));
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    ctx.state->set(vars::xchoice, 0);
    holdTables({tbl::rodeo, tbl::scores});
    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"));
    rodeos_ = new ui::RecordGrid(ctx, *rodeoRows_, {ui::ColumnSpec(QStringLiteral("Rodeo"), fields::rodeo::rname, 240)},
                                 this);
    rodeos_->setObjectName(QStringLiteral("rodeoList"));
    rodeos_->setGeometry(20, 20, 262, 220);
    rodeos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    addOutputRow(QRect(20, 260, 480, 40));
    setFixedSize(520, 320);
}

OrphansScreen::~OrphansScreen() = default;

// The pressed output is ignored because the same filled request serves all of them. No selected
// rodeo is passed as 0, and a failed build shows its outcome and returns nullopt, so there is
// nothing to output.
std::optional<ReportScreen::Request> OrphansScreen::request(Output)
{
    const data::Record* rodeo = rodeos_->currentRecord();
    const data::Result<QList<data::Record>> built =
        buildOrphans(*ctx().db, *ctx().tables, rodeo ? rodeo->integer(fields::rodeo::rodnum) : 0, work_);
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return std::nullopt;
    }
    Request r;
    r.sheetName = QStringLiteral("trorphans");
    r.sheetDef = data::findTable(tbl::trorphans);
    r.columns = {fields::trorphans::rider};
    r.report.layout = QStringLiteral("trorphans");
    r.report.rows = built.value;
    return r;
}

void OrphansScreen::closing()
{
    // The work table belongs to this class, so it is released here before the base class does its
    // own closing.
    work_.release();
    ReportScreen::closing();
}

}  // namespace reports
