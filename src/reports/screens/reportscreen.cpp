/*
 * Carries a button press through to a finished report. The output row's signals lead to output(),
 * which settles the kind of output, asks the subclass for a request, hands it to the exporter,
 * printer or preview, and then tells the subclass it is done.
 */
#include "reports/screens/reportscreen.h"

#include <QPainter>

#include "data/tableuse.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"

namespace reports {

ReportScreen::ReportScreen(const ui::AppContext& ctx, const QString& id, QWidget* parent) : ui::Screen(ctx, id, parent)
{
}

void ReportScreen::holdTables(const QStringList& tables)
{
    held_ = data::holdEach(*ctx().tables, tables);
}

void ReportScreen::addOutputRow(const QRect& geometry, int buttons)
{
    outputs_ = new ui::OutputRow(buttons, this);
    outputs_->setGeometry(geometry);
    connect(outputs_, &ui::OutputRow::printerClicked, this, [this] { output(Output::Printer); });
    connect(outputs_, &ui::OutputRow::screenClicked, this, [this] { output(Output::Screen); });
    connect(outputs_, &ui::OutputRow::spreadsheetClicked, this, [this] { output(Output::Spreadsheet); });
    connect(outputs_, &ui::OutputRow::exitClicked, this, [this] { leave(); });
}

void ReportScreen::output(Output pressed)
{
    // Everything below uses the routed value: if a subclass turns Printer into Screen, request(),
    // the switch and delivered() all see Screen.
    const Output which = route(pressed);
    const std::optional<Request> r = request(which);
    // Without a request delivered() is skipped, so a subclass must clean up after its own refusal.
    if (!r) return;
    switch (which) {
        case Output::Spreadsheet:
            if (r->sheetDef) exportRows(ctx(), r->sheetName, *r->sheetDef, r->report.rows, r->columns, r->sheetOptions);
            break;
        case Output::Printer:
            printReport(ctx(), r->report);
            break;
        case Output::Screen:
            previewReport(ctx(), r->report);
            break;
    }
    delivered(which);
}

void ReportScreen::closing()
{
    // Ends this screen's holds at closing rather than leaving them to the destructor.
    held_.clear();
    ctx().tables->closeAll();
}

void ReportScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ui::paintTextBack(p, rect());
}

}  // namespace reports
