/*
 * Asks for the number of rodeos required and produces the ticket count report. The number is kept
 * in xtktcnt, which the spin box loads and updates, and is not passed to countTickets() as an
 * argument. request() fills counted_, which stays held until delivered() releases it.
 */
#include "reports/screens/ticketsscreen.h"

#include <QLabel>
#include <QSpinBox>
#include <limits>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/tableuse.h"
#include "reports/sidepot.h"

namespace reports {

TicketsScreen::TicketsScreen(const ui::AppContext& ctx, QWidget* parent)
    : ReportScreen(ctx, QStringLiteral("tktrpt"), parent)
{
    setWindowTitle(QStringLiteral("Trailer Tickets"));
    auto* l = new QLabel(QStringLiteral("# of Rodeos Required"), this);
    l->setGeometry(20, 24, 160, 24);
    required_ = new QSpinBox(this);
    required_->setObjectName(QStringLiteral("required"));
    required_->setRange(std::numeric_limits<int>::min(), 30);  // no lower limit
    // Comes after setRange(), since the default minimum of 0 would clamp a negative number, and
    // before the connection, so loading does not write the number back.
    required_->setValue(static_cast<int>(ctx.state->integer(vars::xtktcnt)));
    required_->setGeometry(190, 22, 70, 28);
    connect(required_, &QSpinBox::valueChanged, this, [this](int v) { this->ctx().state->set(vars::xtktcnt, v); });
    addOutputRow(QRect(20, 70, 240, 40), ui::OutScreen | ui::OutExit);
    setFixedSize(300, 130);
}

std::optional<ReportScreen::Request> TicketsScreen::request(Output)
{
    ctx().tables->closeAll();
    const data::Result<QList<data::Record>> built = countTickets(*ctx().db, *ctx().tables, counted_);
    if (!built) {
        // No request goes back on failure, so the hold is released here and not left for
        // delivered().
        counted_.release();
        showReportOutcome(ctx(), built.outcome);
        return std::nullopt;
    }
    Request r;
    r.report.layout = QStringLiteral("tktreport");
    r.report.rows = built.value;
    return r;
}

void TicketsScreen::delivered(Output)
{
    counted_.release();
    ctx().tables->closeAll();
}

}  // namespace reports
