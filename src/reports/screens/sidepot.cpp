/*
 * Holds two report screens: one for the side pot of a chosen rodeo and one that counts tickets
 * against a required number of rodeos. Both build their rows through a helper that returns either
 * rows or an outcome to show, and both keep a work table held between steps. The side pot keeps
 * its fee lines from construction until closing, while the ticket count keeps its table just for
 * the length of one output.
 */
#include "reports/screens/sidepot.h"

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

#include <QLabel>
#include <QSpinBox>
#include <limits>

namespace reports {

SidePotScreen::SidePotScreen(const ui::AppContext& ctx, QWidget* parent) : ReportScreen(ctx, QStringLiteral("spot"), parent)
{
    setWindowTitle(QStringLiteral("Side Pot "));
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    holdTables({tbl::rodeo});
    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"));
    rodeos_ = new ui::RecordGrid(ctx, *rodeoRows_, {ui::ColumnSpec(QStringLiteral("Rodeo"), fields::rodeo::rname, 240)}, this);
    rodeos_->setObjectName(QStringLiteral("rodeoList"));
    rodeos_->setGeometry(20, 20, 262, 220);
    rodeos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    addOutputRow(QRect(20, 260, 480, 40));
    // A click fills the fee lines for the rodeo under it, working through the same feeline_ hold
    // that the constructor sets up below.
    connect(rodeos_, &QAbstractItemView::clicked, this, [this] {
        const data::Record* r = rodeos_->currentRecord();
        if (r) showReportOutcome(this->ctx(), fillFeeLines(*this->ctx().db, *this->ctx().tables, r->integer(fields::rodeo::rodnum), feeline_));
    });
    setFixedSize(520, 320);

    // the fee descriptions start empty, the table held for this station
    QList<data::Record> none;
    showReportOutcome(ctx, rebuildWorkTable(*ctx.db, *ctx.tables, *data::findTable(tbl::feeline), none, feeline_));
}

SidePotScreen::~SidePotScreen() = default;

void SidePotScreen::activated() { rodeos_->setFocus(); }

std::optional<ReportScreen::Request> SidePotScreen::request(Output which)
{
    const data::Record* r = rodeos_->currentRecord();
    // With no current rodeo the number passed is 0.
    const data::Result<QList<data::Record>> built = buildSidePot(*ctx().db, *ctx().tables, r ? r->integer(fields::rodeo::rodnum) : 0);
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return std::nullopt;
    }
    Request req;
    req.report.rows = built.value;
    if (which == Output::Spreadsheet) {
        req.sheetName = QStringLiteral("jpot");
        req.sheetDef = data::findTable(tbl::jpot);
        // Limits the export to these four columns; an empty list would export every field.
        req.columns = {fields::jpot::event, fields::jpot::rider, fields::jpot::tyme, fields::jpot::score};
        return req;
    }
    // No field definition is set, so the table named by the layout supplies it.
    req.report.layout = QStringLiteral("jp");
    return req;
}

void SidePotScreen::closing()
{
    // The fee table is let go before the base closes all tables.
    feeline_.release();
    ReportScreen::closing();
}

TicketsScreen::TicketsScreen(const ui::AppContext& ctx, QWidget* parent) : ReportScreen(ctx, QStringLiteral("tktrpt"), parent)
{
    setWindowTitle(QStringLiteral("Trailer Tickets"));
    auto* l = new QLabel(QStringLiteral("# of Rodeos Required"), this);
    l->setGeometry(20, 24, 160, 24);
    required_ = new QSpinBox(this);
    required_->setObjectName(QStringLiteral("required"));
    required_->setRange(std::numeric_limits<int>::min(), 30);  // no lower limit
    required_->setValue(static_cast<int>(ctx.state->integer(vars::xtktcnt)));
    required_->setGeometry(190, 22, 70, 28);
    // Connected after the value is set, so filling the box does not write back to the state.
    connect(required_, &QSpinBox::valueChanged, this, [this](int v) { this->ctx().state->set(vars::xtktcnt, v); });
    addOutputRow(QRect(20, 70, 240, 40), ui::OutScreen | ui::OutExit);
    setFixedSize(300, 130);
}

// Closes all tables before counting. On success counted_ stays held while the preview is open and
// delivered() releases it; on failure delivered() is not called, so the hold is released here. The
// output kind is ignored because the row offers just Screen and Exit.
std::optional<ReportScreen::Request> TicketsScreen::request(Output)
{
    ctx().tables->closeAll();
    const data::Result<QList<data::Record>> built = countTickets(*ctx().db, *ctx().tables, counted_);
    if (!built) {
        counted_.release();
        showReportOutcome(ctx(), built.outcome);
        return std::nullopt;
    }
    Request r;
    r.report.layout = QStringLiteral("tktreport");
    r.report.rows = built.value;
    return r;
}

// Runs once the preview has closed, when the counted table is no longer needed.
void TicketsScreen::delivered(Output)
{
    counted_.release();
    ctx().tables->closeAll();
}

}  // namespace reports
