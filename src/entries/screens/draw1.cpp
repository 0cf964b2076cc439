/*
 * Runs a draw for the order of contestants: the user picks a rodeo, a performance and a go, and
 * entries get position numbers by chance, by reversal or by hand. The picks are kept in the shared
 * application state, with which the database views are queried. Once ready() finds the picks
 * complete, requery() loads rows_ and keeps a copy in originals_. Drawing, reversing and typing
 * change rows_ in memory, and showRows() rebuilds the list from it. Positions reach the database
 * in save(), while cancel() goes back to the copy.
 */
#include "entries/screens/draw1.h"

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "entries/draw.h"
#include "entries/screens/drawkit.h"
#include "ui/action.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/look.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace entries {

namespace {
// Handed to holdDrawTables() in aboutToRun(); closing() and exitScreen() call closeAll() at the
// end.
const QStringList kTables = {tbl::events, tbl::rodeo, tbl::rodsess, tbl::scores, tbl::trope};
}

EventDraw::EventDraw(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("draw1"), parent)
{
    setWindowTitle(QStringLiteral("Event Draw"));
    setHelpId(QStringLiteral("edraw"), ui::HelpPolicy::OnActivate);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    rodeos_ = makeDrawList(this, QStringLiteral("rodeos"), {QStringLiteral("Rodeo"), QStringLiteral("Date")}, {220, 80});
    perfs_ = makeDrawList(this, QStringLiteral("performances"),
                          {QStringLiteral("Performance"), QStringLiteral("Date"), QStringLiteral("Event")},
                          {180, 80, 150});
    rodeos_->setMinimumWidth(320);
    perfs_->setMinimumWidth(430);
    top->addWidget(rodeos_);
    top->addWidget(perfs_);
    goes_ = new ui::OptionGroup({QStringLiteral("1st Go"), QStringLiteral("2nd go"), QStringLiteral("Short Go")},
                                Qt::Vertical, this);
    goes_->setObjectName(QStringLiteral("xchoice3"));
    top->addWidget(goes_);

    status_ = new QLineEdit(this);
    status_->setObjectName(QStringLiteral("xstatus"));
    ui::makeStatusLine(status_);
    outer->addWidget(status_);

    list_ = makeDrawList(this, QStringLiteral("drawlist"),
                         {QStringLiteral("Contestant"), QStringLiteral("Draw"), QStringLiteral("Avg."),
                          QStringLiteral("Pick"), QStringLiteral("Random #")},
                         {260, 60, 80, 50, 160});
    // These triggers open an editor only on cells flagged ItemIsEditable, and showRows() gives
    // that flag to the Draw cells alone, while manual mode is on.
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    list_->setMinimumHeight(260);
    outer->addWidget(list_, 1);

    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    manual_ = new QCheckBox(QStringLiteral("Manually Change Draw Order"), this);
    manual_->setObjectName(QStringLiteral("xchoice2"));
    row->addWidget(manual_);
    reverse_ = new QPushButton(QStringLiteral("Reverse Order"), this);
    // button() finds widgets by object name, so this name has to equal the caption.
    reverse_->setObjectName(QStringLiteral("Reverse Order"));
    row->addWidget(reverse_);
    row->addStretch(1);
    process_ = ui::makeButton(QStringLiteral("Process"), this);
    save_ = ui::makeButton(QStringLiteral("Save"), this);
    cancel_ = ui::makeButton(QStringLiteral("Cancel"), this);
    exit_ = ui::makeButton(QStringLiteral("Exit"), this);
    for (QWidget* b : {static_cast<QWidget*>(process_), static_cast<QWidget*>(save_), static_cast<QWidget*>(cancel_),
                       static_cast<QWidget*>(exit_)})
        row->addWidget(b);

    connect(rodeos_, &QTableWidget::cellClicked, this, &EventDraw::rodeoClicked);
    connect(perfs_, &QTableWidget::cellClicked, this, [this](int r, int) { performanceClicked(r); });
    connect(goes_, &ui::OptionGroup::chosen, this, &EventDraw::goChosen);
    connect(process_, &ui::SmButt::clicked, this, [this] { ui::guard(this->ctx(), windowTitle(), [this] { process(); }); });
    connect(save_, &ui::SmButt::clicked, this, [this] { ui::guard(this->ctx(), windowTitle(), [this] { save(); }); });
    connect(cancel_, &ui::SmButt::clicked, this, &EventDraw::cancel);
    connect(exit_, &ui::SmButt::clicked, this, &EventDraw::exitScreen);
    connect(reverse_, &QPushButton::clicked, this, &EventDraw::reverse);
    // clicked is not raised by setChecked(), so setManual() can reset the box without leaving a
    // count in the draw log.
    connect(manual_, &QCheckBox::clicked, this,
            [this] { ui::guard(this->ctx(), windowTitle(), [this] { manualClicked(); }); });
    // itemChanged also fires when code fills cells, which is why showRows() blocks the list's
    // signals while it rebuilds.
    connect(list_, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { ui::guard(this->ctx(), windowTitle(), [this, item] { itemChanged(item); }); });

    view_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("edrawview"));
    resize(1000, 640);
}

EventDraw::~EventDraw() = default;

// Object names are compared exactly; the result is nullptr when none matches.
QWidget* EventDraw::button(const QString& caption) const
{
    // The casts give the braced list one element type, which could not be deduced from SmButt and
    // QPushButton pointers together.
    for (QWidget* b : {static_cast<QWidget*>(process_), static_cast<QWidget*>(save_), static_cast<QWidget*>(cancel_),
                       static_cast<QWidget*>(exit_), static_cast<QWidget*>(reverse_)})
        if (b->objectName() == caption) return b;
    return nullptr;
}

void EventDraw::aboutToRun()
{
    // StockDraw keeps its picks in the same variables, so values left there could make ready()
    // true here before the user has chosen anything. They are cleared ahead of requery(), which
    // queries with them.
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
    // A non-empty result is the reason for a refusal. The method carries on either way and tells
    // the user at the end, when the lists are filled and the base class has run.
    const QString refusal = holdDrawTables(ctx(), kTables);
    // Hidden until a rodeo is clicked, because showGoOptions() reads from its record which goes it
    // has.
    for (int i = 0; i < goes_->count(); ++i) goes_->option(i)->hide();
    reverse_->hide();
    setManual(false);
    loadRodeos();
    requery();
    ui::Screen::aboutToRun();
    if (!refusal.isEmpty()) ctx().interaction->tell(windowTitle(), refusal, ui::Icon::Stop);
}

void EventDraw::activated() { showWorkButtons(false); }

void EventDraw::closing()
{
    if (ctx().tables) ctx().tables->closeAll();
}

void EventDraw::exitScreen()
{
    if (ctx().tables) ctx().tables->closeAll();
    closeScreen();
}

// True once rodeo, performance, event and go are all chosen. The texts are trimmed first, so the
// blanks that save() writes to xevent count as no event.
bool EventDraw::ready() const
{
    const data::AppState& s = *ctx().state;
    return s.integer(vars::xrodnum) != 0 && !s.str(vars::xperfname).trimmed().isEmpty() &&
           !s.str(vars::xevent).trimmed().isEmpty() && go() > 0;
}

// 0 means that no go is chosen yet.
int EventDraw::go() const { return static_cast<int>(ctx().state->integer(vars::xchoice3)); }

QString EventDraw::field() const { return positionField(go()); }

// Presents the database's last error if there is one and the caller's text otherwise. An error
// left from earlier work would hide that text, so requery() clears it before reading.
void EventDraw::failed(const QString& what)
{
    const data::DbError e = ctx().db->lastError();
    ui::present(*ctx().interaction, (e ? data::Outcome::fromError(e) : data::Outcome::failed(what)).inBox(windowTitle()));
}

void EventDraw::loadRodeos()
{
    ctx().db->clearError();
    // Row n of the list stands for rodeoRows_[n]. rodeoClicked() relies on that, so the list must
    // keep the order of this query.
    rodeoRows_ = data::Table(*ctx().db, tbl::rodeo).select({}, {}, QStringLiteral("id"));
    QList<QStringList> shown;
    for (const auto& r : rodeoRows_) shown << QStringList{r.text(fields::rodeo::rname), shownDate(r, fields::rodeo::rdate)};
    fillList(rodeos_, shown);
    rodeos_->setCurrentCell(-1, -1);
}

void EventDraw::loadPerformances()
{
    data::View perf(*ctx().db, QStringLiteral("perfview"));
    // The view is queried with the state, so xrodnum must be set before this runs; rodeoClicked()
    // does that and skips the call for number 0.
    perf.requery(*ctx().state);
    perfRows_ = perf.records();
    QList<QStringList> shown;
    for (const auto& r : perfRows_)
        shown << QStringList{r.text(fields::rodsess::perfname), shownDate(r, fields::rodsess::perfdate),
                             r.text(fields::rodsess::event)};
    fillList(perfs_, shown);
}

void EventDraw::requery()
{
    ctx().db->clearError();
    if (!view_->requery(*ctx().state)) failed(QStringLiteral("The entries to draw could not be read."));
    rows_ = view_->records();
    // The Pick mark lives in the list only: every read starts unticked.
    for (auto& r : rows_) r.setLogical(fields::scores::dselect, false);
    // Copied after the Pick marks are cleared, so cancel() brings back unticked rows. Neither list
    // is reordered later, which keeps rows_[i] and originals_[i] the same entry.
    originals_ = rows_;
    typed_ = false;
    showRows();
    if (!rows_.isEmpty()) list_->setCurrentCell(0, 0);
}

// Callers use this for the first and second go, where all entries take part. It has to follow
// requery(), which clears the marks.
void EventDraw::tickAll()
{
    for (auto& r : rows_) r.setLogical(fields::scores::dselect, true);
    showRows();
}

void EventDraw::showRows()
{
    // Without the block each setItem() would raise itemChanged(), which would read a half-built
    // row back into rows_ and start showRows() again.
    const QSignalBlocker hold(list_);
    const int current = list_->currentRow();
    // With no go chosen posdraw stands in. itemChanged() makes the same choice, so a typed number
    // lands in the field on show.
    const QString pos = go() > 0 ? field() : fields::scores::posdraw.str();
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
        // 0 means not drawn and shows as an empty cell.
        const qint64 p = r.integer(pos);
        auto* d = cell(p > 0 ? QString::number(p) : QString());
        d->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->setForeground(kNavy);
        d->setBackground(manual ? QColor(Qt::white) : kShaded);
        if (manual) d->setFlags(d->flags() | Qt::ItemIsEditable);
        list_->setItem(i, DrawColumn, d);
        auto* a = cell(r.fixed(avgField_).toString());
        a->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        list_->setItem(i, Avg, a);
        auto* pick = cell(QString());
        pick->setCheckState(r.logical(fields::scores::dselect) ? Qt::Checked : Qt::Unchecked);
        if (pickEditable_) {
            pick->setFlags(pick->flags() | Qt::ItemIsUserCheckable);
            pick->setBackground(Qt::white);
        }
        list_->setItem(i, PickColumn, pick);
        const double rn = r.realValue(fields::scores::rannum);
        list_->setItem(i, RandomColumn, cell(rn != 0 ? QString::number(rn, 'f', 14) : QString()));
    }
    // Puts the cursor back near its old row: 7 becomes 4 when five rows are left, and -1, no
    // current row, becomes 0. With no rows the upper bound would be -1, below the lower one, hence
    // the check.
    if (!rows_.isEmpty()) list_->setCurrentCell(qBound(0, current, static_cast<int>(rows_.size()) - 1), Contestant);
}

// Exit is left out and stays available. Reverse Order is shown separately by the click handlers.
void EventDraw::showWorkButtons(bool on)
{
    process_->setVisible(on);
    save_->setVisible(on);
    cancel_->setVisible(on);
}

void EventDraw::setStatus(bool shortGo)
{
    const data::AppState& s = *ctx().state;
    // The short go shows a fixed remark where the performance name would stand.
    const QString perf = shortGo ? QStringLiteral("(Performance NOT Required)") : s.str(vars::xperfname);
    const QString text = drawStatus(s.str(vars::xrodeo), perf, s.str(vars::xevent),
                                    s.str(vars::xchoice1));
    ctx().state->set(vars::xstatus, text);
    status_->setText(text);
}

void EventDraw::showGoOptions()
{
    // rodeoRow_ is -1 until a rodeo is clicked.
    if (rodeoRow_ < 0 || rodeoRow_ >= rodeoRows_.size()) return;
    const data::Record& r = rodeoRows_[rodeoRow_];
    goes_->option(0)->setVisible(r.logical(fields::rodeo::fstgo));
    goes_->option(1)->setVisible(r.logical(fields::rodeo::secgo));
    goes_->option(2)->setVisible(r.logical(fields::rodeo::shtgo));
}

// Keeps state, check box and list in step. The redraw is needed because showRows() decides from
// the box whether Draw cells can be edited.
void EventDraw::setManual(bool on)
{
    ctx().state->set(vars::xchoice2, on);
    {
        const QSignalBlocker hold(manual_);
        manual_->setChecked(on);
    }
    showRows();
}

void EventDraw::rodeoClicked(int row, int column)
{
    if (row < 0 || row >= rodeoRows_.size()) return;
    rodeoRow_ = row;
    const data::Record& r = rodeoRows_[row];
    data::AppState& s = *ctx().state;
    s.set(vars::xrodeo, r.text(fields::rodeo::rname));
    s.set(vars::xrodnum, r.integer(fields::rodeo::rodnum));
    // Performance, event and go of earlier clicks are still in the state, so a click on a rodeo
    // alone can be enough to read entries.
    if (ready()) {
        requery();
        showWorkButtons(true);
        reverse_->show();
    }
    setStatus();
    if (s.integer(vars::xrodnum) != 0) loadPerformances();
    // A click on the name column brings up the go options; one on the date column leaves them as
    // they are.
    if (column == 0) showGoOptions();
    if (go() == FirstGo || go() == SecondGo) tickAll();
}

void EventDraw::performanceClicked(int row)
{
    if (row < 0 || row >= perfRows_.size()) return;
    const data::Record& p = perfRows_[row];
    data::AppState& s = *ctx().state;
    s.set(vars::xperfname, p.text(fields::rodsess::perfname));
    s.set(vars::xevent, p.text(fields::rodsess::event));
    // Settled before requery(), since its redraw reads the average from this field. "T" with or
    // without blanks around it selects tymeavg; other values, an empty one included, select
    // scoreavg.
    avgField_ = p.text(fields::rodsess::t_or_s).trimmed() == QLatin1String("T") ? fields::scores::tymeavg
                                                                                 : fields::scores::scoreavg;
    teamEvent_ = p.logical(fields::rodsess::tevent);
    if (rodeoRow_ >= 0 && rodeoRow_ < rodeoRows_.size()) {
        s.set(vars::xrodeo, rodeoRows_[rodeoRow_].text(fields::rodeo::rname));
        s.set(vars::xrodnum, rodeoRows_[rodeoRow_].integer(fields::rodeo::rodnum));
    }
    if (ready()) {
        requery();
        showWorkButtons(true);
        reverse_->show();
    }
    setStatus();
    if (go() == FirstGo || go() == SecondGo) tickAll();
}

void EventDraw::goChosen(int option)
{
    // Options count from 0 and goes from 1, so the third option, Short Go, is stored as 3.
    const int g = option + 1;
    data::AppState& s = *ctx().state;
    s.set(vars::xchoice3, g);
    s.set(vars::xchoice1, goCaption(g));
    static const QStringList headers = {QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("Short")};
    // The table takes ownership of the header item and deletes the one it replaces.
    list_->setHorizontalHeaderItem(DrawColumn, new QTableWidgetItem(headers.value(option)));
    // Set before requery(), whose redraw makes the Pick boxes clickable.
    if (g == ShortGo) pickEditable_ = true;
    setStatus(g == ShortGo);
    if (ready()) {
        requery();
        if (g != ShortGo) tickAll();
        showWorkButtons(true);
        if (g == SecondGo) reverse_->show();
    } else {
        // Nothing is read while a pick is missing, yet the rows on hand must now show the field of
        // the chosen go.
        showRows();
    }
}

void EventDraw::process()
{
    const QString f = field();
    if (!rows_.isEmpty()) {
        QList<bool> taken;
        for (auto& r : rows_) {
            r.setInteger(f, 0);
            // In the short go only ticked rows take part, otherwise all do. With rows 0 and 2 of
            // three ticked, taken becomes true, false, true.
            taken << (go() != ShortGo || r.logical(fields::scores::dselect));
        }
        data::Random* random = ctx().random;
        // The callback answers with an index: a count of 5 asks for range(0, 4). Without a random
        // source it answers 0 each time.
        const QList<int> numbers =
            drawNumbers(taken, [random](int count) { return random ? random->range(0, count - 1) : 0; });
        for (int i = 0; i < rows_.size(); ++i) rows_[i].setInteger(f, numbers[i]);
        showRows();
    }
    const data::AppState& s = *ctx().state;
    // The run is counted even when there were no rows, and a failed count is reported without
    // undoing the draw.
    DrawLog log(*ctx().db, *ctx().clock);
    if (!log.countProcess(s.integer(vars::xrodnum), s.str(vars::xrodeo),
                          s.str(vars::xevent)))
        failed(QStringLiteral("The draw could not be counted in the draw log."));
    ctx().interaction->bell();
    ctx().interaction->timed(QStringLiteral("Draw Complete..."), 1);
    if (!rows_.isEmpty()) list_->setCurrentCell(0, Contestant);
}

void EventDraw::reverse()
{
    ctx().interaction->timed(QStringLiteral("PERFORMING REVERSE DRAW FOR 2ND GO...PLEASE WAIT"), 2);
    // Only the second go is derived from another one: first-go positions come from posdraw and the
    // result goes to posdraw1, with index i the same entry in both.
    if (go() != SecondGo) return;
    QList<int> first;
    for (const auto& r : rows_) first << static_cast<int>(r.integer(fields::scores::posdraw));
    const QList<int> second = reverseOrder(first);
    for (int i = 0; i < rows_.size(); ++i) rows_[i].setInteger(fields::scores::posdraw1, second[i]);
    showRows();
}

// Ticking and unticking are both counted, after the list has already switched mode.
void EventDraw::manualClicked()
{
    const bool on = manual_->isChecked();
    setManual(on);
    const data::AppState& s = *ctx().state;
    DrawLog log(*ctx().db, *ctx().clock);
    if (!log.countManual(s.integer(vars::xrodnum), s.str(vars::xrodeo),
                         s.str(vars::xevent)))
        failed(QStringLiteral("The change could not be counted in the draw log."));
}

// Carries an edited cell back to rows_. A Pick cell sets the mark and needs no redraw; a Draw cell
// is parsed, logged if its number changed, and redrawn.
void EventDraw::itemChanged(QTableWidgetItem* item)
{
    const int i = item->row();
    if (i < 0 || i >= rows_.size()) return;
    data::Record& r = rows_[i];
    if (item->column() == PickColumn) {
        r.setLogical(fields::scores::dselect, item->checkState() == Qt::Checked);
        return;
    }
    if (item->column() != DrawColumn) return;
    const QString f = go() > 0 ? field() : fields::scores::posdraw.str();
    const qint64 before = r.integer(f);
    bool ok = false;
    const QString typed = item->text().trimmed();
    // An empty cell gives 0 and so removes the number. " 7 " gives 7, while "12a" and "10000" fall
    // back to the earlier value and, being no change, are not logged.
    qint64 now = typed.isEmpty() ? 0 : typed.toLongLong(&ok);
    if (!typed.isEmpty() && (!ok || now < 0 || now > 9999)) now = before;  // not a draw number: keep the old one
    r.setInteger(f, now);
    if (now != before) {
        // From here on save() checks the numbers for repeats and range.
        typed_ = true;
        const data::AppState& s = *ctx().state;
        DrawLog log(*ctx().db, *ctx().clock);
        if (!log.logChange(s.integer(vars::xrodnum), s.str(vars::xrodeo),
                           s.str(vars::xevent), r.text(fields::scores::rider), before, now))
            failed(QStringLiteral("The change could not be written to the draw log."));
    }
    // Runs for a rejected entry too, to put the old number back in its cell. It has to come last,
    // because rebuilding the list deletes item.
    showRows();
}

void EventDraw::save()
{
    const QString f = field();
    // The check is skipped unless a number was changed by hand since the last read or cancel. Any
    // answer but Yes returns with rows_ unsaved and still open to changes.
    if (typed_) {
        QList<int> positions;
        for (const auto& r : rows_) positions << static_cast<int>(r.integer(f));
        if (!positionsConsistent(positions, static_cast<int>(rows_.size())) &&
            ctx().interaction->ask(QStringLiteral(" Please Confirm..."),
                                   QStringLiteral("SOME DRAW NUMBERS REPEAT OR ARE OUT OF RANGE...SAVE ANYWAY?"),
                                   ui::Icon::Question, ui::Button::No) != ui::Button::Yes)
            return;
    }
    if (teamEvent_) ctx().interaction->timed(QStringLiteral("Updating Teammates with Draw Position...Please Wait!"), 1.5);
    const data::DbError e = saveDrawField(*ctx().db, rows_, originals_, f, teamEvent_);
    // After an error rows_ and the buttons stay as they were, so the user can save again.
    if (e) {
        ui::present(*ctx().interaction, data::Outcome::fromError(e).inBox(windowTitle()));
        return;
    }
    if (teamEvent_) ctx().interaction->timed(QStringLiteral("Updating Teammates COMPLETE..."), 0.5);
    // Blanked before requery(), which queries with the state. It also makes ready() false until a
    // performance is clicked again.
    ctx().state->set(vars::xevent, QString(20, QLatin1Char(' ')));
    setManual(false);
    requery();
    showWorkButtons(false);
}

// Goes back to the rows as last read, without a new query; setManual() does the redraw. The picks
// stay in the state, so the same draw can be started over.
void EventDraw::cancel()
{
    rows_ = originals_;
    typed_ = false;
    setManual(false);
}

}  // namespace entries
