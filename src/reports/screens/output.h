#pragma once

#include <optional>

#include "data/outcome.h"
#include "reports/pagemodel.h"
#include "reports/paginate.h"
#include "reports/workbook.h"
#include "ui/appcontext.h"
#include "ui/interaction.h"
#include "ui/outputrow.h"

namespace reports {

// A report's pages as the preview window shows them.
class PageDocument : public ui::PrintDocument {
public:
    PageDocument(PageModel model, QString pictureFolder) : model_(std::move(model)), pictures_(std::move(pictureFolder))
    {
    }
    const PageModel& model() const { return model_; }
    QString title() const override { return model_.title; }
    int pageCount() const override { return model_.pages.size(); }
    QSizeF pageSizePoints() const override { return model_.size; }
    void paintPage(int index, QPainter& painter, double pointsToDevice) const override;
    data::Outcome print(QPrinter& printer) const override;

private:
    PageModel model_;
    QString pictures_;
};

// What a report screen hands the report writer.
struct ReportRequest {
    QString layout;                       // the layout's name in layouts/
    const data::TableDef* def = nullptr;  // the rows' fields (none: the table the layout names)
    QList<data::Record> rows;             // in their order
    RowCondition condition;               // rows to leave out
    bool summaryOnly = false;
};

// Loads the layout from the data folder and lays out the rows with the current
// sysinfo row and the heading globals; a missing or faulty layout fails with
// its message.
data::Result<PageModel> layOut(const ui::AppContext& ctx, const ReportRequest& request);
// The same, the message shown and nothing coming back.
std::optional<PageModel> makeReport(const ui::AppContext& ctx, const ReportRequest& request);

// "Printer": the printer dialog over the session's printer, then every page; a
// cancelled dialog prints nothing.
bool printReport(const ui::AppContext& ctx, const ReportRequest& request);
bool printPages(const ui::AppContext& ctx, const PageModel& model);
// "Screen": the preview window; returns when it has closed.
bool previewReport(const ui::AppContext& ctx, const ReportRequest& request);
void previewPages(const ui::AppContext& ctx, const PageModel& model);

// "Spreadsheet": the export dialog and the workbook of the rows (the columns
// given, or every field in field order).
bool exportRows(const ui::AppContext& ctx, const QString& sheetName, const data::TableDef& def,
                const QList<data::Record>& rows, const QStringList& columns = {},
                const ui::ExportOptions& options = {});
bool exportSheet(const ui::AppContext& ctx, const Sheet& sheet, const ui::ExportOptions& options = {});

// Shows an error of a report screen.
void showReportError(const ui::AppContext& ctx, const QString& text);
// Shows what a report screen's action did; a refusal or failure without a
// title of its own shows in the box the errors use.
void showReportOutcome(const ui::AppContext& ctx, data::Outcome outcome);

}  // namespace reports
