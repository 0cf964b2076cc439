/*
 * Lets the user set how many results count per member and answers output requests with the
 * top-event rows. The spin box is the source for the build, while xchoice in the application state
 * follows it.
 */
#include "reports/screens/topeventscreen.h"

#include <QLabel>
#include <QSpinBox>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "reports/screens/output.h"
#include "reports/topevent.h"

namespace reports {

TopEventScreen::TopEventScreen(const ui::AppContext& ctx, QWidget* parent)
    : ReportScreen(ctx, QStringLiteral("top14"), parent)
{
    setWindowTitle(QStringLiteral("Top Event Report"));
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    holdTables({tbl::rider, tbl::ridclass, tbl::scores});

    // A stored number outside 1 to 20 is pulled to the nearer end, so 0 starts at 1 and 25 at 20.
    // The same value then goes to both xchoice and the spin box.
    const int start = qBound(1, static_cast<int>(ctx.state->integer(vars::xnumrod)), 20);
    ctx.state->set(vars::xchoice, start);
    count_ = new QSpinBox(this);
    count_->setObjectName(QStringLiteral("count"));
    count_->setRange(1, 20);
    count_->setValue(start);
    count_->setGeometry(250, 30, 70, 28);
    auto* name = new QLabel(QStringLiteral("Results counted per member:"), this);
    name->setGeometry(20, 30, 224, 28);
    name->setBuddy(count_);
    connect(count_, &QSpinBox::valueChanged, this, [this](int v) { this->ctx().state->set(vars::xchoice, v); });

    addOutputRow(QRect(20, 80, 480, 40));
    setFixedSize(500, 140);
}

// The output kind is ignored: sheet details and layout are both filled in, so one request suits a
// spreadsheet as well as a report.
std::optional<ReportScreen::Request> TopEventScreen::request(Output)
{
    const data::Result<QList<data::Record>> built = buildTopEvents(*ctx().db, *ctx().tables, count_->value());
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return std::nullopt;
    }
    Request r;
    r.sheetName = QStringLiteral("top14");
    r.sheetDef = data::findTable(tbl::top14);
    r.report.layout = QStringLiteral("top14");
    r.report.rows = built.value;
    return r;
}

}  // namespace reports
