/*
 * Lists the rodeos and, on an output button, builds the orphan rows for the current one and
 * prints, previews or exports them. Nothing is kept between presses, so each output reflects the
 * rodeo that is current at that moment. The source tables are held from construction, the work
 * table is handed to the build through work_, and both are given up when the screen closes.
 */
#include "reports/screens/orphans.h"

#include "data/appstate.h"
#include "data/tableuse.h"
#include "reports/orphans.h"
#include "reports/screens/output.h"
#include "ui/listscreen.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

#include <QPainter>

namespace reports {

OrphansScreen::OrphansScreen(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("payrpt1"), parent)
{
    setWindowTitle(QStringLiteral("Team Roping Orphans"));
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    ctx.state->set(QStringLiteral("xchoice"), 0);
    held_ = data::holdEach(*ctx.tables, {QStringLiteral("rodeo"), QStringLiteral("scores")});
    // The row source is created before the grid, which takes a reference to it.
    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, QStringLiteral("rodeo"), QStringLiteral("rnum"));
    rodeos_ = new ui::RecordGrid(ctx, *rodeoRows_, {ui::ColumnSpec(QStringLiteral("Rodeo"), QStringLiteral("rname"), 240)}, this);
    rodeos_->setObjectName(QStringLiteral("rodeoList"));
    rodeos_->setGeometry(20, 20, 262, 220);
    rodeos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    outputs_ = new ui::OutputRow(ui::kAllOutputs, this);
    outputs_->setGeometry(20, 260, 480, 40);
    connect(outputs_, &ui::OutputRow::printerClicked, this, [this] { output(0); });
    connect(outputs_, &ui::OutputRow::screenClicked, this, [this] { output(1); });
    connect(outputs_, &ui::OutputRow::spreadsheetClicked, this, [this] { output(2); });
    // Exit gives up the holds and closes the tables before it asks the screen to close, with the
    // same steps as closing().
    connect(outputs_, &ui::OutputRow::exitClicked, this, [this] {
        held_.clear();
        work_.release();
        this->ctx().tables->closeAll();
        closeScreen();
    });
    setFixedSize(520, 320);
}

OrphansScreen::~OrphansScreen() = default;

void OrphansScreen::output(int which)
{
    const data::Record* rodeo = rodeos_->currentRecord();
    // With no current rodeo the build is asked for number 0. A failure is shown to the user and
    // ends the press, so no output is made from a failed build.
    const data::Result<QList<data::Record>> built =
        buildOrphans(*ctx().db, *ctx().tables, rodeo ? rodeo->integer(QStringLiteral("rodnum")) : 0, work_);
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return;
    }
    const QList<data::Record>& rows = built.value;
    if (which == 2) {
        // The spreadsheet is given just the rider column, while the printed report below receives
        // the whole rows.
        exportRows(ctx(), QStringLiteral("trorphans"), *data::findTable(QStringLiteral("trorphans")), rows, {QStringLiteral("rider")});
        return;
    }
    ReportRequest r;
    r.layout = QStringLiteral("trorphans");
    r.rows = rows;
    if (which == 0)
        printReport(ctx(), r);
    else
        previewReport(ctx(), r);
}

void OrphansScreen::closing()
{
    // The shared holds go first, then the work table, and closeAll() comes last, once this screen
    // has let go of its own holds.
    held_.clear();
    work_.release();
    ctx().tables->closeAll();
}

void OrphansScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ui::paintTextBack(p, rect());
}

}  // namespace reports
