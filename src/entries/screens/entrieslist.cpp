/*
 * Runs the list of contest entries with quick entry of results, a rodeo filter and paid marking.
 * Rows come from an EntryRows source that can be bounded to one rodeo, event and performance. In
 * quick entry the choices collect in the application state until seek() narrows the rows and opens
 * either the score or the time column for typing. A stored value then moves the cursor down that
 * column. Adding, changing and deleting go through a child screen that receives a draft. Column
 * changes are made in cols_ and reach the grid only through applyColumns().
 */
#include "entries/screens/entrieslist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QValidator>
#include <utility>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/outcome.h"
#include "data/view.h"
#include "entries/draft.h"
#include "entries/paid.h"
#include "ui/action.h"
#include "ui/interaction.h"

namespace entries {

namespace {

// kOwed marks a contestant with money outstanding; kClosed marks a result column that can't be
// typed into.
const QColor kOwed(224, 224, 224);
const QColor kClosed(200, 200, 200);

// Everything that differs between the goes: its caption, the name of its row order, and the fields
// for time, score and drawn position.
struct GoFields {
    const char* go;
    const char* order;
    data::Name time;
    data::Name score;
    data::Name draw;
};
// The sequence counts: rodeoChosen() pairs these rows by position with the rodeo's first, second
// and short go flags.
const GoFields kGoes[] = {
    {"1st Go", "presults", fields::scores::tyme, fields::scores::score, fields::scores::posdraw},
    {"2nd Go", "presults1", fields::scores::tyme1, fields::scores::score1, fields::scores::posdraw1},
    {"Short", "presults2", fields::scores::tyme2, fields::scores::score2, fields::scores::posdraw2},
};
// Matches the caption exactly, so a padded or blank text finds nothing. Callers must handle null.
const GoFields* goFields(const QString& go)
{
    for (const auto& g : kGoes)
        if (go == QLatin1String(g.go)) return &g;
    return nullptr;  // "N/A" or nothing chosen
}

// What a result cell may hold while it is typed: digits and one point within
// the mask, the whole part and the decimals each no longer than the mask's.
class ResultValidator : public QValidator {
public:
    ResultValidator(int decimals, QObject* parent) : QValidator(parent), decimals_(decimals) {}
    // Splits at the first point. With 2 decimals "12.34" gives "12" and "34" and passes, while
    // "1.2.3" leaves "2.3" as decimals, where the second point is not a digit, so it fails. Empty
    // text and a lone point pass, which lets a value be cleared or started with a point. There is
    // no intermediate answer.
    State validate(QString& input, int&) const override
    {
        const qsizetype point = input.indexOf(QLatin1Char('.'));
        const QString whole = point < 0 ? input : input.left(point);
        const QString frac = point < 0 ? QString() : input.mid(point + 1);
        for (const QString& part : {whole, frac})
            for (QChar c : part)
                if (!c.isDigit()) return Invalid;
        // The whole part is limited to three digits whatever the field: 999 passes and 1000 does
        // not.
        if (whole.size() > 3 || frac.size() > decimals_) return Invalid;
        return Acceptable;
    }

private:
    int decimals_;
};

// The cell editor of a time or score: a character the mask does not take
// rings the bell and is not taken.
class ResultEdit : public QLineEdit {
public:
    ResultEdit(int decimals, std::function<void()> bell, QWidget* parent) : QLineEdit(parent), bell_(std::move(bell))
    {
        // The validator is a child of the editor and goes with it. It also covers text that does
        // not come by single keys, such as a paste.
        setValidator(new ResultValidator(decimals, this));
    }

protected:
    // A line edit drops a bad character silently. To ring the bell, this works out the text as it
    // would be after the key and tests that before the key is passed on.
    void keyPressEvent(QKeyEvent* e) override
    {
        const QString typed = e->text();
        // Control and Alt combinations and keys without printable text, such as arrows or
        // Backspace, are not tested and go straight to the line edit.
        if (!typed.isEmpty() && typed.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QString next = text();
            int at = cursorPosition();
            if (hasSelectedText()) {
                // Typing replaces a selection, so it is cut out first. With "12.5" and the 5
                // selected, a 7 is tested as "12.7", not "12.57".
                at = selectionStart();
                next.remove(at, selectedText().size());
            }
            next.insert(at, typed);
            if (validator()->validate(next, at) == QValidator::Invalid) {
                if (bell_) bell_();
                // Accepting the event ends it here, so the refused key does not travel on to the
                // grid behind the editor.
                e->accept();
                return;
            }
        }
        QLineEdit::keyPressEvent(e);
    }

private:
    std::function<void()> bell_;
};

// Opens time and score cells in a ResultEdit and tells which row was typed in.
class ResultDelegate : public QStyledItemDelegate {
public:
    ResultDelegate(std::function<int(int column)> decimals, std::function<void()> bell,
                   std::function<void(int row)> typed, QObject* parent)
        : QStyledItemDelegate(parent), decimals_(std::move(decimals)), bell_(std::move(bell)), typed_(std::move(typed))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // The decimals are asked for each time an editor opens, because the column can be pointed
        // at another go's field in between.
        return new ResultEdit(decimals_(index.column()), bell_, parent);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The cast holds because createEditor() makes only line edits of this kind.
        auto* e = static_cast<QLineEdit*>(editor);
        e->setText(index.data(Qt::EditRole).toString().trimmed());
        e->selectAll();  // the first key typed replaces the value shown
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The row is reported before the model is written, since the write can raise cellWritten
        // at once and its handler needs to know which row was typed.
        typed_(index.row());
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

private:
    std::function<int(int)> decimals_;
    std::function<void()> bell_;
    std::function<void(int)> typed_;
};

QString rodeoText(const data::Record& r)
{
    return r.text(fields::rodeo::rname) + QStringLiteral("  ") +
           r.date(fields::rodeo::rdate).toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral("  ") +
           r.text(fields::rodeo::rcity);
}

// The positions must agree with kContestant, kDraw, kScore and kTime, which index into this list.
// Each call builds a fresh set with the first go's fields.
QList<ui::ColumnSpec> listColumns()
{
    using ui::ColumnSpec;
    ColumnSpec contestant(QStringLiteral("*Contestant"), QStringLiteral("rider"), 190, QStringLiteral("rider"), true);
    // Grey when something is still owed: 50 due and 30 paid leaves 20, which is over zero. Paid in
    // full or overpaid stays white.
    contestant.background = [](const data::Record& r) {
        return r.fixed(fields::scores::totdue) - r.fixed(fields::scores::amtpaid) > data::Fixed(0, 2)
                   ? kOwed
                   : QColor(Qt::white);
    };
    return {contestant,
            ColumnSpec(QStringLiteral("*Rodeo"), fields::scores::rname, 160, QStringLiteral("rname"), true),
            ColumnSpec(QStringLiteral("*Event"), fields::scores::event, 130, QStringLiteral("event"), true),
            ColumnSpec(QStringLiteral("Draw"), fields::scores::posdraw, 45),
            ColumnSpec(QStringLiteral("Performance"), fields::scores::perfname, 120),
            ColumnSpec(QStringLiteral("Score"), fields::scores::score, 60),
            ColumnSpec(QStringLiteral("Time"), fields::scores::tyme, 70),
            ColumnSpec(QStringLiteral("Points"), fields::scores::pts, 60),
            ColumnSpec(QStringLiteral("All Around"), fields::scores::aapts, 70)};
}

}  // namespace

// ---- EntriesList

EntriesList::EntriesList(const ui::AppContext& ctx, QWidget* parent)
    : ListScreen(ctx, QStringLiteral("scores1"), QStringLiteral("Scores"), std::make_unique<EntryRows>(*ctx.db),
                 listColumns(), parent),
      rows_(static_cast<EntryRows*>(&source()))
{
    setHelpId(QStringLiteral("scores1"), ui::HelpPolicy::OnOpen);
    setClosesAllTablesOnExit(true);
    data::AppState& st = *ctx.state;
    // Rodeo, go and event of an earlier quick entry are blanked, so eventChosen() can tell whether
    // this run has a rodeo yet.
    st.set(vars::pubrodeo, QStringLiteral(" "));
    st.set(vars::pubgo, QStringLiteral(" "));
    st.set(vars::pubevent, QStringLiteral(" "));
    st.set(vars::xfilt, false);
    st.set(vars::xfilt1, QStringLiteral(" "));

    // A working copy of the columns. It must be filled before closeResults(), which changes
    // entries in it by index.
    cols_ = listColumns();
    closeResults();
    grid()->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Mouse presses in an item view arrive at the viewport, not at the grid itself, so the filter
    // for right clicks has to sit there.
    grid()->viewport()->installEventFilter(this);
    // Times and scores are typed down the list in the order of go: a stored
    // value moves the cursor to the next contestant in the same column.
    auto* results = new ResultDelegate(
        [this](int column) {
            // Looks the decimals up through the field the column shows now; an unknown field
            // counts as having none.
            const data::FieldDef* f = rows_->def().field(grid()->column(column).field);
            return f ? f->decimals : 0;
        },
        [this] { this->ctx().interaction->bell(); }, [this](int row) { typedRow_ = row; }, this);
    for (int c : {kScore, kTime}) grid()->setItemDelegateForColumn(c, results);
    connect(grid(), &ui::RecordGrid::cellWritten, this, [this](int, const QString& field) {
        // The typed row is taken and reset in one step, so a later write that did not come from
        // the editor can't move the cursor.
        const int typed = std::exchange(typedRow_, -1);
        // A failed write leaves the cursor on the cell to be corrected. The flag is cleared here
        // even when nothing else applies, so it does not affect the next value.
        if (std::exchange(writeFailed_, false) || typed < 0 || openColumn_ < 0) return;
        // If the write was to another column, or the user has already moved to another row, the
        // cursor is left where they put it.
        if (field != grid()->column(openColumn_).field || grid()->currentRow() != typed) return;
        // From row 4 the cursor goes to row 5 in the same column; on the last row it stays.
        if (typed + 1 < rows_->size()) grid()->goToCell(typed + 1, openColumn_);
    });
    connect(grid(), &ui::RecordGrid::writeFailed, this, [this](const QString& message) {
        // Set for the cellWritten handler, which would otherwise move on as if the value had been
        // stored.
        writeFailed_ = true;
        // A value the row source itself refused only rings the bell, so fast typing is not stopped
        // by a box; other failures are shown with their message.
        if (rows_->refusedLast())
            this->ctx().interaction->bell();
        else
            ui::present(*this->ctx().interaction, data::Outcome::failed(message));
    });

    auto* hint = new QLabel(QStringLiteral("Right Click a Contestant's NAME to mark PAID/UNPAID"), this);
    mainLayout()->insertWidget(1, hint);

    auto* quickRow = new QHBoxLayout;
    quick_ = new QCheckBox(QStringLiteral("Quick Entry for Scores/Times"), this);
    quick_->setObjectName(QStringLiteral("quick"));
    quickRodeo_ = new QComboBox(this);
    quickRodeo_->setObjectName(QStringLiteral("quickRodeo"));
    go_ = new QComboBox(this);
    go_->setObjectName(QStringLiteral("go"));
    event_ = new QComboBox(this);
    event_->setObjectName(QStringLiteral("event"));
    rodeoCaption_ = new QLabel(QStringLiteral("Rodeo"), this);
    goCaption_ = new QLabel(QStringLiteral("Go"), this);
    eventCaption_ = new QLabel(QStringLiteral("Event"), this);
    rodeoCaption_->setObjectName(QStringLiteral("quickRodeoCaption"));
    goCaption_->setObjectName(QStringLiteral("goCaption"));
    eventCaption_->setObjectName(QStringLiteral("eventCaption"));
    // Each list keeps its place, shown or not, so a choice never moves the row under the mouse.
    quickRodeo_->setFixedWidth(280);
    go_->setFixedWidth(90);
    event_->setFixedWidth(250);
    quickRow->addWidget(quick_);
    for (QWidget* w :
         std::initializer_list<QWidget*>{rodeoCaption_, quickRodeo_, goCaption_, go_, eventCaption_, event_}) {
        QSizePolicy keep = w->sizePolicy();
        // A hidden widget normally gives up its space in the layout; this keeps it reserved.
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
        w->setVisible(false);
        quickRow->addWidget(w);
    }
    quickRow->addStretch(1);
    auto* filterRow = new QHBoxLayout;
    filter_ = new QCheckBox(QStringLiteral("Set a Rodeo Filter"), this);
    filter_->setObjectName(QStringLiteral("filter"));
    filterRodeo_ = new QComboBox(this);
    filterRodeo_->setObjectName(QStringLiteral("filterRodeo"));
    filterRow->addWidget(filter_);
    filterRow->addWidget(new QLabel(QStringLiteral("Rodeo"), this));
    filterRow->addWidget(filterRodeo_, 1);
    mainLayout()->insertLayout(2, quickRow);
    mainLayout()->insertLayout(3, filterRow);
    filterRodeo_->setVisible(false);
    fillRodeos(quickRodeo_);
    fillRodeos(filterRodeo_);
    go_->addItem(QString());
    // Captions from the state are used until a rodeo is chosen, when rodeoChosen() fills the list
    // anew.
    go_->addItems(st.value(vars::ground).toStringList());

    // Wraps a handler so that it runs inside ui::guard(). The function is captured by value
    // because the wrapper outlives the expression that made it.
    auto guarded = [this](std::function<void()> f) { return [this, f] { ui::guard(this->ctx(), windowTitle(), f); }; };
    connect(quick_, &QCheckBox::toggled, this,
            [this, guarded](bool on) { guarded([this, on] { quickToggled(on); })(); });
    // The activated signal comes only from the user's choice, so clearing and refilling a box in
    // code does not set off its handler.
    connect(quickRodeo_, qOverload<int>(&QComboBox::activated), this,
            [this, guarded](int i) { guarded([this, i] { rodeoChosen(i); })(); });
    connect(go_, qOverload<int>(&QComboBox::activated), this,
            [this, guarded](int i) { guarded([this, i] { goChosen(i); })(); });
    connect(event_, qOverload<int>(&QComboBox::activated), this,
            [this, guarded](int i) { guarded([this, i] { eventChosen(i); })(); });
    connect(filter_, &QCheckBox::toggled, this,
            [this, guarded](bool on) { guarded([this, on] { filterToggled(on); })(); });
    connect(filterRodeo_, qOverload<int>(&QComboBox::activated), this,
            [this, guarded](int i) { guarded([this, i] { filterChosen(i); })(); });
    resize(1000, 560);
}

// Item 0 is blank and carries 0, which is why the handlers ignore an index of 0 or less. The other
// items carry the rodeo number, so the text is never parsed back.
void EntriesList::fillRodeos(QComboBox* box)
{
    box->clear();
    box->addItem(QString(), 0);
    for (const auto& r : data::Table(*ctx().db, tbl::rodeo).select())
        box->addItem(rodeoText(r), r.integer(fields::rodeo::rodnum));
}

void EntriesList::applyColumns()
{
    ui::RecordTableModel* m = grid()->recordModel();
    // The sorted column and current record are noted before setColumns() so they can be put back
    // afterwards.
    const int sorted = m->sortedColumn();
    const qint64 id = grid()->currentRecord() ? grid()->currentRecord()->id() : 0;
    m->setColumns(cols_);
    for (int c = 0; c < cols_.size(); ++c) grid()->horizontalHeader()->resizeSection(c, cols_[c].width);
    if (sorted >= 0) m->colourHeaders(sorted);
    // An id of 0 stands for no current record, and then the grid is simply refreshed without
    // looking for a place.
    if (id)
        grid()->refreshAt(id);
    else
        grid()->refresh();
}

// Locks both result columns and greys them. Captions and fields stay as the last seek() left them;
// only editing and background change.
void EntriesList::closeResults()
{
    for (int c : {kScore, kTime}) {
        cols_[c].editable = false;
        cols_[c].background = [](const data::Record&) { return kClosed; };
    }
    // With no open column the cellWritten handler does nothing, so the cursor no longer moves by
    // itself.
    openColumn_ = -1;
    applyColumns();
}

// ---- hand-over to the scores entry screen

void EntriesList::handOver(const QString& mode, const data::Record* current)
{
    // The child screen learns its task from the state: the mode, the keys and the draft. All of it
    // is set before the child opens, and the search values are blanked so that none remain from
    // quick entry.
    data::AppState& st = *ctx().state;
    st.set(vars::add_upd, mode);
    st.set(vars::xrodeo, 0);
    st.set(vars::xrname, QStringLiteral(" "));
    st.set(vars::xevent, QStringLiteral(" "));
    st.set(vars::xrider, 0);
    st.set(vars::xteampos, 0);
    auto draft = std::make_shared<Draft>();
    if (current) {
        // the entry as stored now
        const auto stored = data::Table(*ctx().db, tbl::scores).byId(current->id());
        // If the stored row can no longer be read, the grid's copy is used instead.
        draft->copy = Entry(stored.value_or(*current));
        st.set(vars::xscnum, draft->copy.scnum());
        // Only a change passes on the entry's rodeo and event; a delete goes with the entry number
        // and the draft alone.
        if (data::editModeFrom(mode) == data::EditMode::Change) {
            st.set(vars::xrodnum, draft->copy.rodnum());
            st.set(vars::xtmpevent, draft->copy.event());
        }
    } else {
        // A new entry has no rodeo and no number yet, so both are set to their empty values rather
        // than left from the last entry.
        st.set(vars::xrodnum, 0);
        st.set(vars::xscnum, Entry::kNoEntry);
    }
    holdDraft(st, draft);
    openChild(QStringLiteral("scores2"));
}

void EntriesList::onAdd()
{
    rows_->setOrder(fields::scores::rider);
    handOver(data::editModeText(data::EditMode::Add), nullptr);
    rows_->setOrder(fields::scores::rider);
    // After an add the list starts again from the top in rider order, with no attempt to find the
    // new entry.
    grid()->refreshAtFirstRow();
}

void EntriesList::onEdit(const data::Record& current)
{
    // The id is copied first, so finding the row again does not depend on `current` still being
    // valid after the child screen.
    const qint64 id = current.id();
    handOver(data::editModeText(data::EditMode::Change), &current);
    rows_->setOrder(fields::scores::rider);
    grid()->refreshAt(id);
}

void EntriesList::onDelete(const data::Record& current)
{
    // Nothing is removed here; the entry is handed to the child screen with the delete mode.
    handOver(data::editModeText(data::EditMode::Delete), &current);
}

// ---- quick entry

void EntriesList::quickToggled(bool on)
{
    // Switching on shows the rodeo and go lists only. The event list appears once a go is chosen.
    for (QWidget* w : {static_cast<QWidget*>(rodeoCaption_), static_cast<QWidget*>(quickRodeo_),
                       static_cast<QWidget*>(goCaption_), static_cast<QWidget*>(go_)})
        w->setVisible(on);
    if (!on) {
        eventCaption_->setVisible(false);
        event_->setVisible(false);
        // The list is widened and read again only if a seek had narrowed it.
        if (rows_->bounded()) {
            rows_->clearBound();
            grid()->refresh();
        }
    }
    // Runs both ways: switched on, the columns stay closed until a seek finds entries; switched
    // off, typing ends.
    closeResults();
}

// The view takes its rodeo from the state, so xrodnum must be set before the call. The blank first
// item shifts the list by one: item i belongs to perfRows_[i - 1].
void EntriesList::readPerformances()
{
    data::View perfview(*ctx().db, QStringLiteral("perfview"));
    perfview.open(*ctx().state);
    perfRows_ = perfview.records();
    event_->clear();
    event_->addItem(QString());
    for (const auto& p : perfRows_)
        event_->addItem(p.text(fields::rodsess::event) + QStringLiteral("  ") + p.text(fields::rodsess::perfname));
}

void EntriesList::rodeoChosen(int index)
{
    if (index <= 0) return;
    data::AppState& st = *ctx().state;
    const qint64 rodnum = quickRodeo_->itemData(index).toLongLong();
    const auto rodeo = data::Table(*ctx().db, tbl::rodeo).first(QStringLiteral("rodnum=?"), {rodnum});
    // If the rodeo is no longer in the table, the state and the lists stay as they were.
    if (!rodeo) return;
    st.set(vars::xrodnum, rodnum);
    // Pads the name to 30 characters; a longer one is not cut.
    st.set(vars::pubrodeo, rodeo->text(fields::rodeo::rname).leftJustified(30));
    QStringList ground;
    const data::Name flags[] = {fields::rodeo::fstgo, fields::rodeo::secgo, fields::rodeo::shtgo};
    // A go the rodeo does not hold becomes "N/A" instead of being left out. With first and short
    // go the list reads "1st Go", "N/A", "Short", so each go keeps its position.
    for (int g = 0; g < 3; ++g)
        ground << (rodeo->logical(flags[g]) ? QString::fromLatin1(kGoes[g].go) : QStringLiteral("N/A"));
    st.set(vars::ground, ground);
    // Clearing the box loses the choice, so the index is kept and set again on the new captions.
    const int goIndex = go_->currentIndex();
    go_->clear();
    go_->addItem(QString());
    go_->addItems(ground);
    go_->setCurrentIndex(goIndex);
    readPerformances();
    // Once an event has been chosen, a change of rodeo seeks the same event again, in the new
    // rodeo's first performance and in the draw order of the first go. If nobody is found, the
    // list is left alone.
    if (eventChosen_ && !perfRows_.isEmpty()) {
        st.set(vars::xperfname, perfRows_.first().text(fields::rodsess::perfname));
        seek(QStringLiteral("1st Go"), false);
    }
}

void EntriesList::goChosen(int index)
{
    if (index <= 0) return;
    data::AppState& st = *ctx().state;
    // May be "N/A", for which goFields() returns null; a later seek then changes no captions or
    // fields.
    st.set(vars::pubgo, go_->itemText(index));
    const int rodeoIndex = quickRodeo_->currentIndex();
    if (rodeoIndex > 0) {
        // The rodeo number is taken from the box again, since other work may have changed it in
        // the state.
        st.set(vars::xrodnum, quickRodeo_->itemData(rodeoIndex).toLongLong());
        readPerformances();
    }
    eventCaption_->setVisible(true);
    event_->setVisible(true);
    if (eventChosen_ && !perfRows_.isEmpty()) {
        st.set(vars::xperfname, perfRows_.first().text(fields::rodsess::perfname));
        // Seeks without touching the columns: the order follows the new go, but caption and result
        // field change only when an event is chosen.
        seek(go_->itemText(index), false);
    }
}

void EntriesList::eventChosen(int index)
{
    // The upper bound is the size itself because of the blank first item: with 3 performances,
    // index 3 is the last and reads element 2.
    if (index <= 0 || index > perfRows_.size()) return;
    data::AppState& st = *ctx().state;
    const data::Record& p = perfRows_[index - 1];
    st.set(vars::xperfname, p.text(fields::rodsess::perfname));
    st.set(vars::pubevent, p.text(fields::rodsess::event));
    eventChosen_ = true;
    // The choice is stored, but nothing is sought until rodeo, event and performance are all
    // filled in.
    if (st.str(vars::pubrodeo).trimmed().isEmpty() || p.text(fields::rodsess::event).trimmed().isEmpty() ||
        p.text(fields::rodsess::perfname).trimmed().isEmpty())
        return;
    if (!seek(st.str(vars::pubgo), true)) {
        ctx().interaction->timed(QStringLiteral("Nothing found..."), 1, true);
        // The list keeps its rows after a miss, but the result columns are closed so that nothing
        // is typed against an earlier choice.
        closeResults();
    }
}

// Narrows the list to the chosen rodeo, event and performance in the draw
// order of `goForOrder` and opens the result column of the event's kind.
// A repeated seek (setColumns false) leaves captions and fields as they are
// and changes nothing when it finds nobody.
bool EntriesList::seek(const QString& goForOrder, bool setColumns)
{
    data::AppState& st = *ctx().state;
    const qint64 rodnum = st.integer(vars::xrodnum);
    const QString event = st.str(vars::pubevent);
    const QString perf = st.str(vars::xperfname);
    const GoFields* g = goFields(goForOrder);
    // the rodeo filter stays in force while the quick entry seeks
    if (rows_->rodeoFilter() && rows_->rodeoFilter() != rodnum) return false;
    // Counting comes before setBound(), so a seek without a match leaves the present rows alone.
    // Both sides are trimmed because the texts can carry padding.
    const int count = data::Table(*ctx().db, tbl::scores)
                          .count(QStringLiteral("rodnum=? AND trim(event)=? AND trim(perfname)=?"),
                                 {rodnum, event.trimmed(), perf.trimmed()});
    if (count <= 0) return false;
    // For "N/A" or no go the bound is still set, with an empty order and draw field.
    rows_->setBound(rodnum, event, perf, g ? QString::fromLatin1(g->order) : QString(), g ? g->draw.str() : QString());
    const auto ev = data::Table(*ctx().db, tbl::events).first(QStringLiteral("trim(event)=?"), {event.trimmed()});
    // An event missing from the table counts as scored, so the score column opens.
    const bool timed = ev && ev->text(fields::events::t_or_s).trimmed() == QLatin1String("T");
    const int open = timed ? kTime : kScore, closed = timed ? kScore : kTime;
    cols_[open].editable = true;
    // An empty function takes the closed grey away.
    cols_[open].background = {};
    cols_[closed].editable = false;
    cols_[closed].background = [](const data::Record&) { return kClosed; };
    // For a timed event in "2nd Go", the Time column is captioned "2nd Go" and shows tyme1, Score
    // goes back to its plain caption, and Draw shows posdraw1.
    if (setColumns) {
        if (const GoFields* chosen = goFields(st.str(vars::pubgo))) {
            cols_[open].caption = QString::fromLatin1(chosen->go);
            cols_[open].field = (timed ? chosen->time : chosen->score);
            cols_[closed].caption = closed == kTime ? QStringLiteral("Time") : QStringLiteral("Score");
            cols_[kDraw].field = chosen->draw;
        }
    }
    openColumn_ = open;
    // The columns go in before the cursor is placed, so that the cell it lands on is already open
    // for typing.
    applyColumns();
    grid()->refreshAtFirstRow();
    grid()->goToCell(0, open);
    grid()->setFocus();
    return true;
}

// ---- rodeo filter

void EntriesList::filterToggled(bool on)
{
    // Switching on only shows the rodeo list; the rows are narrowed when one is chosen. Switching
    // off sets the filter to 0, which stands for no filter, and returns to rider order.
    ctx().state->set(vars::xfilt, on);
    filterRodeo_->setVisible(on);
    if (!on) {
        rows_->setRodeoFilter(0);
        rows_->setOrder(fields::scores::rider);
        grid()->refreshAtFirstRow();
    }
}

void EntriesList::filterChosen(int index)
{
    if (index <= 0) return;
    const qint64 rodnum = filterRodeo_->itemData(index).toLongLong();
    const auto rodeo = data::Table(*ctx().db, tbl::rodeo).first(QStringLiteral("rodnum=?"), {rodnum});
    ctx().state->set(vars::xfilt1, rodeo ? rodeo->text(fields::rodeo::rname) : QString());
    rows_->setRodeoFilter(rodnum);
    // The same order as the first go uses, in place of the rider order of the unfiltered list.
    rows_->setOrder(QStringLiteral("presults"));
    grid()->refreshAtFirstRow();
}

// ---- paid marking

bool EntriesList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid()->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::RightButton) {
            const QModelIndex i = grid()->indexAt(me->position().toPoint());
            // Only the contestant's name reacts to a right click; the row is copied out before the
            // question is asked.
            if (i.isValid() && i.column() == kContestant) {
                const int row = i.row();
                ui::guard(ctx(), windowTitle(), [this, row] { markPaid(row); });
            }
            // Each right press on the grid ends here, in whatever column, so it does not select a
            // cell or start an edit.
            return true;
        }
    }
    return ListScreen::eventFilter(watched, event);
}

void EntriesList::markPaid(int row)
{
    if (row < 0 || row >= rows_->size()) return;
    // A copy, because its id is still needed after the entries have been marked and the list is
    // read again.
    const data::Record e = rows_->row(row);
    const qint64 rodnum = e.integer(fields::scores::rodnum), ridnum = e.integer(fields::scores::ridnum);
    // Rodeo and rider numbers select what is marked, not this single entry. The question also
    // decides the direction, and that same decision is passed to markEntries().
    const PaidQuestion q = paidQuestion(*ctx().db, rodnum, ridnum);
    if (ctx().interaction->ask(QStringLiteral("Question..."), q.text, ui::Icon::Question, ui::Button::Yes) ==
        ui::Button::Yes) {
        const data::Outcome o = markEntries(*ctx().db, rodnum, ridnum, q.markPaid);
        if (!o.ok()) ui::present(*ctx().interaction, o);
    }
    // Done after any answer, returning to the row that was clicked.
    grid()->refreshAt(e.id());
}

}  // namespace entries
