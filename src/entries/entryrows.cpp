/*
 * Holds a list of scores rows in memory and writes edits to them back to the database. Filter,
 * bound and order are plain state that reload turns into one query. Changing the filter or the
 * bound reads nothing, so the caller reloads afterwards, whereas setOrder reloads by itself. A
 * write is followed by a reload that may reorder or drop rows, so an index must not be carried
 * across one.
 */
#include "entries/entryrows.h"

#include <utility>

#include "data/names.h"

namespace entries {

bool isResultField(const QString& f)
{
    return f.startsWith(QLatin1String("tyme")) || f.startsWith(QLatin1String("score"));
}

// Splits at the first point, so a second one lands in the fraction and is refused as a non-digit;
// a minus sign is refused too. With two decimals "12.34" and ".5" pass, while "1234", "1.234" and
// a lone "." do not.
bool fitsResultMask(const data::FieldDef& f, const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty()) return true;
    const int point = static_cast<int>(t.indexOf(QLatin1Char('.')));
    const QString whole = point < 0 ? t : t.left(point);
    const QString frac = point < 0 ? QString() : t.mid(point + 1);
    auto digits = [](const QString& s) {
        for (QChar c : s)
            if (!c.isDigit()) return false;
        return true;
    };
    // both masks hold three places before the point: "999.999" and "999.9"
    return digits(whole) && digits(frac) && whole.size() <= 3 && frac.size() <= f.decimals &&
           !(whole.isEmpty() && frac.isEmpty());
}

EntryRows::EntryRows(data::Database& db) : table_(db, tbl::scores)
{
    order_ = fields::scores::rider;
    reload();
}

bool EntryRows::reload()
{
    QStringList where;
    QVariantList binds;
    if (filterRodeo_) {
        where << QStringLiteral("rodnum=?");
        binds << filterRodeo_;
    }
    if (bounded_) {
        where << QStringLiteral("rodnum=? AND trim(event)=? AND trim(perfname)=?");
        binds << boundRodeo_ << boundEvent_ << boundPerf_;
    }
    QString order = order_.isEmpty() ? QStringLiteral("id") : table_.orderBy(order_);
    // The position field takes the place of the index order. For positions 0, 2, 1 the first term
    // gives 1, 0, 0, so the rows come out as 1, 2, 0.
    if (bounded_ && !posField_.isEmpty())
        order = QStringLiteral("%1=0, %1, id").arg(data::quoteName(posField_));  // undrawn entries after the drawn ones
    table_.db().clearError();
    // Read into a local list first, so a failed query leaves the previous rows in place.
    QList<data::Record> rows = table_.select(where.join(QStringLiteral(" AND ")), binds, order);
    if (table_.db().lastError()) {
        error_ = table_.db().lastError().userMessage();
        return false;
    }
    rows_ = std::move(rows);
    return true;
}

bool EntryRows::setOrder(const QString& tag)
{
    if (!tag.isEmpty() && !table_.def().tag(tag)) return false;
    order_ = tag;
    // Without this the draw order would still win over the chosen tag in reload while bounded.
    posField_.clear();
    return reload();
}

void EntryRows::setBound(qint64 rodnum, const QString& event, const QString& perfname, const QString& orderTag,
                         const QString& posField)
{
    bounded_ = true;
    boundRodeo_ = rodnum;
    boundEvent_ = event.trimmed();
    boundPerf_ = perfname.trimmed();
    if (!orderTag.isEmpty()) {
        order_ = orderTag;  // stays when the bound is lifted
        posField_ = posField;
    }
}

int EntryRows::appendRow(const data::Record& r)
{
    data::Record rec = r;
    if (!table_.insert(rec)) return -1;
    reload();
    return indexOfId(rec.id());
}

bool EntryRows::updateRow(int i, const data::Record& r)
{
    if (i < 0 || i >= size()) return false;
    data::Record rec = r;
    rec.setId(rows_[i].id());
    const bool ok = table_.updateChangedFields(rows_[i], rec);
    // Taken before reload, which clears the database's error.
    if (!ok) error_ = table_.db().lastError().userMessage();
    reload();
    return ok;
}

bool EntryRows::setField(int i, const QString& field, const QVariant& value)
{
    refused_ = false;
    error_.clear();
    if (i < 0 || i >= size()) return false;
    const data::FieldDef* f = table_.def().field(field);
    if (isResultField(field) && !fitsResultMask(*f, value.toString())) {
        refused_ = true;
        return false;
    }
    data::Record rec = rows_[i];
    rec.set(field, value.toString().trimmed().isEmpty() ? QVariant(QStringLiteral("0")) : value);
    const bool ok = table_.updateFields(rec.id(), {field}, rec);
    if (!ok) error_ = table_.db().lastError().userMessage();
    reload();
    return ok;
}

bool EntryRows::removeRow(int i)
{
    if (i < 0 || i >= size()) return false;
    const bool ok = table_.remove(rows_[i].id());
    reload();
    return ok;
}

}  // namespace entries
