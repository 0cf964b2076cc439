/*
 * Carries a report request through to paper, preview or workbook. layOut() loads the layout and
 * breaks the rows into a page model, makeReport() adds the error message, and the print and
 * preview paths share that model. Spreadsheets skip the layout and are written from records.
 */
#include "reports/screens/output.h"

#include <QPrinter>

#include "data/appstate.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "reports/layout.h"
#include "reports/render.h"
#include "ui/printerservice.h"

namespace reports {

void PageDocument::paintPage(int index, QPainter& painter, double pointsToDevice) const
{
    if (index >= 0 && index < model_.pages.size())
        reports::paintPage(painter, model_.pages.at(index), pointsToDevice, pictures_);
}

data::Outcome PageDocument::print(QPrinter& printer) const
{
    return renderPages(printer, model_, pictures_);
}

void showReportError(const ui::AppContext& ctx, const QString& text)
{
    ctx.interaction->tell(QStringLiteral("Reports"), text, ui::Icon::Stop);
}

void showReportOutcome(const ui::AppContext& ctx, data::Outcome outcome)
{
    // Only a failure without a title gets the Reports box; one that already has a title keeps it.
    // The outcome is a by-value copy, so the caller's is untouched.
    if (!outcome.ok() && outcome.title.isEmpty()) outcome.inBox(QStringLiteral("Reports"), ui::Icon::Stop);
    ui::present(*ctx.interaction, outcome);
}

data::Result<PageModel> layOut(const ui::AppContext& ctx, const ReportRequest& request)
{
    const data::Result<Layout> load = loadLayout(ctx.db->folder(), request.layout, request.def);
    if (!load) return load.outcome;
    std::optional<data::Record> sysinfo;
    // An unreadable sysinfo table does not stop the report: env.sysinfo is then simply not set
    // here.
    try {
        sysinfo = data::Table(*ctx.db, tbl::sysinfo).first();
    } catch (const std::exception&) {
    }
    Environment env;
    if (sysinfo) env.sysinfo = &*sysinfo;
    env.state = ctx.state;
    env.today = ctx.clock ? ctx.clock->today() : QDate::currentDate();
    PaginateOptions o;
    o.condition = request.condition;
    o.summaryOnly = request.summaryOnly;
    return paginate(load.value, request.rows, env, o);
}

std::optional<PageModel> makeReport(const ui::AppContext& ctx, const ReportRequest& request)
{
    data::Result<PageModel> laid = layOut(ctx, request);
    if (!laid) {
        showReportError(ctx, laid.message());
        return std::nullopt;
    }
    // laid is deliberately not const, so the page model can be moved out instead of copied.
    return std::move(laid.value);
}

bool printPages(const ui::AppContext& ctx, const PageModel& model)
{
    // Declared before the reference below, which may refer to it, so that it lives until printing
    // is done.
    ui::PrinterService own;
    ui::PrinterService& printers = ui::printers(ctx, own);
    // False is returned here without a message, whereas a failed rendering is reported first, so
    // callers cannot tell the two apart.
    if (!printers.choose(*ctx.interaction, model.title)) return false;
    const data::Outcome printed = renderPages(printers.printer(), model, ctx.db->folder());
    if (!printed.ok()) {
        showReportError(ctx, printed.message);
        return false;
    }
    return true;
}

bool printReport(const ui::AppContext& ctx, const ReportRequest& request)
{
    const std::optional<PageModel> m = makeReport(ctx, request);
    return m && printPages(ctx, *m);
}

void previewPages(const ui::AppContext& ctx, const PageModel& model)
{
    // Shared ownership lets the document outlive this call if the preview keeps it.
    ctx.interaction->preview(std::make_shared<PageDocument>(model, ctx.db->folder()));
}

bool previewReport(const ui::AppContext& ctx, const ReportRequest& request)
{
    const std::optional<PageModel> m = makeReport(ctx, request);
    if (!m) return false;
    previewPages(ctx, *m);
    return true;
}

bool exportSheet(const ui::AppContext& ctx, const Sheet& sheet, const ui::ExportOptions& options)
{
    // The lambda holds the sheet by reference, so it may be called only while exportSpreadsheet is
    // running. exportRows() relies on this too, as its sheet is a temporary.
    return ui::exportSpreadsheet(*ctx.interaction, *ctx.state, options,
                                 [&sheet](const QString& path) { return writeWorkbook(path, sheet); });
}

bool exportRows(const ui::AppContext& ctx, const QString& sheetName, const data::TableDef& def,
                const QList<data::Record>& rows, const QStringList& columns, const ui::ExportOptions& options)
{
    return exportSheet(ctx, sheetFromRecords(sheetName, def, rows, columns), options);
}

}  // namespace reports
