#pragma once

#include <QRect>
#include <optional>
#include <vector>

#include "data/tablehold.h"
#include "reports/screens/output.h"
#include "ui/screen.h"

namespace reports {

// A report screen ended by "Printer", "Screen", "Spreadsheet" and "Exit": the
// base owns the output row, the tables the screen reads (held shared until it
// closes) and the dispatch; a subclass supplies the request of each output.
class ReportScreen : public ui::Screen {
    Q_OBJECT
public:
    enum class Output { Printer, Screen, Spreadsheet };
    ui::OutputRow* outputs() const { return outputs_; }

protected:
    ReportScreen(const ui::AppContext& ctx, const QString& id, QWidget* parent);
    // The tables the screen reads, each held shared on its own.
    void holdTables(const QStringList& tables);
    void addOutputRow(const QRect& geometry, int buttons = ui::kAllOutputs);

    // What one output prints, previews or exports; none: nothing (already told).
    struct Request {
        ReportRequest report;
        QString sheetName;  // Spreadsheet
        const data::TableDef* sheetDef = nullptr;
        QStringList columns;  // empty: every field
        ui::ExportOptions sheetOptions;
    };
    virtual std::optional<Request> request(Output which) = 0;
    // The output a button gives (a screen whose "Printer" previews says so here).
    virtual Output route(Output pressed) const { return pressed; }
    // After an output whose request came back.
    virtual void delivered(Output) {}
    // "Exit".
    virtual void leave() { closeScreen(); }
    void output(Output pressed);

    void closing() override;
    void paintEvent(QPaintEvent*) override;

private:
    ui::OutputRow* outputs_ = nullptr;
    std::vector<data::TableHold> held_;
};

}  // namespace reports
