/*
 * Offers the events and answers an output request with the standings of the current one.
 * eventChanged() and the position buttons leave their choices in the application state, and
 * request() takes them from there, so the state has to be up to date before an output starts. The
 * result is handed back as a Request, with sheet details and, for other outputs, a layout.
 */
#include "reports/screens/standingsscreen.h"

#include <QItemSelectionModel>
#include <QLabel>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "reports/screens/output.h"
#include "reports/standings.h"
#include "ui/listscreen.h"
#include "ui/optiongroup.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace reports {

StandingsScreen::StandingsScreen(const ui::AppContext& ctx, QWidget* parent)
    : ReportScreen(ctx, QStringLiteral("indevrpt1"), parent)
{
    setWindowTitle(QStringLiteral("Individual Event Standings"));
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    // The state outlives this window, so values left from earlier use are cleared before anything
    // reads them.
    ctx.state->set(vars::xchoice, 0);
    ctx.state->set(vars::xchoice4, QString());
    holdTables({tbl::events, tbl::rider, tbl::scores});

    auto* l = new QLabel(QStringLiteral("Select a Event"), this);
    l->setGeometry(20, 12, 200, 20);
    eventRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::events, QStringLiteral("porder"));
    events_ = new ui::RecordGrid(ctx, *eventRows_,
                                 {ui::ColumnSpec(QStringLiteral("Event Listing"), fields::events::event, 200)}, this);
    events_->setObjectName(QStringLiteral("eventList"));
    events_->setGeometry(20, 34, 222, 220);
    events_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    position_ = new ui::OptionGroup({QStringLiteral("Position 1"), QStringLiteral("Position 2")}, Qt::Vertical, this);
    position_->setObjectName(QStringLiteral("position"));
    position_->setGeometry(270, 40, 160, 60);
    // Stored one higher than the button index: 1 or 2 for a picked position, 0 for none.
    connect(position_, &ui::OptionGroup::chosen, this, [this](int i) { this->ctx().state->set(vars::xchoice, i + 1); });
    addOutputRow(QRect(20, 270, 480, 40));
    connect(events_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { eventChanged(); });
    setFixedSize(520, 330);
    // Brings the state and the buttons in line with the grid's starting row, whether or not a row
    // change is signalled.
    eventChanged();
}

StandingsScreen::~StandingsScreen() = default;

void StandingsScreen::eventChanged()
{
    const data::Record* e = events_->currentRecord();
    // An empty grid gives an empty event name, so the previous event does not linger in the state.
    ctx().state->set(vars::xevent, e ? e->text(fields::events::event) : QString());
    ctx().state->set(vars::xchoice, 0);
    position_->setChoice(-1);
    // Checking e first keeps an empty grid from being dereferenced; the buttons are then hidden.
    position_->setVisible(e && e->logical(fields::events::tevent));
}

std::optional<ReportScreen::Request> StandingsScreen::request(Output which)
{
    const int position = static_cast<int>(ctx().state->integer(vars::xchoice));
    const int counted = static_cast<int>(ctx().state->integer(vars::xnumrod));
    const data::Result<QList<data::Record>> built =
        buildStandings(*ctx().db, *ctx().tables, ctx().state->str(vars::xevent), position, counted);
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return std::nullopt;
    }
    Request r;
    r.sheetName = QStringLiteral("indevent");
    r.sheetDef = data::findTable(tbl::indevent);
    r.report.rows = built.value;
    // Sheet name and definition are filled in for every output, but a spreadsheet returns before
    // xchoice4 is cleared and the layout is set.
    if (which == Output::Spreadsheet) return r;
    ctx().state->set(vars::xchoice4, QString());
    r.report.layout = QStringLiteral("indevnt");
    return r;
}

}  // namespace reports
