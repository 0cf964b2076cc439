/*
 * Supplies list grids with records from three kinds of source and turns them into cells through
 * one table model. TableSource writes to the database at once and reads its rows again, ViewSource
 * buffers changes in a view until commit(), and ListSource changes only its own list. The model
 * keeps no rows: it asks the source at each call, so whoever changes the source must call
 * refresh() afterwards. Typed values travel the other way as a signal, and the model itself writes
 * nothing.
 */
#include "ui/recordtablemodel.h"

#include <QBrush>
#include <QColor>

#include "data/appstate.h"
#include "data/view.h"

namespace ui {

// ---- TableSource

TableSource::TableSource(data::Database& db, const QString& table, const QString& orderTag, const QString& where,
                         const QVariantList& binds)
    : table_(db, table), where_(where), binds_(binds)
{
    // An unknown tag is dropped; the rows then come without an order and seekPrefix() finds
    // nothing.
    if (!orderTag.isEmpty() && table_.def().tag(orderTag)) order_ = orderTag;
    reload();
}

bool TableSource::reload()
{
    // Cleared first, so that an error found after the read belongs to this read. On failure the
    // old rows stay, and the grid keeps something to show.
    table_.db().clearError();
    QList<data::Record> rows =
        order_.isEmpty() ? table_.select(where_, binds_) : table_.ordered(order_, where_, binds_);
    if (table_.db().lastError()) return false;
    rows_ = std::move(rows);
    return true;
}

// An unknown tag is refused and changes nothing; an empty one is accepted and drops the order.
bool TableSource::setOrder(const QString& tag)
{
    if (!tag.isEmpty() && !table_.def().tag(tag)) return false;
    order_ = tag;
    return reload();
}

// The database searches under the same filter as the rows, and the id of the hit is then looked up
// among the rows held here.
int TableSource::seekPrefix(const QString& text) const
{
    if (order_.isEmpty()) return -1;
    const auto found = table_.seekPrefix(order_, text, where_, binds_);
    return found ? indexOfId(found->id()) : -1;
}

int TableSource::appendRow(const data::Record& r)
{
    data::Record rec = r;
    // The copy sheds any id it came with. After the insert its id finds the row again, whose place
    // in the reread list depends on the order. A failed insert returns -1 and leaves the held rows
    // as they were.
    rec.setId(0);
    if (!table_.insert(rec)) return -1;
    reload();
    return indexOfId(rec.id());
}

bool TableSource::updateRow(int i, const data::Record& r)
{
    if (i < 0 || i >= size()) return false;
    data::Record rec = r;
    // The id of the held row counts, whatever id `r` carries.
    rec.setId(rows_[i].id());
    // Only over the row as this grid read it: a row changed or deleted elsewhere is left alone.
    const bool ok = table_.updateFieldsIfUnchanged(rows_[i], table_.def().fieldNames(), rec);
    // Read again even after a refused write, so the grid shows what the database holds now. The
    // row may then stand at another index, or be gone.
    keepErrorOver([this] { reload(); });
    return ok;
}

bool TableSource::setField(int i, const QString& field, const QVariant& value)
{
    if (i < 0 || i >= size()) return false;
    data::Record rec = rows_[i];
    rec.set(field, value);
    // Only the named field is written; the held row goes along as the state the database is
    // expected to have.
    const bool ok = table_.updateFieldsIfUnchanged(rows_[i], {field}, rec);
    keepErrorOver([this] { reload(); });
    return ok;
}

bool TableSource::removeRow(int i)
{
    if (i < 0 || i >= size()) return false;
    const bool ok = table_.removeIfUnchanged(rows_[i]);
    keepErrorOver([this] { reload(); });
    return ok;
}

// reload() clears the database's error as its first step, so the write's error is copied before
// and put back after. If the write went well, an error of the reload itself stays.
void TableSource::keepErrorOver(const std::function<void()>& step)
{
    const data::DbError why = table_.db().lastError();
    step();
    if (why) table_.db().setError(why);
}

QString TableSource::lastError() const
{
    return table_.db().lastError().userMessage();
}

// ---- ViewSource

ViewSource::ViewSource(data::View& view, const data::AppState& state, const QString& searchTag)
    : view_(view), state_(state)
{
    // Serves only the type-ahead; the rows keep the view's order.
    if (view_.table().tag(searchTag)) order_ = searchTag;
}

const data::TableDef& ViewSource::def() const
{
    return view_.table();
}
int ViewSource::size() const
{
    return view_.size();
}
const data::Record& ViewSource::row(int i) const
{
    return view_.row(i);
}

bool ViewSource::reload()
{
    // A requery would put the buffered changes at risk, so a dirty view is left as it is and this
    // counts as success.
    if (view_.isDirty()) return true;
    return view_.requery(state_);
}

int ViewSource::appendRow(const data::Record& r)
{
    return view_.append(r);
}

// True means the change is in the view's buffer, not in the database; setField() and removeRow()
// answer in the same sense.
bool ViewSource::updateRow(int i, const data::Record& r)
{
    if (i < 0 || i >= size()) return false;
    view_.setRecord(i, r);
    return true;
}

bool ViewSource::setField(int i, const QString& field, const QVariant& value)
{
    if (i < 0 || i >= size()) return false;
    view_.setValue(i, field, value);
    return true;
}

bool ViewSource::removeRow(int i)
{
    if (i < 0 || i >= size()) return false;
    view_.remove(i);
    return true;
}

bool ViewSource::commit()
{
    // The outcome of the last commit is forgotten here and nowhere else, so it can still be asked
    // for after a revert().
    error_.clear();
    stale_ = false;
    if (view_.commit()) return true;
    const data::DbError why = view_.lastError();
    // A stale row brings the view's own message; other failures get one general sentence.
    stale_ = why.kind == data::DbError::Stale;
    error_ = stale_ ? why.message : QStringLiteral("The changes could not be written.");
    return false;
}

void ViewSource::revert()
{
    view_.revert();
}

// ---- ListSource

ListSource::ListSource(const data::TableDef& def, QList<data::Record> rows, const QString& orderTag)
    : def_(&def), rows_(std::move(rows))
{
    if (def.tag(orderTag)) order_ = orderTag;
}

// Goes to the end whatever the order tag says: with three rows held, the new one gets index 3.
int ListSource::appendRow(const data::Record& r)
{
    rows_.append(r);
    return size() - 1;
}

bool ListSource::updateRow(int i, const data::Record& r)
{
    if (i < 0 || i >= size()) return false;
    rows_[i] = r;
    return true;
}

bool ListSource::setField(int i, const QString& field, const QVariant& value)
{
    if (i < 0 || i >= size()) return false;
    rows_[i].set(field, value);
    return true;
}

bool ListSource::removeRow(int i)
{
    if (i < 0 || i >= size()) return false;
    rows_.removeAt(i);
    return true;
}

// ---- RecordTableModel

RecordTableModel::RecordTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The source isn't owned and must stay alive while set; null shows an empty grid. The change sits
// inside the reset so that views drop their old indexes.
void RecordTableModel::setSource(RowSource* source)
{
    beginResetModel();
    source_ = source;
    endResetModel();
}

void RecordTableModel::setColumns(const QList<ColumnSpec>& columns)
{
    beginResetModel();
    columns_ = columns;
    // Header texts and the sorted mark are kept by column number, and would land on the wrong
    // columns of the new set.
    headerText_.clear();
    sortedColumn_ = -1;
    endResetModel();
}

// The source has already changed by now; the empty reset makes the views ask for everything again.
// They lose their selection and current cell with it.
void RecordTableModel::refresh()
{
    beginResetModel();
    endResetModel();
}

QString RecordTableModel::headerText(int column) const
{
    auto it = headerText_.find(column);
    return it != headerText_.end() ? it.value() : caption(column);
}

void RecordTableModel::showHeaderText(int column, const QString& text)
{
    headerText_[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

// Signals only if a text was really standing in for the caption.
void RecordTableModel::restoreCaption(int column)
{
    if (headerText_.remove(column)) emit headerDataChanged(Qt::Horizontal, column, column);
}

// A negative column takes the colours off again, since headersColoured() tests for zero and up.
void RecordTableModel::colourHeaders(int sorted)
{
    sortedColumn_ = sorted;
    if (!columns_.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// A computed text wins over the field, and an unknown field gives an empty string. Only `Auto`
// looks at the kind of the field; any other setting is taken as it stands.
QString RecordTableModel::displayText(const data::Record& r, const ColumnSpec& c)
{
    if (c.text) return c.text(r);
    const data::FieldDef* f = r.def() ? r.def()->field(c.field) : nullptr;
    if (!f) return {};
    ColumnSpec::Show show = c.show;
    if (show == ColumnSpec::Show::Auto) {
        switch (f->kind) {
            case data::FieldKind::Logical:
                show = ColumnSpec::Show::Check;
                break;
            case data::FieldKind::Date:
                show = ColumnSpec::Show::Date;
                break;
            case data::FieldKind::Number:
                show = ColumnSpec::Show::Number;
                break;
            default:
                show = ColumnSpec::Show::Text;
                break;
        }
    }
    switch (show) {
        // The box itself comes from the check state in data(), so there is no text beside it.
        case ColumnSpec::Show::Check:
            return {};
        case ColumnSpec::Show::Date: {
            const QDate d = r.date(c.field);
            return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
        }
        case ColumnSpec::Show::Number:
            return f->decimals > 0 ? r.fixed(c.field).toString() : QString::number(r.integer(c.field));
        case ColumnSpec::Show::Money:
            return r.fixed(c.field).toDisplay();
        default:
            return r.text(c.field);
    }
}

int RecordTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !source_ ? 0 : source_->size();
}

int RecordTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const
{
    // Checked against the source's present size, as it may have shrunk since the index was made:
    // with 5 rows left, row 5 gives nothing.
    if (!source_ || !index.isValid() || index.row() >= source_->size() || index.column() >= columns_.size()) return {};
    const data::Record& r = source_->row(index.row());
    const ColumnSpec& c = columns_[index.column()];
    const data::FieldDef* f = r.def() ? r.def()->field(c.field) : nullptr;
    // A column with computed text is never a check box, even over a logical field.
    const bool check = !c.text && f &&
                       (c.show == ColumnSpec::Show::Check ||
                        (c.show == ColumnSpec::Show::Auto && f->kind == data::FieldKind::Logical));
    switch (role) {
        case Qt::DisplayRole:
            return displayText(r, c);
        case Qt::EditRole:
            // Whole numbers go out as int, for which Qt's standard delegate opens a spin box.
            // Everything else is edited as the text shown.
            if (f && f->kind == data::FieldKind::Number && f->decimals == 0)
                return static_cast<int>(r.integer(c.field));
            return displayText(r, c);
        case Qt::CheckStateRole:
            if (check) return r.logical(c.field) ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::BackgroundRole:
            if (c.background) {
                const QColor colour = c.background(r);
                if (colour.isValid()) return QBrush(colour);
            }
            return {};
        case Qt::ToolTipRole: {
            // Without a fit test there are no tooltips, and a check box has no text to show in
            // one.
            if (check || !fits_) return {};
            const QString text = displayText(r, c);
            if (fits_(index.column(), text)) return {};
            return text;
        }
        case Qt::TextAlignmentRole:
            if (f && f->kind == data::FieldKind::Number && !c.text) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            if (check) return QVariant(Qt::AlignCenter);
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || section < 0 || section >= columns_.size()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return headerText(section);
        case Qt::BackgroundRole:
            // No answer leaves the header in its usual colours until a sorted column is set.
            if (!headersColoured()) return {};
            return QBrush(section == sortedColumn_ ? QColor(0, 0, 160) : QColor(182, 10, 35));
        case Qt::ForegroundRole:
            if (!headersColoured()) return {};
            return QBrush(Qt::white);
        default:
            return {};
    }
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // value() gives a default column, which isn't editable, when the index lies beyond the
    // columns.
    if (columns_.value(index.column()).editable) f |= Qt::ItemIsEditable;
    return f;
}

// Only passes the value on through the signal; true means it was handed over, not that it was
// written. The cell goes on showing what the source holds. Check state edits are turned down here,
// as only the edit role is taken.
bool RecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !columns_.value(index.column()).editable) return false;
    emit cellEdited(index.row(), columns_[index.column()].field, value);
    return true;
}

}  // namespace ui
