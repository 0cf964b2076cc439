/*
 * Shows the events and builds individual standings for the current one, for the printer, the
 * preview or a spreadsheet. The choices travel through the application state: eventChanged()
 * writes xevent and resets xchoice, the position buttons write xchoice, and output() reads both
 * back with xnumrod before it calls buildStandings(). Table holds taken in the constructor stay in
 * held_ until closing().
 */
#include "reports/screens/standings.h"

#include "data/appstate.h"
#include "data/tableuse.h"
#include "reports/screens/output.h"
#include "reports/standings.h"
#include "ui/listscreen.h"
#include "ui/optiongroup.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>

namespace reports {

StandingsScreen::StandingsScreen(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("indevrpt1"), parent)
{
    setWindowTitle(QStringLiteral("Individual Event Standings"));
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    ctx.state->set(QStringLiteral("xchoice"), 0);
    ctx.state->set(QStringLiteral("xchoice4"), QString());
    held_ = data::holdEach(*ctx.tables, {QStringLiteral("events"), QStringLiteral("rider"), QStringLiteral("scores")});

    auto* l = new QLabel(QStringLiteral("Select a Event"), this);
    l->setGeometry(20, 12, 200, 20);
    eventRows_ = std::make_unique<ui::TableSource>(*ctx.db, QStringLiteral("events"), QStringLiteral("porder"));
    events_ = new ui::RecordGrid(ctx, *eventRows_, {ui::ColumnSpec(QStringLiteral("Event Listing"), QStringLiteral("event"), 200)}, this);
    events_->setObjectName(QStringLiteral("eventList"));
    events_->setGeometry(20, 34, 222, 220);
    events_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    position_ = new ui::OptionGroup({QStringLiteral("Position 1"), QStringLiteral("Position 2")}, Qt::Vertical, this);
    position_->setObjectName(QStringLiteral("position"));
    position_->setGeometry(270, 40, 160, 60);
    // Index 0 is stored as 1 and index 1 as 2, which leaves 0 to mean that no position is picked.
    connect(position_, &ui::OptionGroup::chosen, this, [this](int i) { this->ctx().state->set(QStringLiteral("xchoice"), i + 1); });
    outputs_ = new ui::OutputRow(ui::kAllOutputs, this);
    outputs_->setGeometry(20, 270, 480, 40);
    connect(outputs_, &ui::OutputRow::printerClicked, this, [this] { output(0); });
    connect(outputs_, &ui::OutputRow::screenClicked, this, [this] { output(1); });
    connect(outputs_, &ui::OutputRow::spreadsheetClicked, this, [this] { output(2); });
    connect(outputs_, &ui::OutputRow::exitClicked, this, [this] { closeScreen(); });
    connect(events_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { eventChanged(); });
    setFixedSize(520, 330);
    // Run once by hand so that xevent and the position buttons match the grid before the first row
    // change.
    eventChanged();
}

StandingsScreen::~StandingsScreen() = default;

// A position does not carry over between events: after Position 2 has put 2 in xchoice, moving to
// another row sets it back to 0 and clears the buttons.
void StandingsScreen::eventChanged()
{
    const data::Record* e = events_->currentRecord();
    ctx().state->set(QStringLiteral("xevent"), e ? e->text(QStringLiteral("event")) : QString());
    ctx().state->set(QStringLiteral("xchoice"), 0);
    position_->setChoice(-1);
    // The buttons show only when the event's tevent flag is set. With no current row the test
    // stops before reading the record, and they are hidden.
    position_->setVisible(e && e->logical(QStringLiteral("tevent")));
}

// The values of which are 0 for the printer, 1 for the preview and 2 for the spreadsheet, as wired
// in the constructor.
void StandingsScreen::output(int which)
{
    const int position = static_cast<int>(ctx().state->integer(QStringLiteral("xchoice")));
    const int counted = static_cast<int>(ctx().state->integer(QStringLiteral("xnumrod")));
    const data::Result<QList<data::Record>> built =
        buildStandings(*ctx().db, *ctx().tables, ctx().state->str(QStringLiteral("xevent")), position, counted);
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return;
    }
    const QList<data::Record>& rows = built.value;
    // The export needs no layout and leaves before xchoice4 is cleared, so that reset belongs to
    // printing and previewing.
    if (which == 2) {
        exportRows(ctx(), QStringLiteral("indevent"), *data::findTable(QStringLiteral("indevent")), rows);
        return;
    }
    ctx().state->set(QStringLiteral("xchoice4"), QString());
    ReportRequest r;
    r.layout = QStringLiteral("indevnt");
    r.rows = rows;
    if (which == 0)
        printReport(ctx(), r);
    else
        previewReport(ctx(), r);
}

void StandingsScreen::closing()
{
    // Emptied here and not left to the destructor, so the holds are gone before closeAll() runs.
    held_.clear();
    ctx().tables->closeAll();
}

void StandingsScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ui::paintTextBack(p, rect());
}

}  // namespace reports
