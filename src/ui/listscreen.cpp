/*
 * Shows the rows of a RowSource in a single-selection grid and puts that grid into a screen with a
 * row of buttons. The grid's own moves go through land(), and currentChanged() records the id, row
 * and column that the refresh methods use to find the place again. An edited cell travels from the
 * delegate's editor through the model's cellEdited signal to writeCell(), which stores it and
 * reads the rows again. The screen owns the source and a shared hold on its table, asked for at
 * construction, before running and on activation. The grid keeps only a reference to the source,
 * so the source must outlive it.
 */
#include "ui/listscreen.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

#include "data/tableuse.h"
#include "ui/buttons.h"
#include "ui/ingrid.h"
#include "ui/interaction.h"

namespace ui {

// ---- RecordGrid

namespace {

// A whole number typed into a cell as into a text box: nothing steps it, and
// the arrow keys leave it for the row above or below (the grid takes them).
class CellNumberEdit : public QSpinBox {
public:
    explicit CellNumberEdit(QWidget* parent) : QSpinBox(parent)
    {
        setFrame(false);
        setButtonSymbols(QAbstractSpinBox::NoButtons);
        // A QSpinBox starts with the range 0 to 99; the full int range keeps larger and negative
        // values from being cut or refused.
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    void stepBy(int) override {}

protected:
    StepEnabled stepEnabled() const override { return StepNone; }
    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                e->ignore();
                return;
            default:
                QSpinBox::keyPressEvent(e);
        }
    }
    // An ignored wheel event goes on to the parent, so the wheel does not change the number being
    // edited.
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
};

// Headers drawn flat once the list colours are on: the style would shade the
// colour the model gives.
class FlatHeader : public QHeaderView {
public:
    explicit FlatHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter* p, const QRect& rect, int section) const override
    {
        // A header can be painted before it has a model; the empty QVariant then fails the brush
        // test below and the style paints the section.
        const QVariant back = model() ? model()->headerData(section, orientation(), Qt::BackgroundRole) : QVariant();
        if (!back.canConvert<QBrush>() || back.value<QBrush>().style() == Qt::NoBrush) {
            QHeaderView::paintSection(p, rect, section);
            return;
        }
        p->save();
        p->fillRect(rect, back.value<QBrush>());
        p->setPen(back.value<QBrush>().color().darker(160));
        p->drawLine(rect.topRight(), rect.bottomRight());
        p->drawLine(rect.bottomLeft(), rect.bottomRight());
        const QVariant fore = model()->headerData(section, orientation(), Qt::ForegroundRole);
        p->setPen(fore.canConvert<QBrush>() ? fore.value<QBrush>().color() : QColor(Qt::white));
        p->drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    model()->headerData(section, orientation(), Qt::DisplayRole).toString());
        p->restore();
    }
};

// The width a column needs to show its field whole in capitals (up to
// kWholeChars characters; longer values show whole in their tooltip).
constexpr int kWholeChars = 20;
// Used both for widening a column and for the test whether a text fits it; the two must agree, or
// a column made wide enough would still be judged too narrow.
constexpr int kCellPadding = 10;

// Returns 0 when the column shows no text field of known width, which lets the caller's std::max
// keep the width the column was given. Otherwise it takes the average width of a capital for each
// character plus one spare. With 9 pixels per capital a field of 8 needs 9 * 9 + 10 = 91 pixels,
// and a field of 50 is counted as 20 and needs 9 * 21 + 10 = 199.
int fieldWidth(const QFontMetrics& fm, const data::TableDef& def, const ColumnSpec& c)
{
    const data::FieldDef* f = def.field(c.field);
    if (!f || c.text || f->kind != data::FieldKind::Text || f->width <= 0) return 0;
    const QString capitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const double perChar = fm.horizontalAdvance(capitals) / double(capitals.size());
    return static_cast<int>(perChar * (std::min(f->width, kWholeChars) + 1)) + kCellPadding;
}

class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The type of the edit value picks the editor: only a plain int gets the number cell, and
        // other types, a 64-bit integer among them, get Qt's default editor.
        if (index.data(Qt::EditRole).typeId() == QMetaType::Int) return new CellNumberEdit(parent);
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
};

}  // namespace

RecordGrid::RecordGrid(const AppContext& ctx, RowSource& source, const QList<ColumnSpec>& columns, QWidget* parent)
    : QTableView(parent), source_(source), model_(new RecordTableModel(this))
{
    // The columns are given to the model before setModel(), so the header already has its sections
    // when resizeSection() is called on them below.
    model_->setColumns(columns);
    model_->setSource(&source_);
    setHorizontalHeader(new FlatHeader(this));
    setModel(model_);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);

    bool anyEditable = false;
    int width = 0;
    for (int c = 0; c < columns.size(); ++c) {
        horizontalHeader()->resizeSection(c, columns[c].width);
        width += columns[c].width;
        anyEditable = anyEditable || columns[c].editable;
        // Only columns that ask for it get a type-ahead; the map is keyed by column index, and
        // ingrid() returns nullptr for the rest.
        if (columns[c].ingrid) ingrids_[c] = std::make_unique<InGrid>(*this, c, ctx.clock, ctx.interaction);
    }
    // A view does not own its delegate, so the grid is passed as its parent to have it deleted.
    if (anyEditable) setItemDelegate(new CellDelegate(this));
    setEditTriggers(anyEditable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed
                                : QAbstractItemView::NoEditTriggers);
    // The horizontal scroll bar is switched off, so the minimum width has to cover all columns,
    // both frame edges and the vertical bar: columns of 100 and 200, a frame of 1 and a bar of 16
    // make 318.
    setMinimumWidth(width + 2 * frameWidth() + verticalScrollBar()->sizeHint().width());

    // The current row stays highlighted while another control has the focus.
    QPalette p = palette();
    p.setBrush(QPalette::Inactive, QPalette::Highlight, p.brush(QPalette::Active, QPalette::Highlight));
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText, p.brush(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);

    // The column width is read at each call, so a column widened later is judged by its new width.
    model_->setFitTest([this](int column, const QString& text) {
        return fontMetrics().horizontalAdvance(text) + kCellPadding <= columnWidth(column);
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { sortBy(c); });
    // The edited cell's editor is still closing; write once it has.
    connect(model_, &RecordTableModel::cellEdited, this, [this](int row, const QString& field, const QVariant& value) {
        // The values are captured by copy because the write runs after this signal has returned.
        // With the grid as context object, the call is dropped if the grid is destroyed first.
        QTimer::singleShot(0, this, [this, row, field, value] { writeCell(row, field, value); });
    });
    land(0, 0);
}

// Defined here and not in the header, where InGrid is only declared: unique_ptr needs the complete
// type to delete it.
RecordGrid::~RecordGrid() = default;

// Starts from the widths in the column specs, not from the present section sizes, so repeated
// calls do not add up. Columns given 300 and 500 that want 400 and 600 in a room of 920 start at
// 800; the first takes its full 100, the second only the 20 left, ending at 400 and 520. If the
// given widths already exceed the room, nothing is widened.
void RecordGrid::widenToFields(int room)
{
    int width = 0;
    for (int c = 0; c < model_->columnCount(); ++c) width += model_->column(c).width;
    // Columns left of others are widened first, as far as the room goes.
    for (int c = 0; c < model_->columnCount(); ++c) {
        const int given = model_->column(c).width;
        const int wanted = std::max(given, fieldWidth(fontMetrics(), source_.def(), model_->column(c)));
        const int extra = std::clamp(room - width, 0, wanted - given);
        horizontalHeader()->resizeSection(c, given + extra);
        width += extra;
    }
    setMinimumWidth(width + 2 * frameWidth() + verticalScrollBar()->sizeHint().width());
}

int RecordGrid::currentRow() const
{
    const QModelIndex i = currentIndex();
    // The source can be reloaded before the model is refreshed, so an index that is still valid
    // may point past the last row; that counts as no current row.
    return i.isValid() && i.row() < source_.size() ? i.row() : -1;
}

const data::Record* RecordGrid::currentRecord() const
{
    const int r = currentRow();
    return r >= 0 ? &source_.row(r) : nullptr;
}

InGrid* RecordGrid::ingrid(int column) const
{
    auto it = ingrids_.find(column);
    return it == ingrids_.end() ? nullptr : it->second.get();
}

void RecordGrid::land(int row, int column)
{
    const int n = model_->rowCount();
    // Done before the test for an empty list, so that the wanted column is remembered even when
    // there is no row to stand on.
    if (model_->columnCount() > 0) column_ = std::clamp(column, 0, model_->columnCount() - 1);
    if (n == 0 || model_->columnCount() == 0) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        // The selection model sends no change when its current index was already invalid, so the
        // remembered id and row are also reset here.
        currentId_ = 0;
        currentRow_ = -1;
        return;
    }
    // A place out of range lands on the nearest one: row 12 of 10 rows becomes row 9, a negative
    // row becomes row 0.
    row = std::clamp(row, 0, n - 1);
    column = std::clamp(column, 0, model_->columnCount() - 1);
    const QModelIndex idx = model_->index(row, column);
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(idx);
}

void RecordGrid::goToCell(int row, int column)
{
    land(row, column);
}

void RecordGrid::goToRow(int row)
{
    land(row, currentColumn());
}

int RecordGrid::currentColumn() const
{
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? cur.column() : column_;
}

// Searches the rows as they are loaded, without a reload; when the id is not among them the
// current row stays where it is.
bool RecordGrid::goToId(qint64 id)
{
    const int i = source_.indexOfId(id);
    if (i < 0) return false;
    goToRow(i);
    return true;
}

void RecordGrid::refresh()
{
    // Copied first, because refreshing the model can change the current index, and
    // currentChanged() then overwrites these members.
    const qint64 id = currentId_;
    const int row = currentRow_;
    const int col = currentColumn();
    source_.reload();
    model_->refresh();
    // An id of 0 stands for no known row, so it is not looked up. If row 4 was removed, the grid
    // lands on whatever is now row 4, or on the last row when fewer are left.
    const int at = id ? source_.indexOfId(id) : -1;
    land(at >= 0 ? at : std::max(row, 0), col);
}

void RecordGrid::refreshAt(qint64 id)
{
    const int col = currentColumn();
    source_.reload();
    model_->refresh();
    // Unlike refresh(), an id that is not found leads to the first row and not to the former
    // place.
    land(std::max(source_.indexOfId(id), 0), col);
}

void RecordGrid::refreshAtFirstRow()
{
    const int col = currentColumn();
    source_.reload();
    model_->refresh();
    land(0, col);
}

bool RecordGrid::sortBy(int column)
{
    if (column < 0 || column >= model_->columnCount()) return false;
    const QString tag = model_->column(column).sortTag;
    // The source is asked for the order only when the column has a tag, and nothing has been
    // changed yet if it declines; headers, rows and focus follow once it has accepted.
    if (tag.isEmpty() || !source_.setOrder(tag)) return false;
    model_->colourHeaders(column);
    model_->refresh();
    land(0, column);
    setFocus(Qt::MouseFocusReason);
    emit orderChanged(tag);
    return true;
}

void RecordGrid::keyPressEvent(QKeyEvent* e)
{
    // An empty list still has a current column: its search runs and finds nothing.
    if (InGrid* g = ingrid(currentColumn()); g && state() != EditingState) {
        if (g->keyPress(*e)) {
            e->accept();
            return;
        }
    }
    QTableView::keyPressEvent(e);
}

void RecordGrid::focusOutEvent(QFocusEvent* e)
{
    // A message window or popup over the grid is no departure of the focus.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) {
        if (InGrid* g = ingrid(currentColumn())) g->focusLeft();
    }
    QTableView::focusOutEvent(e);
}

void RecordGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Moving to another row in the same column does not end the type-ahead; changing the column or
    // losing the current cell does.
    if (previous.isValid() && (!current.isValid() || current.column() != previous.column()))
        if (InGrid* g = ingrid(previous.column())) g->focusLeft();
    if (current.isValid() && current.row() < source_.size()) {
        column_ = current.column();
        currentRow_ = current.row();
        currentId_ = source_.row(current.row()).id();
    } else {
        // column_ is left alone here, so currentColumn() still has an answer when the list runs
        // empty.
        currentRow_ = -1;
        currentId_ = 0;
    }
    QTableView::currentChanged(current, previous);
}

void RecordGrid::writeCell(int row, const QString& field, const QVariant& value)
{
    // The call comes from a timer, so the list may have become shorter since the edit.
    if (row < 0 || row >= source_.size()) return;
    // The list stays on the row in hand: the one written, or the row that an
    // arrow key or a click left the cell for.
    const qint64 id = currentId_ ? currentId_ : source_.row(row).id();
    // commit() is tried only after setField() has taken the value; a failure of either one is
    // undone with revert() before the rows are read again.
    if (!source_.setField(row, field, value) || !source_.commit()) {
        source_.revert();
        emit writeFailed(source_.lastError());
    }
    if (id)
        refreshAt(id);
    else
        refresh();
    emit cellWritten(currentRow(), field);
}

// ---- ListScreen

ListScreen::ListScreen(const AppContext& ctx, const QString& name, const QString& caption,
                       std::unique_ptr<RowSource> source, const QList<ColumnSpec>& columns, QWidget* parent)
    : Screen(ctx, name, parent), source_(std::move(source))
{
    setWindowTitle(caption);
    // The result is not needed yet: aboutToRun() asks again and closes the screen on a refusal.
    holdTable();

    layout_ = new QVBoxLayout(this);
    pages_ = new QStackedWidget(this);
    grid_ = new RecordGrid(ctx, *source_, columns, pages_);
    grid_->widenToFields();
    // At least 15 rows show at once.
    grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() +
                            15 * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth());
    pages_->addWidget(grid_);
    layout_->addWidget(pages_, 1);

    bars_ = new QStackedWidget(this);
    auto* listBar = new QWidget(bars_);
    listRow_ = new QHBoxLayout(listBar);
    listRow_->setContentsMargins(0, 0, 0, 0);
    listRow_->addStretch(1);
    auto add = [this, listBar](const QString& cap, std::function<void()> action) {
        SmButt* b = makeButton(cap, listBar);
        listRow_->addWidget(b);
        registerButton(cap, b);
        connect(b, &SmButt::clicked, this, std::move(action));
    };
    // The lambdas call the virtual handlers at click time, so overrides in subclasses are reached
    // although the connections are made in this constructor. The current record is likewise looked
    // up at the click.
    add(QStringLiteral("Add"), [this] { onAdd(); });
    add(QStringLiteral("Edit"), [this] {
        if (const data::Record* r = currentRecord())
            onEdit(*r);
        else
            onEditEmpty();
    });
    add(QStringLiteral("Delete"), [this] {
        if (const data::Record* r = currentRecord())
            onDelete(*r);
        else
            onDeleteEmpty();
    });
    add(QStringLiteral("Exit"), [this] { onExit(); });
    // This stretch must stay the last item, right after "Exit", because addListButton() counts
    // back from the end.
    listRow_->addStretch(1);
    bars_->addWidget(listBar);
    bars_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout_->addWidget(bars_);
}

// Left to Qt, the grid would be deleted as a child by the QWidget destructor, which runs after
// source_ is gone.
ListScreen::~ListScreen()
{
    hold_.release();
    // The grid reads the source until it is gone; the source goes with the members.
    delete grid_;
    grid_ = nullptr;
}

bool ListScreen::holdTable()
{
    data::TableUse* use = ctx().tables;
    if (!use) return true;
    const QString& table = source_->def().name;
    // Having a hold is not enough, since a close-all may have closed the table beneath it; the
    // table registry has to confirm it too.
    if (hold_ && use->holdsShared(table)) return true;
    hold_.keep();  // closed meanwhile by a close-all, or never taken
    hold_ = data::TableHold(*use, table, data::TableHold::Mode::Shared);
    return hold_.ok() || hold_.readsWithoutHold();
}

void ListScreen::closeAllTables()
{
    hold_.keep();  // closed with the rest
    if (ctx().tables) ctx().tables->closeAll();
}

void ListScreen::aboutToRun()
{
    // Screen::aboutToRun() runs even after a refusal; only then is the user told, if there is an
    // interaction to do it, and the screen closed.
    refused_ = !holdTable();
    Screen::aboutToRun();
    if (refused_) {
        if (ctx().interaction) ctx().interaction->tell(windowTitle(), hold_.refusalMessage(), Icon::Stop);
        closeScreen();
    }
}

void ListScreen::activated()
{
    // Must come before the refresh, which reads from the table; it may have been closed while
    // another screen was active.
    holdTable();
    grid_->refresh();
    if (pages_->currentIndex() == 0) grid_->setFocus(Qt::OtherFocusReason);
}

// The row starts as stretch, Add, Edit, Delete, Exit, stretch: six items, so the first extra
// button goes in at index 4 and pushes "Exit" to 5. Further buttons line up in the order of the
// calls.
SmButt* ListScreen::addListButton(const QString& caption, std::function<void()> action)
{
    SmButt* b = makeButton(caption, listRow_->parentWidget());
    // Before "Exit" and the closing stretch.
    listRow_->insertWidget(listRow_->count() - 2, b);
    registerButton(caption, b);
    connect(b, &SmButt::clicked, this, std::move(action));
    return b;
}

void ListScreen::onExit()
{
    if (closeAllOnExit_) closeAllTables();
    closeScreen();
}

}  // namespace ui
