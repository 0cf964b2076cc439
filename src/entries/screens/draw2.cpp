/*
 * Assigns roughstock to the entries of one event: drawStock() supplies the animal names, and the
 * result can be changed by hand before it is saved. The picks live in the shared application
 * state; entriesQuery() waits until they are complete, then requery() reads entries and animals
 * together. Drawn names go into rows_, from which showRows() rebuilds the list. save() writes them
 * and then runs cancel(), which blanks the event and reads everything anew, so the next draw
 * begins with a click on a performance.
 */
#include "entries/screens/draw2.h"

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "entries/draw.h"
#include "entries/screens/drawkit.h"
#include "entries/stockdraw.h"
#include "ui/action.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/look.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace entries {

namespace {
const QStringList kTables = {tbl::events, tbl::rodeo, tbl::rodsess, tbl::scores, tbl::rstock};
}

StockDraw::StockDraw(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("draw2"), parent)
{
    setWindowTitle(QStringLiteral("Stock Draw"));
    setHelpId(QStringLiteral("sdraw"), ui::HelpPolicy::OnActivate);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    rodeos_ = makeDrawList(this, QStringLiteral("rodeos"), {QStringLiteral("Rodeo")}, {240});
    perfs_ = makeDrawList(this, QStringLiteral("performances"),
                          {QStringLiteral("Performance"), QStringLiteral("Date"), QStringLiteral("Event")},
                          {180, 80, 150});
    rodeos_->setMinimumWidth(260);
    perfs_->setMinimumWidth(430);
    top->addWidget(rodeos_);
    top->addWidget(perfs_);
    goes_ = new ui::OptionGroup({QStringLiteral("1st Go"), QStringLiteral("2nd Go"), QStringLiteral("Short Go")},
                                Qt::Vertical, this);
    goes_->setObjectName(QStringLiteral("xchoice3"));
    top->addWidget(goes_);

    status_ = new QLineEdit(this);
    status_->setObjectName(QStringLiteral("xstatus"));
    ui::makeStatusLine(status_);
    outer->addWidget(status_);

    auto* middle = new QHBoxLayout;
    outer->addLayout(middle, 1);
    list_ = makeDrawList(this, QStringLiteral("entrylist"),
                         {QStringLiteral("Contestant"), QStringLiteral("Draw"), QStringLiteral("Roughstock"),
                          QStringLiteral("Avg."), QStringLiteral("Pick")},
                         {240, 50, 200, 80, 50});
    // Despite these triggers only Roughstock cells open an editor, and only in manual mode, since
    // showRows() leaves the editable flag off the others.
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    list_->setMinimumHeight(260);
    middle->addWidget(list_, 3);
    auto* choices = new QVBoxLayout;
    middle->addLayout(choices, 1);
    choices->addWidget(new QLabel(QStringLiteral("Roughstock Choices"), this));
    // The constructor connects nothing to this list; it displays the names that requery() reads
    // from stockview.
    stock_ = makeDrawList(this, QStringLiteral("stocklist"), {QStringLiteral("Roughstock")}, {200});
    choices->addWidget(stock_);

    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    manual_ = new QCheckBox(QStringLiteral("Manually Change Draw Order"), this);
    manual_->setObjectName(QStringLiteral("xchoice2"));
    row->addWidget(manual_);
    row->addStretch(1);
    process_ = ui::makeButton(QStringLiteral("Process"), this);
    cancel_ = ui::makeButton(QStringLiteral("Cancel"), this);
    save_ = ui::makeButton(QStringLiteral("Save"), this);
    exit_ = ui::makeButton(QStringLiteral("Exit"), this);
    for (QWidget* b : {static_cast<QWidget*>(process_), static_cast<QWidget*>(cancel_), static_cast<QWidget*>(save_),
                       static_cast<QWidget*>(exit_)})
        row->addWidget(b);

    connect(rodeos_, &QTableWidget::cellClicked, this, [this](int r, int) { rodeoClicked(r); });
    connect(perfs_, &QTableWidget::cellClicked, this, [this](int r, int) { performanceClicked(r); });
    connect(goes_, &ui::OptionGroup::chosen, this, &StockDraw::goChosen);
    connect(process_, &ui::SmButt::clicked, this, &StockDraw::process);
    connect(save_, &ui::SmButt::clicked, this, [this] { ui::guard(this->ctx(), windowTitle(), [this] { save(); }); });
    connect(cancel_, &ui::SmButt::clicked, this, &StockDraw::cancel);
    connect(exit_, &ui::SmButt::clicked, this, &StockDraw::exitScreen);
    // The redraw is needed because showRows() decides from the box whether Roughstock cells can be
    // edited.
    connect(manual_, &QCheckBox::clicked, this, [this](bool on) {
        this->ctx().state->set(vars::xchoice2, on);
        showRows();
    });
    connect(list_, &QTableWidget::itemChanged, this, &StockDraw::itemChanged);

    entries_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("rdrawview"));
    animals_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("stockview"));
    resize(1000, 640);
}

StockDraw::~StockDraw() = default;

// The object name must match exactly; the result is nullptr when no button has it.
QWidget* StockDraw::button(const QString& caption) const
{
    for (QWidget* b : {static_cast<QWidget*>(process_), static_cast<QWidget*>(save_), static_cast<QWidget*>(cancel_),
                       static_cast<QWidget*>(exit_)})
        if (b->objectName() == caption) return b;
    return nullptr;
}

void StockDraw::aboutToRun()
{
    // EventDraw keeps its picks in the same variables. They are cleared ahead of requery(), so the
    // first read is not made with choices from the other screen.
    data::AppState& s = *ctx().state;
    s.set(vars::xrodeo, QString());
    s.set(vars::xrodnum, 0);
    s.set(vars::xperfname, QString());
    s.set(vars::xevent, QString());
    s.set(vars::xchoice3, 0);
    s.set(vars::xchoice1, QStringLiteral(" "));
    s.set(vars::xchoice2, false);
    s.set(vars::xstatus, QStringLiteral(" "));
    status_->setText(QStringLiteral(" "));
    // A non-empty text means refusal. Loading goes on regardless, and the text is shown at the
    // very end.
    const QString refusal = holdDrawTables(ctx(), kTables);
    ctx().db->clearError();
    rodeoRows_ = data::Table(*ctx().db, tbl::rodeo).select({}, {}, QStringLiteral("id"));
    QList<QStringList> shown;
    for (const auto& r : rodeoRows_) shown << QStringList{r.text(fields::rodeo::rname)};
    fillList(rodeos_, shown);
    // Row and column -1 leave the table without a current cell, so no rodeo looks chosen.
    rodeos_->setCurrentCell(-1, -1);
    requery();
    ui::Screen::aboutToRun();
    if (!refusal.isEmpty()) ctx().interaction->tell(windowTitle(), refusal, ui::Icon::Stop);
}

void StockDraw::activated() { setWorkButtons(false, false); }

void StockDraw::closing()
{
    if (ctx().tables) ctx().tables->closeAll();
}

void StockDraw::exitScreen()
{
    if (ctx().tables) ctx().tables->closeAll();
    closeScreen();
}

int StockDraw::go() const { return static_cast<int>(ctx().state->integer(vars::xchoice3)); }

// Process is switched apart from the other two, because after a draw the result can be saved or
// dropped while a further draw has to wait for entriesQuery().
void StockDraw::setWorkButtons(bool process, bool saveCancel)
{
    process_->setVisible(process);
    cancel_->setVisible(saveCancel);
    save_->setVisible(saveCancel);
}

void StockDraw::requery()
{
    const data::AppState& s = *ctx().state;
    ctx().db->clearError();
    // The test stops at the first failure, so animals_ is not queried once entries_ has failed and
    // the error shown belongs to that query.
    if (!entries_->requery(s) || !animals_->requery(s))
        ui::present(*ctx().interaction, data::Outcome::fromError(ctx().db->lastError()).inBox(windowTitle()));
    rows_ = entries_->records();
    // The go's draw order, undrawn entries last; the view gives name and number order.
    if (go() > 0) {
        const QString f = positionField(go());
        // Position 0 is compared as the largest possible number: 3, 0, 1, 0 becomes 1, 3, 0, 0.
        // The sort is stable, so the two undrawn entries keep the order the view gave them.
        std::stable_sort(rows_.begin(), rows_.end(), [&f](const data::Record& a, const data::Record& b) {
            const qint64 pa = a.integer(f), pb = b.integer(f);
            return (pa == 0 ? LLONG_MAX : pa) < (pb == 0 ? LLONG_MAX : pb);
        });
    }
    // Marks start cleared after each read, which is why tickAll() has to come after requery().
    for (auto& r : rows_) r.setLogical(fields::scores::dselect, false);
    // Copied after sorting, so index i is the same entry in both lists when save() passes them on.
    originals_ = rows_;
    QList<QStringList> shown;
    for (const auto& a : animals_->records()) shown << QStringList{a.text(fields::rstock::sname)};
    fillList(stock_, shown);
    showRows();
}

// Does nothing while a pick is missing, and the rows on show stay as they are. An event of blanks
// counts as missing, so after cancel() a click on a rodeo or go reads no entries until a
// performance is clicked.
void StockDraw::entriesQuery()
{
    const data::AppState& s = *ctx().state;
    if (s.integer(vars::xrodnum) == 0 || s.str(vars::xperfname).trimmed().isEmpty() ||
        s.str(vars::xevent).trimmed().isEmpty() || go() <= 0)
        return;
    requery();
    setWorkButtons(true, true);
}

void StockDraw::tickAll()
{
    for (auto& r : rows_) r.setLogical(fields::scores::dselect, true);
    showRows();
}

void StockDraw::showRows()
{
    // Keeps the rebuild from raising itemChanged(), which would write the cells back to rows_ and
    // call showRows() again.
    const QSignalBlocker hold(list_);
    const int current = list_->currentRow();
    const QString pos = positionField(go());
    const bool manual = manual_->isChecked();
    list_->clearContents();
    list_->setRowCount(static_cast<int>(rows_.size()));
    for (int i = 0; i < rows_.size(); ++i) {
        const data::Record& r = rows_[i];
        auto cell = [](const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            return item;
        };
        list_->setItem(i, Contestant, cell(r.text(fields::scores::rider)));
        const qint64 p = r.integer(pos);
        auto* d = cell(p > 0 ? QString::number(p) : QString());
        d->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        list_->setItem(i, DrawColumn, d);
        auto* animal = cell(r.text(fields::scores::roughname));
        animal->setForeground(kNavy);
        animal->setBackground(manual ? QColor(Qt::white) : kShaded);
        // In this list the animal is what can be typed over; the Draw column is for reading only.
        if (manual) animal->setFlags(animal->flags() | Qt::ItemIsEditable);
        list_->setItem(i, Roughstock, animal);
        // avgField_ can be empty, and the column then stays blank instead of reading a field
        // without a name.
        auto* a = cell(avgField_.isEmpty() ? QString() : r.fixed(avgField_).toString());
        a->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        list_->setItem(i, Avg, a);
        auto* pick = cell(QString());
        pick->setCheckState(r.logical(fields::scores::dselect) ? Qt::Checked : Qt::Unchecked);
        // Without the checkable flag the box is displayed but the user cannot change it.
        if (pickEditable_) {
            pick->setFlags(pick->flags() | Qt::ItemIsUserCheckable);
            pick->setBackground(Qt::white);
        }
        list_->setItem(i, PickColumn, pick);
    }
    // Returns the cursor to its row within the new bounds: 9 becomes 3 when four rows are left,
    // and -1 becomes 0.
    if (!rows_.isEmpty()) list_->setCurrentCell(qBound(0, current, static_cast<int>(rows_.size()) - 1), Contestant);
}

void StockDraw::setStatus()
{
    const data::AppState& s = *ctx().state;
    const QString text = drawStatus(s.str(vars::xrodeo), s.str(vars::xperfname),
                                    s.str(vars::xevent), s.str(vars::xchoice1));
    ctx().state->set(vars::xstatus, text);
    status_->setText(text);
}

// Changes visibility only; the go stored in xchoice3 is not touched.
void StockDraw::showGoOptions()
{
    if (rodeoRow_ < 0 || rodeoRow_ >= rodeoRows_.size()) return;
    const data::Record& r = rodeoRows_[rodeoRow_];
    goes_->option(0)->setVisible(r.logical(fields::rodeo::fstgo));
    goes_->option(1)->setVisible(r.logical(fields::rodeo::secgo));
    goes_->option(2)->setVisible(r.logical(fields::rodeo::shtgo));
}

void StockDraw::loadPerformances()
{
    data::View perf(*ctx().db, QStringLiteral("perfview"));
    perf.requery(*ctx().state);
    // performanceClicked() uses the list row as index into perfRows_, so both must keep the same
    // order.
    perfRows_ = perf.records();
    QList<QStringList> shown;
    for (const auto& r : perfRows_)
        shown << QStringList{r.text(fields::rodsess::perfname), shownDate(r, fields::rodsess::perfdate),
                             r.text(fields::rodsess::event)};
    fillList(perfs_, shown);
}

void StockDraw::rodeoClicked(int row)
{
    if (row < 0 || row >= rodeoRows_.size()) return;
    rodeoRow_ = row;
    data::AppState& s = *ctx().state;
    s.set(vars::xrodeo, rodeoRows_[row].text(fields::rodeo::rname));
    s.set(vars::xrodnum, rodeoRows_[row].integer(fields::rodeo::rodnum));
    // Follows the two assignments because the query uses them. A performance, event and go from
    // earlier clicks still count, so entries may load at once.
    entriesQuery();
    setStatus();
    if (s.integer(vars::xrodnum) != 0) loadPerformances();
    showGoOptions();
    if (go() == FirstGo || go() == SecondGo) tickAll();
}

void StockDraw::performanceClicked(int row)
{
    if (row < 0 || row >= perfRows_.size()) return;
    const data::Record& p = perfRows_[row];
    data::AppState& s = *ctx().state;
    s.set(vars::xperfname, p.text(fields::rodsess::perfname));
    s.set(vars::xevent, p.text(fields::rodsess::event));
    if (rodeoRow_ >= 0 && rodeoRow_ < rodeoRows_.size()) {
        s.set(vars::xrodeo, rodeoRows_[rodeoRow_].text(fields::rodeo::rname));
        s.set(vars::xrodnum, rodeoRows_[rodeoRow_].integer(fields::rodeo::rodnum));
    }
    // Chosen ahead of entriesQuery(), whose redraw shows this average. "T" selects tymeavg, and
    // other values, blank included, select scoreavg.
    avgField_ = p.text(fields::rodsess::t_or_s).trimmed() == QLatin1String("T") ? fields::scores::tymeavg
                                                                                 : fields::scores::scoreavg;
    teamEvent_ = p.logical(fields::rodsess::tevent);
    entriesQuery();
    // entriesQuery() may have returned early, and the Avg. column has to follow the new field even
    // then.
    showRows();
    setStatus();
    showGoOptions();
    if (go() == FirstGo || go() == SecondGo) tickAll();
}

void StockDraw::goChosen(int option)
{
    // The first option becomes go 1, which leaves 0 to mean that none is chosen.
    const int g = option + 1;
    ctx().state->set(vars::xchoice3, g);
    ctx().state->set(vars::xchoice1, goCaption(g));
    static const QStringList headers = {QStringLiteral("Draw"), QStringLiteral("Draw"), QStringLiteral("Draw")};
    list_->setHorizontalHeaderItem(DrawColumn, new QTableWidgetItem(headers.value(option)));
    if (g == ShortGo) pickEditable_ = true;
    setStatus();
    entriesQuery();
    // In the short go ticking is left to the user. The extra redraw covers the case where
    // entriesQuery() read nothing, as the Pick boxes still have to become clickable.
    if (g == ShortGo)
        showRows();
    else
        tickAll();
}

// Common end of a draw that ran, was declined or had no entries. Save and Cancel are left showing,
// and Process stays hidden until entriesQuery() reads entries again.
void StockDraw::finishDraw(const QString& message)
{
    ctx().interaction->bell();
    ctx().interaction->timed(message, 1.5);
    if (!rows_.isEmpty()) list_->setCurrentCell(0, Contestant);
    setWorkButtons(false, true);
}

void StockDraw::process()
{
    // Both are hidden before any message or question comes up. Each return below leaves Exit
    // hidden, so the user goes on through Save or Cancel, and cancel() shows it again.
    process_->hide();
    exit_->hide();
    const QList<data::Record> animals = animals_->records();
    if (animals.isEmpty()) {
        ctx().interaction->timed(QStringLiteral("There is no stock to draw from....enter stock first!"), 2);
        setWorkButtons(false, true);
        return;
    }
    // One entry with an animal is enough to ask, and blanks do not count as a name. With no rows
    // the test is false, so an empty list passes on to its own message further down.
    const bool drawnBefore = std::any_of(rows_.begin(), rows_.end(), [](const data::Record& r) {
        return !r.text(fields::scores::roughname).trimmed().isEmpty();
    });
    // Any answer but Yes keeps the animals already in rows_.
    if (drawnBefore && ctx().interaction->ask(QStringLiteral(" Please Confirm..."),
                                              QStringLiteral("Stock Draw Already Run...RUN AGAIN?"),
                                              ui::Icon::Question, ui::Button::No) != ui::Button::Yes) {
        finishDraw(QStringLiteral("STOCK DRAW NOT RUN..."));
        return;
    }
    if (rows_.isEmpty()) {
        finishDraw(QStringLiteral("NO ENTRIES TO DRAW..."));
        return;
    }
    QStringList names;
    for (const auto& a : animals) names << a.text(fields::rstock::sname);
    // Falls back to 0 when no rodeo row is selected.
    const int rotgoat = rodeoRow_ >= 0 && rodeoRow_ < rodeoRows_.size()
                            ? static_cast<int>(rodeoRows_[rodeoRow_].integer(fields::rodeo::rotgoat))
                            : 0;
    data::Random* random = ctx().random;
    // One name is requested per row, whether its Pick box is ticked or not. For a count of 8 the
    // callback asks for range(0, 7), and without a random source it answers 0.
    const QStringList given = drawStock(static_cast<int>(rows_.size()), names, rotgoat,
                                        ctx().state->str(vars::xevent),
                                        [random](int count) { return random ? random->range(0, count - 1) : 0; });
    // value(i) gives an empty string past the end of the list, so a row left without a name loses
    // the one it had.
    for (int i = 0; i < rows_.size(); ++i) rows_[i].setText(fields::scores::roughname, given.value(i));
    showRows();
    finishDraw(QStringLiteral("Stock Draw Complete..."));
}

// Takes over edits of the Pick and Roughstock columns and ignores the rest. A changed mark is
// already on show, so only a typed name needs a redraw.
void StockDraw::itemChanged(QTableWidgetItem* item)
{
    const int i = item->row();
    if (i < 0 || i >= rows_.size()) return;
    if (item->column() == PickColumn) {
        rows_[i].setLogical(fields::scores::dselect, item->checkState() == Qt::Checked);
    } else if (item->column() == Roughstock) {
        // Text beyond 25 characters is cut, and the redraw puts the cut name in the cell. It also
        // deletes item, which must not be used afterwards.
        rows_[i].setText(fields::scores::roughname, item->text().left(25));
        showRows();
    }
}

void StockDraw::save()
{
    if (teamEvent_) ctx().interaction->timed(QStringLiteral("Updating Teammates with Stock Draw ...Please Wait!"), 1);
    // The field is roughname whatever the go, whereas EventDraw saves a position field that
    // depends on it.
    const data::DbError e = saveDrawField(*ctx().db, rows_, originals_, fields::scores::roughname, teamEvent_);
    // After an error the names stay in rows_ and Save stays visible, so saving can be repeated.
    if (e) {
        ui::present(*ctx().interaction, data::Outcome::fromError(e).inBox(windowTitle()));
        return;
    }
    if (teamEvent_) ctx().interaction->timed(QStringLiteral("Updating Teammates COMPLETE..."), 0.5);
    // Nothing is lost here: the rows are stored by now, and cancel() reads them again and resets
    // the buttons.
    cancel();
}

// Drops unsaved names by reading from the database instead of copying originals_ back. The event
// is blanked first, because requery() queries with the state.
void StockDraw::cancel()
{
    ctx().state->set(vars::xevent, QString(20, QLatin1Char(' ')));
    requery();
    setWorkButtons(false, false);
    exit_->show();
}

}  // namespace entries
