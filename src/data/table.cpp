/*
 * Builds SQL from a table definition and converts rows to Record objects and back. Reads run
 * through select() or first(), and fromQuery() relies on the column order that columnList()
 * produces. Field values on their way in pass Record::normalise(), refusedValue() and bindValue(),
 * in that order. Failures return false, an empty result or -1, and callers look to the shared
 * Database for the error. The checks against other stations' changes rest on stateOf() and hold
 * only if the write follows in the same transaction. Type-ahead keys are built twice, in C++ and
 * in SQL, and the two forms must stay in step.
 */
#include "data/table.h"

#include <algorithm>
#include <stdexcept>

#include "data/textclean.h"

namespace data {

Table::Table(Database& db, const QString& name) : db_(db), def_(findTable(name))
{
    // The other methods dereference def_ without a test, so a name with no definition has to stop
    // here.
    if (!def_) throw std::invalid_argument(("unknown table " + name).toStdString());
}

// Gives a value the one form used both for binding and for comparing. Because stateOf() and seek()
// compare these results, a null text equals an empty one and a logical compares as 0 or 1.
QVariant bindValue(const FieldDef& f, const QVariant& stored)
{
    switch (f.kind) {
        case FieldKind::Logical:
            return stored.toBool() ? 1 : 0;
        case FieldKind::Number:
            return stored.toLongLong();
        case FieldKind::Real:
            return stored.toDouble();
        default: {
            // A null QString binds as SQL NULL; columns are NOT NULL text.
            const QString s = stored.toString();
            return s.isNull() ? QString(QLatin1String("")) : s;
        }
    }
}

QString controlCharacterRefusal(const FieldDef& f, const QVariant& value)
{
    if (f.kind != FieldKind::Text && f.kind != FieldKind::Memo) return {};
    const bool memo = f.kind == FieldKind::Memo;
    if (!hasControlCharacter(value.toString(), memo)) return {};
    return memo ? QStringLiteral(
                      "The field %1 cannot hold control characters other than line breaks and tabs. "
                      "Nothing was stored.")
                      .arg(f.name)
                : QStringLiteral(
                      "The field %1 cannot hold line breaks, tabs or other control characters. "
                      "Nothing was stored.")
                      .arg(f.name);
}

// Stops at the first refused field in definition order. When nothing is refused, or the record has
// no definition, `field` is left untouched.
QString controlCharacterRefusal(const Record& r, QString* field)
{
    if (r.isNull()) return {};
    for (int i = 0; i < r.def()->fields.size(); ++i) {
        const QString why = controlCharacterRefusal(r.def()->fields[i], r.raw(i));
        if (why.isEmpty()) continue;
        if (field) *field = r.def()->fields[i].name;
        return why;
    }
    return {};
}

// The order here is a contract with fromQuery(): id first, then the fields as the definition lists
// them.
QString Table::columnList() const
{
    QStringList c{QStringLiteral("id")};
    for (const auto& f : def_->fields) c << quoteName(f.name);
    return c.join(", ");
}

Record Table::fromQuery(const QSqlQuery& q) const
{
    Record r(def_);
    r.setId(q.value(0).toLongLong());
    for (int i = 0; i < def_->fields.size(); ++i) {
        const FieldDef& f = def_->fields[i];
        // Column 0 is the id, so field i sits in column i + 1.
        const QVariant v = q.value(i + 1);
        switch (f.kind) {
            case FieldKind::Number:
                r.setRaw(i, v.toLongLong());
                break;
            case FieldKind::Logical:
                r.setRaw(i, v.toLongLong() != 0);
                break;
            case FieldKind::Real:
                r.setRaw(i, v.toDouble());
                break;
            default:
                r.setRaw(i, v.isNull() ? QString() : v.toString());
                break;
        }
    }
    return r;
}

// A failed query and a query without matches both return an empty list; only the database's error
// state tells them apart.
QList<Record> Table::select(const QString& where, const QVariantList& binds, const QString& orderBy)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columnList(), quoteName(def_->name));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY ") + (orderBy.isEmpty() ? QStringLiteral("id") : orderBy);
    bool ok = false;
    QSqlQuery q = db_.query(sql, binds, &ok);
    QList<Record> out;
    if (!ok) return out;
    while (q.next()) out.append(fromQuery(q));
    return out;
}

// Empty means either no row or a failed query. A caller that must know which clears the error
// beforehand and reads it afterwards, as stateOf() does.
std::optional<Record> Table::first(const QString& where, const QVariantList& binds, const QString& orderBy)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columnList(), quoteName(def_->name));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY ") + (orderBy.isEmpty() ? QStringLiteral("id") : orderBy) +
           QStringLiteral(" LIMIT 1");
    bool ok = false;
    QSqlQuery q = db_.query(sql, binds, &ok);
    if (ok && q.next()) return fromQuery(q);
    return std::nullopt;
}

std::optional<Record> Table::byId(qint64 id)
{
    return first(QStringLiteral("id=?"), {id});
}

int Table::count(const QString& where, const QVariantList& binds)
{
    QString sql = QStringLiteral("SELECT count(*) FROM %1").arg(quoteName(def_->name));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    bool ok = false;
    QSqlQuery q = db_.query(sql, binds, &ok);
    // A failed count gives -1, so 0 always means that no row matched.
    return ok && q.next() ? q.value(0).toInt() : -1;
}

// A tag with parts a (descending) and b yields a DESC, b, id. The closing id makes the order
// total, so rows with equal keys come back in the same order each time and first() has one
// definite answer.
QString Table::orderBy(const QString& tagName) const
{
    const IndexTag* t = def_->tag(tagName);
    if (!t) throw std::invalid_argument(("unknown tag " + tagName + " of " + def_->name).toStdString());
    QStringList parts;
    for (const auto& p : t->parts) parts << quoteName(p.column) + (p.descending ? QStringLiteral(" DESC") : QString());
    parts << QStringLiteral("id");
    return parts.join(", ");
}

QList<Record> Table::ordered(const QString& tagName, const QString& where, const QVariantList& binds)
{
    return select(where, binds, orderBy(tagName));
}

bool Table::refusedValue(const FieldDef& f, const QVariant& value)
{
    // Work tables are rebuilt from rows already held, never typed.
    if (def_->kind == TableKind::Work) return false;
    const QString why = controlCharacterRefusal(f, value);
    if (why.isEmpty()) return false;
    db_.setError({DbError::Refused, why, def_->name});
    return true;
}

// The id is not among the columns: the database assigns it, and `r` receives it only after
// success. One refused value ends the insert before any SQL runs.
bool Table::insert(Record& r)
{
    QStringList cols, marks;
    QVariantList binds;
    for (int i = 0; i < def_->fields.size(); ++i) {
        const QVariant value = Record::normalise(def_->fields[i], r.raw(i));
        if (refusedValue(def_->fields[i], value)) return false;
        cols << quoteName(def_->fields[i].name);
        marks << QStringLiteral("?");
        binds << bindValue(def_->fields[i], value);
    }
    bool ok = false;
    QSqlQuery q = db_.query(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteName(def_->name), cols.join(", "), marks.join(", ")),
        binds, &ok);
    if (!ok) return false;
    r.setId(q.lastInsertId().toLongLong());
    return true;
}

// Writes every field, changed or not, without comparing the row to what was read. Values another
// station stored meanwhile are overwritten; updateChangedFields() is the form that keeps them.
bool Table::update(const Record& r)
{
    return updateFields(r.id(), def_->fieldNames(), r);
}

bool Table::updateFields(qint64 id, const QStringList& fields, const Record& values)
{
    // Success here says nothing about the row, which is not looked up and may be gone.
    if (fields.isEmpty()) return true;
    QStringList sets;
    QVariantList binds;
    for (const auto& name : fields) {
        const int i = def_->fieldIndex(name);
        if (i < 0) throw std::invalid_argument(("unknown field " + name).toStdString());
        // The value is fetched by its position in this table's definition, so `values` must have
        // the same field order.
        const QVariant value = Record::normalise(def_->fields[i], values.raw(i));
        if (refusedValue(def_->fields[i], value)) return false;
        sets << quoteName(name) + QStringLiteral("=?");
        binds << bindValue(def_->fields[i], value);
    }
    // The id is bound last because its placeholder follows those of the SET list.
    binds << id;
    return writeById(QStringLiteral("UPDATE %1 SET %2 WHERE id=?").arg(quoteName(def_->name), sets.join(", ")), binds);
}

bool Table::remove(qint64 id)
{
    return writeById(QStringLiteral("DELETE FROM %1 WHERE id=?").arg(quoteName(def_->name)), {id});
}

bool Table::writeById(const QString& sql, const QVariantList& binds)
{
    bool ok = false;
    QSqlQuery q = db_.query(sql, binds, &ok);
    if (!ok) return false;
    // Read before finish(), since an inactive query reports -1 and a missing row would then pass
    // as written. SQLite counts matched rows even when the new values equal the old, so 0 means
    // that no row has this id.
    const int rows = q.numRowsAffected();
    q.finish();
    if (rows == 0) {
        // Ids are never reused, so a row not found was deleted since it was read.
        db_.setError({DbError::Stale, deletedElsewhereMessage(), def_->name});
        return false;
    }
    return true;
}

RowState Table::stateOf(const Record& asRead, const QStringList& mayDiffer)
{
    // An error left by an earlier call would otherwise be taken for a failed read below and turn
    // the answer into Unknown.
    db_.clearError();
    const std::optional<Record> now = byId(asRead.id());
    if (db_.lastError()) return RowState::Unknown;
    if (!now) {
        db_.setError({DbError::Stale, deletedElsewhereMessage(), def_->name});
        return RowState::Deleted;
    }
    for (int i = 0; i < def_->fields.size(); ++i) {
        const FieldDef& f = def_->fields[i];
        if (mayDiffer.contains(f.name)) continue;
        // Both sides go through the same normalising and binding steps, so a mere difference in
        // representation, such as null against empty text, does not count as a change.
        if (bindValue(f, Record::normalise(f, now->raw(i))) != bindValue(f, Record::normalise(f, asRead.raw(i)))) {
            db_.setError({DbError::Stale, changedElsewhereMessage(), def_->name});
            return RowState::Changed;
        }
    }
    return RowState::Same;
}

bool Table::updateFieldsIfUnchanged(const Record& asRead, const QStringList& fields, const Record& values)
{
    // The comparison and the write share one transaction, so no other station's write can fall
    // between them. Each early return leaves it uncommitted.
    Transaction tx(db_);
    if (!tx.ok()) return false;
    if (stateOf(asRead) != RowState::Same) return false;
    return updateFields(asRead.id(), fields, values) && tx.commit();
}

// Sorts fields by three values: as read, wanted, and stored now. Read 5, wanted 7, stored 5:
// written. Stored already 7: skipped. Stored 6: it goes on the write list, and stateOf() then
// refuses because 6 is not 5. Read 5, wanted 5, stored 6: not written, so the other station's 6
// stays. It opens no transaction itself although it reads the row twice before writing.
bool Table::updateChangedFields(const Record& asRead, const Record& values, const QStringList& counted)
{
    db_.clearError();
    const std::optional<Record> now = byId(asRead.id());
    if (db_.lastError()) return false;
    if (!now) {
        db_.setError({DbError::Stale, deletedElsewhereMessage(), def_->name});
        return false;
    }
    QStringList write, others;
    for (int i = 0; i < def_->fields.size(); ++i) {
        const FieldDef& f = def_->fields[i];
        const QVariant mine = bindValue(f, Record::normalise(f, values.raw(i)));
        const bool same = mine == bindValue(f, Record::normalise(f, asRead.raw(i))) ||
                          mine == bindValue(f, Record::normalise(f, now->raw(i)));
        if (same && !counted.contains(f.name))
            others << f.name;
        else
            write << f.name;
    }
    // The deletion check has already run, so a row that is gone fails even when there is nothing
    // to write.
    if (write.isEmpty()) return true;
    // Only the fields to write must be as they were read.
    if (stateOf(asRead, others) != RowState::Same) return false;
    return updateFields(asRead.id(), write, values);
}

bool Table::removeIfUnchanged(const Record& asRead)
{
    Transaction tx(db_);
    if (!tx.ok()) return false;
    if (stateOf(asRead) != RowState::Same) return false;
    return remove(asRead.id()) && tx.commit();
}

// `where` must not be empty, or the statement is malformed. Unlike remove(), it does not treat
// zero matching rows as Stale.
bool Table::removeWhere(const QString& where, const QVariantList& binds)
{
    return db_.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoteName(def_->name), where), binds);
}

bool Table::zap()
{
    return db_.exec(QStringLiteral("DELETE FROM %1").arg(quoteName(def_->name)));
}

// Finds the first row at or after the key, then checks whether it is an exact match. A key shorter
// than the tag compares only its leading parts, and surplus key values are ignored. With an empty
// key there is no condition: the tag's first row is returned and counts as found.
SeekResult Table::seek(const QString& tagName, const QVariantList& key)
{
    const IndexTag* t = def_->tag(tagName);
    if (!t) throw std::invalid_argument(("unknown tag " + tagName).toStdString());
    const int n = std::min<int>(static_cast<int>(key.size()), static_cast<int>(t->parts.size()));
    // Lexicographic "key >= given" in the tag's direction, part by part.
    QStringList ors;
    QVariantList binds;
    // For an ascending tag (a, b) and key (5, 7) the passes give a>5, then a=5 AND b>7, and
    // finally a=5 AND b=7. Joined by OR they mean "at or after the key". The last pass, i == n,
    // supplies the equal case.
    for (int i = 0; i <= n; ++i) {
        QStringList ands;
        QVariantList b;
        for (int j = 0; j < i && j < n; ++j) {
            ands << quoteName(t->parts[j].column) + QStringLiteral("=?");
            b << key[j];
        }
        if (i < n) {
            ands << quoteName(t->parts[i].column) +
                        (t->parts[i].descending ? QStringLiteral("<?") : QStringLiteral(">?"));
            b << key[i];
        }
        if (ands.isEmpty()) continue;
        ors << QStringLiteral("(") + ands.join(QStringLiteral(" AND ")) + QStringLiteral(")");
        // Appended per group, in step with `ors`, so values meet their placeholders from left to
        // right.
        binds += b;
    }
    SeekResult r;
    r.record = first(ors.isEmpty() ? QString() : ors.join(QStringLiteral(" OR ")), binds, orderBy(tagName));
    if (r.record) {
        r.found = true;
        for (int j = 0; j < n; ++j) {
            const FieldDef* f = def_->field(t->parts[j].column);
            if (bindValue(*f, r.record->raw(t->parts[j].column)) != bindValue(*f, Record::normalise(*f, key[j]))) {
                r.found = false;
                break;
            }
        }
    }
    return r;
}

bool Table::replaceAll(const QList<Record>& rows)
{
    Transaction tx(db_);
    if (!tx.ok() || !zap()) return false;
    for (const Record& src : rows) {
        // A fresh record of this table's definition receives the fields, so the source row's id
        // and field order play no part.
        Record r = blank();
        r.copyFieldsFrom(src);
        if (!insert(r)) return false;
    }
    return tx.commit();
}

// ---- keys as the type-ahead compares them

namespace {

// Drops the decimals of a number stored in its smallest units: 1250 with two decimals gives 12.
// Division truncates towards zero, as SQLite's integer division in numberSql() does.
qint64 wholePart(const FieldDef& f, qint64 units)
{
    qint64 v = units;
    for (int i = 0; i < f.decimals; ++i) v /= 10;
    return v;
}

// Width 6 with 2 decimals leaves 4 places; at least one place remains whatever the definition
// says.
int wholeWidth(const FieldDef& f)
{
    return std::max(1, f.width - f.decimals);
}

bool isNumeric(const FieldDef& f)
{
    return f.kind == FieldKind::Number || f.kind == FieldKind::Logical;
}

bool allDigits(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// A one-column numeric tag is matched on the number's digits; every other key
// is the fixed-width text of its pieces.
const FieldDef* numericKeyField(const TableDef& def, const IndexTag& tag)
{
    if (tag.parts.size() != 1) return nullptr;
    const FieldDef* f = def.field(tag.parts.front().column);
    return f && isNumeric(*f) ? f : nullptr;
}

qint64 numberOf(const Record& r, const FieldDef& f)
{
    return f.kind == FieldKind::Logical ? (r.logical(f.name) ? 1 : 0) : wholePart(f, r.integer(f.name));
}

// Pads numbers on the left and texts on the right so that pieces keep their columns. A number 12
// of whole width 4 followed by the text AB of width 5 gives "  12AB   ". Memos and fields without
// a width are added unpadded.
QString keyText(const Record& r, const IndexTag& tag)
{
    QString key;
    for (const auto& p : tag.parts) {
        const FieldDef* f = r.def()->field(p.column);
        // keySql() skips a part without a field too, which keeps both keys alike.
        if (!f) continue;
        if (isNumeric(*f))
            key += QString::number(numberOf(r, *f)).rightJustified(wholeWidth(*f), QLatin1Char(' '));
        else if (f->kind == FieldKind::Memo || f->width <= 0)
            key += r.text(f->name);
        else
            key += r.text(f->name).leftJustified(f->width, QLatin1Char(' '));
    }
    return key;
}

QString divisor(const FieldDef& f)
{
    QString d = QStringLiteral("1");
    for (int i = 0; i < f.decimals; ++i) d += QLatin1Char('0');
    return d;
}

// The divisor is written without a decimal point, so an integer column is divided as an integer:
// 1250 / 100 becomes the text 12, matching numberOf().
QString numberSql(const FieldDef& f)
{
    const QString col = quoteName(f.name);
    if (f.kind == FieldKind::Logical || f.decimals == 0) return QStringLiteral("CAST(%1 AS TEXT)").arg(col);
    return QStringLiteral("CAST(%1 / %2 AS TEXT)").arg(col, divisor(f));
}

// The same key as keyText(), as an SQL expression. Everything in it comes from
// the table definition; typed text is only ever bound.
QString keySql(const TableDef& def, const IndexTag& tag)
{
    QStringList pieces;
    for (const auto& p : tag.parts) {
        const FieldDef* f = def.field(p.column);
        if (!f) continue;
        if (isNumeric(*f)) {
            const int w = wholeWidth(*f);
            // Puts w blanks in front and keeps the last w characters: for w = 4, the number 12
            // becomes "  12".
            pieces << QStringLiteral("substr('%1' || %2, -%3, %3)")
                          .arg(QString(w, QLatin1Char(' ')), numberSql(*f))
                          .arg(w);
        } else if (f->kind == FieldKind::Memo || f->width <= 0) {
            pieces << quoteName(f->name);
        } else {
            // Adds a full width of blanks and cuts back to the width, which pads shorter texts on
            // the right.
            pieces << QStringLiteral("substr(%1 || '%2', 1, %3)")
                          .arg(quoteName(f->name), QString(f->width, QLatin1Char(' ')))
                          .arg(f->width);
        }
    }
    return pieces.isEmpty() ? QStringLiteral("''") : pieces.join(QStringLiteral(" || "));
}

}  // namespace

bool keyBeginsWith(const Record& r, const IndexTag& tag, const QString& text)
{
    if (r.isNull()) return false;
    if (const FieldDef* f = numericKeyField(*r.def(), tag))
        return allDigits(text) && QString::number(numberOf(r, *f)).startsWith(text);
    return keyText(r, tag).startsWith(text);
}

std::optional<Record> Table::seekPrefix(const QString& tag, const QString& text, const QString& where,
                                        const QVariantList& binds)
{
    const IndexTag* t = def_->tag(tag);
    if (!t) return std::nullopt;
    QString expr;
    if (const FieldDef* f = numericKeyField(*def_, *t)) {
        // Same rule as keyBeginsWith(): a non-digit can match no numeric key, so no query is run.
        if (!allDigits(text)) return std::nullopt;
        expr = numberSql(*f);
    } else {
        expr = keySql(*def_, *t);
    }
    // The parentheses keep an OR inside `where` from escaping the prefix condition.
    QString w = where.isEmpty() ? QString() : QStringLiteral("(") + where + QStringLiteral(") AND ");
    // Comparing a substring keeps the match case-sensitive and treats a typed % or _ as an
    // ordinary character, which LIKE would not.
    w += QStringLiteral("substr(%1, 1, length(?)) = ?").arg(expr);
    QVariantList b = binds;
    // Bound twice, once for the length and once for the comparison, and after the caller's values
    // because `where` comes first in the statement.
    b << text << text;
    return first(w, b, orderBy(tag));
}

}  // namespace data
