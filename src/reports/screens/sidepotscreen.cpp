/*
 * Lists the rodeos and turns the current one into side-pot rows, for a spreadsheet or a report
 * layout. The constructor rebuilds the fee-line work table without rows and keeps its hold in
 * feeline_; a click on a rodeo refills that table for the rodeo. request() reads the grid's
 * current row at the moment of output, and closing() gives the hold back.
 */
#include "reports/screens/sidepotscreen.h"

#include <QLabel>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "reports/screens/output.h"
#include "reports/sidepot.h"
#include "reports/worktable.h"
#include "ui/listscreen.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace reports {

SidePotScreen::SidePotScreen(const ui::AppContext& ctx, QWidget* parent)
    : ReportScreen(ctx, QStringLiteral("spot"), parent)
{
    setWindowTitle(QStringLiteral("Side Pot "));
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    holdTables({tbl::rodeo});
    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"));
    rodeos_ = new ui::RecordGrid(ctx, *rodeoRows_, {ui::ColumnSpec(QStringLiteral("Rodeo"), fields::rodeo::rname, 240)},
                                 this);
    rodeos_->setObjectName(QStringLiteral("rodeoList"));
    rodeos_->setGeometry(20, 20, 262, 220);
    rodeos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    addOutputRow(QRect(20, 260, 480, 40));
    connect(rodeos_, &QAbstractItemView::clicked, this, [this] {
        const data::Record* r = rodeos_->currentRecord();
        // A click that leaves no current record keeps the fee lines as they were.
        if (r)
            showReportOutcome(this->ctx(), fillFeeLines(*this->ctx().db, *this->ctx().tables,
                                                        r->integer(fields::rodeo::rodnum), feeline_));
    });
    setFixedSize(520, 320);

    // the fee descriptions start empty, the table held for this station
    QList<data::Record> none;
    showReportOutcome(ctx, rebuildWorkTable(*ctx.db, *ctx.tables, *data::findTable(tbl::feeline), none, feeline_));
}

// Defined here because the header only forward-declares TableSource, and unique_ptr needs the full
// type to destroy it.
SidePotScreen::~SidePotScreen() = default;

void SidePotScreen::activated()
{
    rodeos_->setFocus();
}

std::optional<ReportScreen::Request> SidePotScreen::request(Output which)
{
    const data::Record* r = rodeos_->currentRecord();
    // With no current row the build still runs, for rodeo number 0, and its outcome decides what
    // happens next.
    const data::Result<QList<data::Record>> built =
        buildSidePot(*ctx().db, *ctx().tables, r ? r->integer(fields::rodeo::rodnum) : 0);
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return std::nullopt;
    }
    Request req;
    req.report.rows = built.value;
    // A spreadsheet gets a sheet name, a table definition and four chosen columns, and returns
    // before a layout is set.
    if (which == Output::Spreadsheet) {
        req.sheetName = QStringLiteral("jpot");
        req.sheetDef = data::findTable(tbl::jpot);
        req.columns = {fields::jpot::event, fields::jpot::rider, fields::jpot::tyme, fields::jpot::score};
        return req;
    }
    req.report.layout = QStringLiteral("jp");
    return req;
}

void SidePotScreen::closing()
{
    // The hold goes before the base class does its own closing.
    feeline_.release();
    ReportScreen::closing();
}

}  // namespace reports
