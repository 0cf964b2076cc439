/*
 * Lets the user pick a rodeo, a go-round and which entries and events to include, then builds the
 * ranked rows for the output. The option groups write their choices into shared state variables,
 * and choice() combines those with the current records of the two grids. request() checks the
 * go-round, runs the query, rebuilds a work table when the choice calls for it, and fills in
 * either the spreadsheet or the layout part of the request.
 */
#include "reports/screens/scoresbyrodeoscreen.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QRadioButton>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "reports/screens/output.h"
#include "reports/worktable.h"
#include "ui/listscreen.h"
#include "ui/look.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace reports {

namespace {

// The label belongs to its parent widget, which deletes it, so callers may ignore the returned
// pointer.
QLabel* label(QWidget* parent, const QString& text, const QRect& at)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

ScoresByRodeoScreen::ScoresByRodeoScreen(const ui::AppContext& ctx, QWidget* parent)
    : ReportScreen(ctx, QStringLiteral("rodrpt1"), parent)
{
    setWindowTitle(QStringLiteral("Scores by Rodeo"));
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    // State values count from 1 while option indexes count from 0, so these match the presets
    // below: winners only and all events. The 0 in xchoice3 means that no go-round has been
    // picked.
    ctx.state->set(vars::xchoice, 1);
    ctx.state->set(vars::xchoice1, 1);
    ctx.state->set(vars::xchoice3, 0);
    holdTables({tbl::rodeo, tbl::events, tbl::scores});

    label(this, QStringLiteral("Select a Rodeo"), QRect(20, 12, 240, 20));
    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"));
    rodeos_ = new ui::RecordGrid(ctx, *rodeoRows_, {ui::ColumnSpec(QStringLiteral("Rodeo"), fields::rodeo::rname, 240)},
                                 this);
    rodeos_->setObjectName(QStringLiteral("rodeoList"));
    rodeos_->setGeometry(20, 34, 262, 220);
    rodeos_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    entries_ = new ui::OptionGroup(
        {QStringLiteral("Participants Winning Points Only"), QStringLiteral("ALL Participants!")}, Qt::Vertical, this);
    entries_->setObjectName(QStringLiteral("entriesChoice"));
    entries_->setChoice(0);
    entries_->setGeometry(300, 34, 260, 56);
    // Runs long after the constructor has returned, so it reads the context through this rather
    // than capturing the parameter.
    connect(entries_, &ui::OptionGroup::chosen, this, [this](int i) { this->ctx().state->set(vars::xchoice, i + 1); });

    which_ = new ui::OptionGroup({QStringLiteral("All Events"), QStringLiteral("Individual Event Listing")},
                                 Qt::Vertical, this);
    which_->setObjectName(QStringLiteral("eventsChoice"));
    which_->setChoice(0);
    which_->setGeometry(300, 96, 260, 56);

    eventLabel_ = label(this, QStringLiteral("Select an Event"), QRect(580, 12, 200, 20));
    eventRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::events);
    events_ = new ui::RecordGrid(ctx, *eventRows_,
                                 {ui::ColumnSpec(QStringLiteral("Event"), fields::events::event, 180)}, this);
    events_->setObjectName(QStringLiteral("eventList"));
    events_->setGeometry(580, 34, 202, 220);
    events_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    events_->hide();
    eventLabel_->hide();
    // The event list and its label show for index 1 alone, "Individual Event Listing", which is
    // stored as 2.
    connect(which_, &ui::OptionGroup::chosen, this, [this](int i) {
        this->ctx().state->set(vars::xchoice1, i + 1);
        events_->setVisible(i == 1);
        eventLabel_->setVisible(i == 1);
    });

    label(this, QStringLiteral("Select a Go Round"), QRect(300, 160, 200, 20));
    go_ = new ui::OptionGroup({goCaption(1), goCaption(2), goCaption(3), goCaption(4)}, Qt::Vertical, this);
    go_->setObjectName(QStringLiteral("goRound"));
    // Starts with no option selected, in step with the 0 stored above, so the user has to pick a
    // go-round before any output.
    go_->setChoice(-1);
    go_->setGeometry(300, 180, 200, 100);
    connect(go_, &ui::OptionGroup::chosen, this, [this](int i) {
        this->ctx().state->set(vars::xchoice3, i + 1);
        this->ctx().state->set(vars::xchoice4, goCaption(i + 1));
    });

    addOutputRow(QRect(160, 300, 480, 40));
    ui::makePicture(QStringLiteral("scoresrod.png"), QRect(580, 260, 200, 36), this);
    connect(rodeos_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { rodeoChanged(); });
    setFixedSize(800, 360);
    // Sets the go-round options for the record that is current at the start, without waiting for a
    // selection change.
    rodeoChanged();
}

// Defined here and not in the header, where ui::TableSource is only declared and the unique_ptr
// members could not delete it.
ScoresByRodeoScreen::~ScoresByRodeoScreen() = default;

void ScoresByRodeoScreen::rodeoChanged()
{
    const data::Record* r = rodeos_->currentRecord();
    const data::Name flags[] = {fields::rodeo::fstgo, fields::rodeo::secgo, fields::rodeo::shtgo, fields::rodeo::avggo};
    // Option i appears when the rodeo's flag at the same position is set, so the order of flags
    // must match the captions goCaption(1) to goCaption(4). With no current rodeo all four are
    // hidden.
    for (int i = 0; i < 4; ++i) go_->option(i)->setVisible(r && r->logical(flags[i]));
}

// A missing rodeo or event record leaves that field at its default. The event is filled in even
// when all events are wanted, so users of the result must look at oneEvent first.
ScoresChoice ScoresByRodeoScreen::choice() const
{
    ScoresChoice c;
    if (const data::Record* r = rodeos_->currentRecord()) c.rodnum = r->integer(fields::rodeo::rodnum);
    // Any stored value other than 2 counts as winners only, whereas a single event needs exactly
    // 2.
    c.winnersOnly = ctx().state->integer(vars::xchoice) != 2;
    c.oneEvent = ctx().state->integer(vars::xchoice1) == 2;
    if (const data::Record* e = events_->currentRecord()) c.event = e->text(fields::events::event);
    c.go = static_cast<int>(ctx().state->integer(vars::xchoice3));
    return c;
}

std::optional<ReportScreen::Request> ScoresByRodeoScreen::request(Output which)
{
    const ScoresChoice c = choice();
    // The untouched value 0 is refused here, before the query and the layout lookup depend on the
    // number.
    if (c.go < 1 || c.go > 4) {
        ctx().interaction->timed(QStringLiteral("Please select a Go Round..."), 2, true);
        return std::nullopt;
    }
    Request r;
    // A failed query becomes an error message and an empty request, which keeps the exception from
    // leaving the button's handler.
    try {
        r.report.rows = scoresByRodeo(*ctx().db, c);
    } catch (const std::exception& e) {
        showReportError(ctx(), QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    // The request keeps the address of this definition, so it must outlive the call; a local copy
    // would leave a dangling pointer.
    const data::TableDef& def = scoresQueryDef(c.go);
    if (keepsQueryTable(c)) {
        data::TableHold built;  // the table is kept in the folder, not held
        const data::Outcome rebuilt = rebuildWorkTable(*ctx().db, *ctx().tables, def, r.report.rows, built, true);
        // A failed rebuild stops the spreadsheet as well as the printed report, since this runs
        // before the two part ways.
        if (!rebuilt.ok()) {
            showReportOutcome(ctx(), rebuilt);
            return std::nullopt;
        }
    }
    if (which == Output::Spreadsheet) {
        r.sheetName = QStringLiteral("query");
        r.sheetDef = &def;
        r.sheetOptions.underscoreFileName = true;
        return r;
    }
    r.report.layout = goLayout(c.go);
    r.report.def = &def;
    return r;
}

}  // namespace reports
