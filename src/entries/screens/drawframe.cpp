/*
 * Supplies the frame two draw screens build on: list helpers, the common widgets and the steps
 * from rodeo to performance to go. A derived screen builds the work list with makeWorkList() and
 * the buttons with addButtonRow() before it runs. aboutToRun() then resets the state, holds the
 * tables and loads the rodeos. Clicks go to the derived handlers, which can call the take
 * functions to record the choice in the application state and in the members. Saving, cancelling
 * and filling the work list are left to the derived class.
 */
#include "entries/screens/drawframe.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "data/tableuse.h"
#include "data/view.h"
#include "entries/draw.h"
#include "ui/action.h"
#include "ui/appcontext.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/look.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

namespace entries {

QTableWidget* makeDrawList(QWidget* parent, const QString& name, const QStringList& headers, const QList<int>& widths)
{
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(headers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(20);
    t->horizontalHeader()->setSectionsClickable(false);
    // Stops at the shorter of the two lists, so columns without a width keep the default one.
    for (int c = 0; c < widths.size() && c < headers.size(); ++c) t->setColumnWidth(c, widths[c]);
    return t;
}

void fillList(QTableWidget* list, const QList<QStringList>& rows)
{
    // Without this, refilling would raise change signals for the cells and the current row, and
    // handlers would take them for the user's work.
    const QSignalBlocker hold(list);
    // Read before the rows change, because a shorter list can lose its current row.
    const int current = list->currentRow();
    list->clearContents();
    list->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < list->columnCount(); ++c) {
            // The list takes ownership of the item in setItem().
            auto* item = new QTableWidgetItem(rows[r][c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            list->setItem(r, c, item);
        }
    // The old row is clamped to the new rows: row 7 in a list that now has 5 becomes row 4. A list
    // that had no current row (-1) gets row 0, and an empty one gets none.
    if (!rows.isEmpty()) list->setCurrentCell(qBound(0, current, static_cast<int>(rows.size()) - 1), 0);
}

QString shownDate(const data::Record& r, const QString& field)
{
    const QDate d = r.date(field);
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

QString drawStatus(const QString& rodeo, const QString& performance, const QString& event, const QString& go)
{
    const QString gap(10, QLatin1Char(' '));
    // The gaps stay even when a part is empty, so four empty texts still give 30 blanks.
    return rodeo.trimmed() + gap + performance.trimmed() + gap + event.trimmed() + gap + go.trimmed();
}

QString holdDrawTables(const ui::AppContext& ctx, const QStringList& tables)
{
    // Without a table registry there is nothing to hold, and the empty answer reads the same as
    // success.
    if (!ctx.tables) return {};
    data::TableHold hold = data::TableHold::shared(*ctx.tables, tables);
    if (!hold.ok()) return hold.refusalMessage();
    // The hold object is local, so it is told to keep its tables before it goes out of scope;
    // otherwise the share would not outlast this function.
    hold.keep();
    return {};
}

// Builds the parts above the draw list only. The work list and the button row are added to outer_
// by later calls, and the order of those calls decides their order on the screen.
DrawFrame::DrawFrame(const ui::AppContext& ctx, const QString& id, const Top& top, const QStringList& tables,
                     QWidget* parent)
    : ui::Screen(ctx, id, parent), tables_(tables)
{
    outer_ = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    outer_->addLayout(row);
    rodeos_ = makeDrawList(this, QStringLiteral("rodeos"), top.rodeoHeaders, top.rodeoWidths);
    perfs_ =
        makeDrawList(this, QStringLiteral("performances"),
                     {QStringLiteral("Performance"), QStringLiteral("Date"), QStringLiteral("Event")}, {180, 80, 150});
    rodeos_->setMinimumWidth(top.rodeoMinWidth);
    perfs_->setMinimumWidth(430);
    row->addWidget(rodeos_);
    row->addWidget(perfs_);
    goes_ = new ui::OptionGroup(top.goCaptions, Qt::Vertical, this);
    goes_->setObjectName(QStringLiteral("xchoice3"));
    row->addWidget(goes_);

    status_ = new QLineEdit(this);
    status_->setObjectName(QStringLiteral("xstatus"));
    ui::makeStatusLine(status_);
    outer_->addWidget(status_);

    // The lambdas call the virtual handlers at click time, so the derived class's version runs
    // even though the connection is made in the base constructor.
    connect(rodeos_, &QTableWidget::cellClicked, this, [this](int r, int c) { rodeoClicked(r, c); });
    connect(perfs_, &QTableWidget::cellClicked, this, [this](int r, int) { performanceClicked(r); });
    connect(goes_, &ui::OptionGroup::chosen, this, [this](int option) { goChosen(option); });
}

DrawFrame::~DrawFrame() = default;

QTableWidget* DrawFrame::makeWorkList(const QString& name, const QStringList& headers, const QList<int>& widths)
{
    list_ = makeDrawList(this, name, headers, widths);
    // makeDrawList() turns editing off, so it is opened again here. Which cells really take typing
    // then depends on each item's flags; those made by cell() do not.
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    list_->setMinimumHeight(260);
    return list_;
}

// The order must name Process, Save and Cancel, because setWorkButtons() uses all three pointers
// without a check. Process gets no connection here, so the derived screen has to make its own.
QPushButton* DrawFrame::addButtonRow(const QStringList& order, const QString& extra)
{
    auto* row = new QHBoxLayout;
    outer_->addLayout(row);
    manual_ = new QCheckBox(QStringLiteral("Manually Change Draw Order"), this);
    manual_->setObjectName(QStringLiteral("xchoice2"));
    row->addWidget(manual_);
    if (!extra.isEmpty()) {
        extra_ = new QPushButton(extra, this);
        extra_->setObjectName(extra);
        row->addWidget(extra_);
    }
    row->addStretch(1);
    for (const QString& caption : order) {
        ui::SmButt* b = ui::makeButton(caption, this);
        // Only these three captions are remembered in members; a button with another caption is
        // shown but can't be found through button().
        if (caption == QLatin1String("Process"))
            process_ = b;
        else if (caption == QLatin1String("Save"))
            save_ = b;
        else if (caption == QLatin1String("Cancel"))
            cancel_ = b;
        row->addWidget(b);
    }
    exit_ = ui::makeButton(QStringLiteral("Exit"), this);
    row->addWidget(exit_);

    // Saving runs inside ui::guard() with the window title at hand, unlike Cancel and Exit, which
    // are called directly.
    connect(save_, &ui::SmButt::clicked, this, [this] { ui::guard(this->ctx(), windowTitle(), [this] { save(); }); });
    connect(cancel_, &ui::SmButt::clicked, this, [this] { cancel(); });
    connect(exit_, &ui::SmButt::clicked, this, &DrawFrame::exitScreen);
    return extra_;
}

// Looks the button up by object name. Pointers not yet set are skipped, and an unknown caption
// gives null.
QWidget* DrawFrame::button(const QString& caption) const
{
    for (QWidget* b : {static_cast<QWidget*>(process_), static_cast<QWidget*>(save_), static_cast<QWidget*>(cancel_),
                       static_cast<QWidget*>(exit_), static_cast<QWidget*>(extra_)})
        if (b && b->objectName() == caption) return b;
    return nullptr;
}

// The state is blanked first, then the tables are held, and only then are rodeos and entries read.
// The derived screen must already have its list and status line in place, since requery() is
// called from here.
void DrawFrame::aboutToRun()
{
    data::AppState& s = *ctx().state;
    s.set(vars::xrodnum, 0);
    s.set(vars::xrodeo, QString());
    s.set(vars::xperfname, QString());
    s.set(vars::xevent, QString());
    s.set(vars::xchoice3, 0);
    s.set(vars::xchoice1, QStringLiteral(" "));
    s.set(vars::xchoice2, false);
    s.set(vars::xstatus, QStringLiteral(" "));
    status_->setText(QStringLiteral(" "));
    // A refusal is remembered rather than shown at once, so the screen finishes its start before
    // the message box appears. The loading below goes on either way.
    const QString refusal = holdDrawTables(ctx(), tables_);
    // Lets the derived screen drop what it kept from the last run before new rows come in.
    clearRun();
    loadRodeos();
    requery();
    ui::Screen::aboutToRun();
    if (!refusal.isEmpty()) ctx().interaction->tell(windowTitle(), refusal, ui::Icon::Stop);
}

void DrawFrame::activated()
{
    // With no draw in hand there is nothing to process, save or cancel, so the three buttons are
    // hidden.
    setWorkButtons(false, false);
}

void DrawFrame::closing()
{
    // Gives up the tables held in aboutToRun(); keep() leaves them held until the station closes
    // its tables.
    if (ctx().tables) ctx().tables->closeAll();
}

void DrawFrame::exitScreen()
{
    if (ctx().tables) ctx().tables->closeAll();
    closeScreen();
}

int DrawFrame::go() const
{
    // 0 means no go is chosen yet; otherwise it is the 1-based number stored by takeGo().
    return static_cast<int>(ctx().state->integer(vars::xchoice3));
}

void DrawFrame::setWorkButtons(bool process, bool saveCancel)
{
    // Save and Cancel share one flag because they appear together, as the two ways to end a
    // pending draw.
    process_->setVisible(process);
    save_->setVisible(saveCancel);
    cancel_->setVisible(saveCancel);
}

void DrawFrame::failed(const QString& what)
{
    const data::DbError e = ctx().db->lastError();
    // An error recorded by the database takes precedence; the caller's text is used only when
    // there is none.
    ui::present(*ctx().interaction,
                (e ? data::Outcome::fromError(e) : data::Outcome::failed(what)).inBox(windowTitle()));
}

QTableWidgetItem* DrawFrame::cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

void DrawFrame::loadRodeos()
{
    // Drops an error left from earlier work, since failed() would report it in place of its own
    // text.
    ctx().db->clearError();
    rodeoRows_ = data::Table(*ctx().db, tbl::rodeo).select({}, {}, QStringLiteral("id"));
    QList<QStringList> shown;
    for (const auto& r : rodeoRows_) shown << rodeoCells(r);
    fillList(rodeos_, shown);
    // fillList() makes row 0 current when the list had none, so the choice is taken away again: a
    // run starts with no rodeo picked.
    rodeos_->setCurrentCell(-1, -1);
}

// The view is run against the application state, so the rodeo must be in there first. perfRows_
// and the shown rows keep the same order, which lets a clicked row index the records directly.
void DrawFrame::loadPerformances()
{
    data::View perf(*ctx().db, QStringLiteral("perfview"));
    perf.requery(*ctx().state);
    perfRows_ = perf.records();
    QList<QStringList> shown;
    for (const auto& r : perfRows_)
        shown << QStringList{r.text(fields::rodsess::perfname), shownDate(r, fields::rodsess::perfdate),
                             r.text(fields::rodsess::event)};
    fillList(perfs_, shown);
}

void DrawFrame::showGoOptions()
{
    // Before a rodeo is chosen there are no flags to go by, so the options stay as they are.
    if (rodeoRow_ < 0 || rodeoRow_ >= rodeoRows_.size()) return;
    const data::Record& r = rodeoRows_[rodeoRow_];
    // Options are hidden, not removed, so their numbers do not shift: with first and short go
    // only, the short go is still option 2.
    goes_->option(0)->setVisible(r.logical(fields::rodeo::fstgo));
    goes_->option(1)->setVisible(r.logical(fields::rodeo::secgo));
    goes_->option(2)->setVisible(r.logical(fields::rodeo::shtgo));
}

bool DrawFrame::takeRodeo(int row)
{
    // A row off the list changes nothing, neither rodeoRow_ nor the state.
    if (row < 0 || row >= rodeoRows_.size()) return false;
    rodeoRow_ = row;
    data::AppState& s = *ctx().state;
    s.set(vars::xrodeo, rodeoRows_[row].text(fields::rodeo::rname));
    s.set(vars::xrodnum, rodeoRows_[row].integer(fields::rodeo::rodnum));
    return true;
}

bool DrawFrame::takePerformance(int row)
{
    if (row < 0 || row >= perfRows_.size()) return false;
    const data::Record& p = perfRows_[row];
    data::AppState& s = *ctx().state;
    s.set(vars::xperfname, p.text(fields::rodsess::perfname));
    s.set(vars::xevent, p.text(fields::rodsess::event));
    // Rodeo name and number are written again from the member, so the state matches the chosen
    // rodeo even if something else has changed it since the click.
    if (rodeoRow_ >= 0 && rodeoRow_ < rodeoRows_.size()) {
        s.set(vars::xrodeo, rodeoRows_[rodeoRow_].text(fields::rodeo::rname));
        s.set(vars::xrodnum, rodeoRows_[rodeoRow_].integer(fields::rodeo::rodnum));
    }
    // Only a trimmed "T" selects the time average; any other value, an empty one included, selects
    // the score average.
    avgField_ = p.text(fields::rodsess::t_or_s).trimmed() == QLatin1String("T") ? fields::scores::tymeavg
                                                                                : fields::scores::scoreavg;
    teamEvent_ = p.logical(fields::rodsess::tevent);
    return true;
}

int DrawFrame::takeGo(int option, const QStringList& headers)
{
    // Options count from 0 and goes from 1: option 1 is stored as go 2, while the header is still
    // taken from headers at position 1.
    const int g = option + 1;
    data::AppState& s = *ctx().state;
    s.set(vars::xchoice3, g);
    s.set(vars::xchoice1, goCaption(g));
    // The list takes over the new header item and deletes the one it replaces. A missing caption
    // gives an empty header.
    list_->setHorizontalHeaderItem(kDrawColumn, new QTableWidgetItem(headers.value(option)));
    // The flag is only ever raised here; for other goes it keeps the value it had.
    if (g == ShortGo) pickEditable_ = true;
    return g;
}

void DrawFrame::setStatus(bool shortGo)
{
    const data::AppState& s = *ctx().state;
    // The short go can be drawn across performances, so the note takes the place of a performance
    // name that may be stale.
    const QString perf = shortGo ? QStringLiteral("(Performance NOT Required)") : s.str(vars::xperfname);
    const QString text = drawStatus(s.str(vars::xrodeo), perf, s.str(vars::xevent), s.str(vars::xchoice1));
    ctx().state->set(vars::xstatus, text);
    status_->setText(text);
}

void DrawFrame::tickAll()
{
    // Marks the records in memory only; nothing is written to the database here. The rows must be
    // shown again because the list holds texts, not the records.
    for (auto& r : rows_) r.setLogical(fields::scores::dselect, true);
    showRows();
}

}  // namespace entries
