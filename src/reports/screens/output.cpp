#include "reports/screens/output.h"

#include "data/appstate.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/table.h"
#include "reports/layout.h"
#include "reports/render.h"

#include <QPrinter>

namespace reports {

void PageDocument::paintPage(int index, QPainter& painter, double pointsToDevice) const
{
    if (index >= 0 && index < model_.pages.size()) reports::paintPage(painter, model_.pages.at(index), pointsToDevice, pictures_);
}

data::Outcome PageDocument::print(QPrinter& printer) const
{
    QString error;
    return renderPages(printer, model_, &error, pictures_) ? data::Outcome::done() : data::Outcome::failed(error);
}

void showReportError(const ui::AppContext& ctx, const QString& text)
{
    ctx.interaction->tell(QStringLiteral("Reports"), text, ui::Icon::Stop);
}

void showReportOutcome(const ui::AppContext& ctx, data::Outcome outcome)
{
    if (!outcome.ok() && outcome.title.isEmpty()) outcome.inBox(QStringLiteral("Reports"), ui::Icon::Stop);
    ui::present(*ctx.interaction, outcome);
}

std::optional<PageModel> makeReport(const ui::AppContext& ctx, const ReportRequest& request)
{
    const LayoutLoad load = loadLayout(ctx.db->folder(), request.layout, request.def);
    if (!load.layout) {
        showReportError(ctx, load.error);
        return std::nullopt;
    }
    std::optional<data::Record> sysinfo;
    try {
        sysinfo = data::Table(*ctx.db, QStringLiteral("sysinfo")).first();
    } catch (const std::exception&) {
    }
    Environment env;
    if (sysinfo) env.sysinfo = &*sysinfo;
    env.state = ctx.state;
    env.today = ctx.clock ? ctx.clock->today() : QDate::currentDate();
    PaginateOptions o;
    o.condition = request.condition;
    o.summaryOnly = request.summaryOnly;
    Paginated p = paginate(*load.layout, request.rows, env, o);
    if (!p.ok()) {
        showReportError(ctx, p.error);
        return std::nullopt;
    }
    return std::move(p.model);
}

bool printPages(const ui::AppContext& ctx, const PageModel& model)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(model.title);
    if (!ctx.interaction->choosePrinter(printer)) return false;
    QString error;
    if (!renderPages(printer, model, &error, ctx.db->folder())) {
        showReportError(ctx, error);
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
    return ui::exportSpreadsheet(*ctx.interaction, *ctx.state, options,
                                 [&sheet](const QString& path) {
                                     QString error;
                                     return writeWorkbook(path, sheet, &error) ? data::Outcome::done()
                                                                               : data::Outcome::failed(error);
                                 });
}

bool exportRows(const ui::AppContext& ctx, const QString& sheetName, const data::TableDef& def,
                const QList<data::Record>& rows, const QStringList& columns, const ui::ExportOptions& options)
{
    return exportSheet(ctx, sheetFromRecords(sheetName, def, rows, columns), options);
}

}  // namespace reports
