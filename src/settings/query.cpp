/*
 * Turns a query put together on a screen into one SELECT on a defined table, and keeps the
 * captions given to tables and fields. A query has its names checked against the table's
 * definition, its values converted to the form the column stores, and its conditions joined with
 * AND; the first part that does not fit ends it with a refusal. Captions are answered from a hash
 * in memory, which load fills from the table and each successful write updates. Until load has
 * run, names stand in for captions stored earlier.
 */
#include "settings/query.h"

#include <QDate>

#include "data/names.h"
#include "data/table.h"

namespace settings {

using data::FieldDef;
using data::FieldKind;

// ---- The query ----------------------------------------------------------------

QList<QueryOp> queryOps()
{
    return {QueryOp::Equals,         QueryOp::NotEqual,   QueryOp::Less,     QueryOp::LessOrEqual, QueryOp::Greater,
            QueryOp::GreaterOrEqual, QueryOp::BeginsWith, QueryOp::Contains, QueryOp::IsEmpty,     QueryOp::NotEmpty};
}

QString queryOpCaption(QueryOp op)
{
    switch (op) {
        case QueryOp::Equals:
            return QStringLiteral("equals");
        case QueryOp::NotEqual:
            return QStringLiteral("is not");
        case QueryOp::Less:
            return QStringLiteral("less than");
        case QueryOp::LessOrEqual:
            return QStringLiteral("at most");
        case QueryOp::Greater:
            return QStringLiteral("more than");
        case QueryOp::GreaterOrEqual:
            return QStringLiteral("at least");
        case QueryOp::BeginsWith:
            return QStringLiteral("begins with");
        case QueryOp::Contains:
            return QStringLiteral("contains");
        case QueryOp::IsEmpty:
            return QStringLiteral("is empty");
        case QueryOp::NotEmpty:
            return QStringLiteral("is not empty");
    }
    return {};
}

// The two emptiness tests compare with the column's own empty value, so runQuery ignores whatever
// was typed for them.
bool opTakesValue(QueryOp op)
{
    return op != QueryOp::IsEmpty && op != QueryOp::NotEmpty;
}

namespace {

// A field named here drops out of queryableFields, and with it out of the columns, conditions and
// sort field that runQuery accepts, since all three are checked against that list.
bool isSecret(const QString& table, const QString& field)
{
    return table == QLatin1String("sysinfo") && field == QLatin1String("ftppass");
}

bool isTextual(const FieldDef& f)
{
    return f.kind == FieldKind::Text || f.kind == FieldKind::Memo;
}

// Puts a backslash before each LIKE wildcard and before the backslash itself, so 50%_a becomes
// 50\%\_a. It works only together with the ESCAPE clause that runQuery adds.
QString likeLiteral(const QString& s)
{
    QString out;
    out.reserve(s.size() + 4);
    for (QChar c : s) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// The typed value in the field's stored form, or refused with why.
data::Result<QVariant> storedValue(const FieldDef& f, const QString& typed)
{
    const QString t = typed.trimmed();
    switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::Memo:
            // Takes the text as typed and not the trimmed t, so leading blanks count in the
            // comparison.
            return QVariant(data::rtrim(typed));
        case FieldKind::Number: {
            bool ok = false;
            // The column's decimals set the scale, and the whole number of units is what gets
            // bound: with two decimals, 12.5 becomes 1250.
            const data::Fixed x = data::Fixed::parse(t, f.decimals, &ok);
            if (!ok) {
                return data::Outcome::refused(QStringLiteral("\"%1\" is not a number.").arg(typed));
            }
            return QVariant(qint64(x.units()));
        }
        case FieldKind::Real: {
            bool ok = false;
            const double d = t.toDouble(&ok);
            if (!ok) {
                return data::Outcome::refused(QStringLiteral("\"%1\" is not a number.").arg(typed));
            }
            return QVariant(d);
        }
        case FieldKind::Date: {
            QDate d = QDate::fromString(t, QStringLiteral("MM/dd/yyyy"));
            if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("M/d/yyyy"));
            if (!d.isValid()) d = QDate::fromString(t, Qt::ISODate);
            if (!d.isValid()) {
                return data::Outcome::refused(QStringLiteral("\"%1\" is not a date (MM/DD/YYYY).").arg(typed));
            }
            // Each accepted notation ends up as ISO text: 3/5/2024 becomes 2024-03-05. In that
            // form alphabetical order is date order, which lets "less than" and "more than" work
            // on dates.
            return QVariant(d.toString(Qt::ISODate));
        }
        case FieldKind::Logical: {
            const QString u = t.toUpper();
            if (u == "T" || u == "Y" || u == "YES" || u == "TRUE" || u == "1" || u == ".T.") {
                return QVariant(1);
            }
            if (u == "F" || u == "N" || u == "NO" || u == "FALSE" || u == "0" || u == ".F.") {
                return QVariant(0);
            }
            return data::Outcome::refused(QStringLiteral("\"%1\" is not Yes or No.").arg(typed));
        }
    }
    return data::Outcome::refused({});
}

// What counts as empty depends on the kind: 0 for numbers, No for logicals, the empty text for the
// rest. "Is empty" on a number column therefore finds every 0. A NULL would match neither "=" nor
// "<>" in SQL.
QVariant emptyValue(const FieldDef& f)
{
    switch (f.kind) {
        case FieldKind::Number:
        case FieldKind::Logical:
            return qint64(0);
        case FieldKind::Real:
            return 0.0;
        default:
            return QString(QLatin1String(""));
    }
}

}  // namespace

QStringList queryableTables()
{
    QStringList names;
    for (const auto& t : data::allTables()) names << t.name;
    names.sort();
    return names;
}

// Keeps the definition's order, which is also the column order of a query that names no columns.
// An unknown table gives an empty list.
QStringList queryableFields(const QString& table)
{
    QStringList names;
    const data::TableDef* def = data::findTable(table);
    if (!def) return names;
    for (const auto& f : def->fields)
        if (!isSecret(table, f.name)) names << f.name;
    return names;
}

QueryResult runQuery(data::Database& db, const QuerySpec& query)
{
    QueryResult r;
    const data::TableDef* def = data::findTable(query.table);
    if (!def) {
        r.outcome = data::Outcome::refused(QStringLiteral("There is no table \"%1\".").arg(query.table));
        return r;
    }
    const QStringList offered = queryableFields(query.table);
    auto known = [&](const QString& field) { return offered.contains(field); };

    r.columns = query.columns.isEmpty() ? offered : query.columns;
    // The columns are checked and returned for the caller to show; select is not given them.
    for (const QString& c : r.columns) {
        if (!known(c)) {
            r.outcome =
                data::Outcome::refused(QStringLiteral("The table %1 has no column \"%2\".").arg(query.table, c));
            r.columns.clear();
            return r;
        }
    }

    // The two lists run in step: each "?" put into where needs its value added to binds in the
    // same order. A condition without a placeholder adds no value.
    QStringList where;
    QVariantList binds;
    for (const QueryCondition& c : query.conditions) {
        if (!known(c.field)) {
            r.outcome =
                data::Outcome::refused(QStringLiteral("The table %1 has no column \"%2\".").arg(query.table, c.field));
            r.columns.clear();
            return r;
        }
        // The dereference relies on the known() check above, as the offered names come from this
        // same definition.
        const FieldDef& f = *def->field(c.field);
        const QString col = data::quoteName(f.name);
        if (c.op == QueryOp::IsEmpty || c.op == QueryOp::NotEmpty) {
            where << col + (c.op == QueryOp::IsEmpty ? QStringLiteral(" = ?") : QStringLiteral(" <> ?"));
            binds << emptyValue(f);
            continue;
        }
        if (c.op == QueryOp::BeginsWith || c.op == QueryOp::Contains) {
            // Numbers are stored scaled, so a text match would compare the digits of 1250 and not
            // those of 12.50.
            if (!isTextual(f)) {
                r.outcome = data::Outcome::refused(
                    QStringLiteral("\"%1\" works on text columns only.").arg(queryOpCaption(c.op)));
                r.columns.clear();
                return r;
            }
            // An empty text would match every row; it matches none instead.
            if (c.value.isEmpty()) {
                where << QStringLiteral("0");
                // Since the conditions are joined with AND, the constant 0 empties the whole
                // result, whatever the other conditions say.
                continue;
            }
            const QString lit = likeLiteral(c.value);
            where << col + QStringLiteral(" LIKE ? ESCAPE '\\'");
            // For the text 50%, "begins with" binds 50\%% and "contains" binds %50\%%; only the
            // unescaped signs act as wildcards.
            binds << (c.op == QueryOp::BeginsWith ? lit + QLatin1Char('%') : QLatin1Char('%') + lit + QLatin1Char('%'));
            continue;
        }
        const data::Result<QVariant> stored = storedValue(f, c.value);
        const QVariant& v = stored.value;
        if (!stored) {
            r.outcome = stored.outcome;
            r.columns.clear();
            return r;
        }
        QString sqlOp;
        switch (c.op) {
            case QueryOp::Equals:
                sqlOp = QStringLiteral(" = ?");
                break;
            case QueryOp::NotEqual:
                sqlOp = QStringLiteral(" <> ?");
                break;
            case QueryOp::Less:
                sqlOp = QStringLiteral(" < ?");
                break;
            case QueryOp::LessOrEqual:
                sqlOp = QStringLiteral(" <= ?");
                break;
            case QueryOp::Greater:
                sqlOp = QStringLiteral(" > ?");
                break;
            case QueryOp::GreaterOrEqual:
                sqlOp = QStringLiteral(" >= ?");
                break;
            // The other four operators have left this pass of the loop above, so sqlOp is set for
            // the six that get here.
            default:
                break;
        }
        where << col + sqlOp;
        binds << v;
    }

    QString orderBy;
    if (!query.orderField.isEmpty()) {
        if (!known(query.orderField)) {
            r.outcome = data::Outcome::refused(
                QStringLiteral("The table %1 has no column \"%2\".").arg(query.table, query.orderField));
            r.columns.clear();
            return r;
        }
        // The id settles ties, so rows with equal values come in a repeatable order. It turns
        // around with the field, which makes the descending list the exact reverse of the
        // ascending one.
        orderBy = data::quoteName(query.orderField) +
                  (query.descending ? QStringLiteral(" DESC, id DESC") : QStringLiteral(", id"));
    } else {
        // Without a sort field, descending has no effect.
        orderBy = QStringLiteral("id");
    }

    data::Table t(db, *def);
    db.clearError();
    r.rows = t.select(where.join(QStringLiteral(" AND ")), binds, orderBy);
    if (db.lastError()) {
        r.outcome = data::Outcome::fromError(db.lastError());
        r.rows.clear();
    }
    return r;
}

// ---- The dictionary ------------------------------------------------------------

bool Dictionary::load()
{
    // Emptied before reading, so captions of deleted rows do not linger. If the read fails, names
    // without an entry read as themselves.
    captions_.clear();
    db_.clearError();
    data::Table t(db_, tbl::aadict);
    for (const data::Record& r : t.select())
        captions_.insert(key(r.text(fields::aadict::tblname).trimmed(), r.text(fields::aadict::fldname).trimmed()),
                         r.text(fields::aadict::caption));
    return !db_.lastError();
}

// A table's own caption sits under an empty field name: the key for rider is "rider.", which no
// field's key can equal. A missing key gives an empty text.
QString Dictionary::stored(const QString& table, const QString& field) const
{
    return captions_.value(key(table, field));
}

// Trimming makes a caption of blanks count as none.
QString Dictionary::tableCaption(const QString& table) const
{
    const QString c = stored(table).trimmed();
    return c.isEmpty() ? table : c;
}

QString Dictionary::fieldCaption(const QString& table, const QString& field) const
{
    const QString c = stored(table, field).trimmed();
    return c.isEmpty() ? field : c;
}

bool Dictionary::setTableCaption(const QString& table, const QString& caption)
{
    return write(table, {}, caption);
}

bool Dictionary::setFieldCaption(const QString& table, const QString& field, const QString& caption)
{
    // An empty field name is the table's own entry, so letting it through would overwrite the
    // table's caption.
    if (field.isEmpty()) return false;
    return write(table, field, caption);
}

bool Dictionary::write(const QString& table, const QString& field, const QString& caption)
{
    const data::TableDef* def = data::findTable(table);
    if (!def || (!field.isEmpty() && !def->field(field))) return false;
    data::Table t(db_, tbl::aadict);
    db_.clearError();
    std::optional<data::Record> row = t.first(QStringLiteral("tblname = ? AND fldname = ?"), {table, field});
    // first comes back empty both when there is no row and when the read fails. Without this check
    // a failed read would go on to insert a second row for the same name.
    if (db_.lastError()) return false;
    bool ok = true;
    if (row) {
        row->setText(fields::aadict::caption, caption);
        ok = t.updateFields(row->id(), {fields::aadict::caption}, *row);
    } else {
        data::Record r = t.blank();
        r.setText(fields::aadict::tblname, table);
        r.setText(fields::aadict::fldname, field);
        r.setText(fields::aadict::caption, caption);
        ok = t.insert(r);
    }
    // The hash changes only after the table did. It takes the caption without trailing blanks and
    // cut to 40 characters, so one of 45 characters reads as its first 40 at once.
    if (ok) captions_.insert(key(table, field), data::rtrim(caption).left(40));
    return ok;
}

}  // namespace settings
