/*
 * Holds one row as a list of variants in the order of its table definition's fields, and brings
 * values into their stored form. The constructor fills the list with blanks, and access by name
 * finds the position through index(), which throws on an unknown field. set, setText and copying
 * pass values through normalise, while the typed setters convert or store directly. The text
 * helpers at the top do the trimming and comparing, and normalise uses them for text fields.
 */
#include "data/record.h"

#include <stdexcept>

namespace data {

QString rtrim(const QString& s)
{
    int n = static_cast<int>(s.size());
    while (n > 0 && s.at(n - 1).isSpace()) --n;
    return s.left(n);
}

QString cutToWidth(const QString& s, int width)
{
    QString r = rtrim(s);
    // The cut can end on a blank, so the end is trimmed again: "AB CD" at width 3 becomes "AB "
    // and then "AB". A width of zero or less means no limit.
    if (width > 0 && r.size() > width) r = rtrim(r.left(width));
    return r;
}

bool trimmedEqual(const QString& a, const QString& b)
{
    return a.trimmed() == b.trimmed();
}

bool prefixMatch(const QString& text, const QString& prefix)
{
    const QString p = rtrim(prefix);
    // Every text starts with an empty string, so a prefix that is empty or all blanks is turned
    // away first.
    if (p.isEmpty()) return false;
    return text.startsWith(p);
}

QString gcname(const QString& s)
{
    QString r = s;
    for (auto& c : r)
        if (c == QLatin1Char(' ')) c = QLatin1Char('_');
    return r;
}

Record::Record(const TableDef* def) : def_(def)
{
    values_.reserve(def->fields.size());
    // The value at position i belongs to field i of the definition; all later access relies on
    // this. The definition is kept by pointer, so it must be non-null here and outlive the record.
    for (const auto& f : def->fields) values_.append(blank(f));
}

QVariant Record::blank(const FieldDef& f)
{
    switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::Memo:
        case FieldKind::Date:
            return QString();
        case FieldKind::Number:
            return qint64(0);
        case FieldKind::Real:
            return 0.0;
        case FieldKind::Logical:
            return false;
    }
    return {};
}

QVariant Record::normalise(const FieldDef& f, const QVariant& v)
{
    switch (f.kind) {
        case FieldKind::Text:
            return cutToWidth(v.toString(), f.width);
        case FieldKind::Memo:
            // Memo text keeps its trailing blanks and has no width limit, unlike Text.
            return v.isNull() ? QString() : v.toString();
        case FieldKind::Date: {
            if (v.typeId() == QMetaType::QDate) {
                const QDate d = v.toDate();
                return d.isValid() ? d.toString(Qt::ISODate) : QString();
            }
            const QString s = v.toString().trimmed();
            if (s.isEmpty()) return QString();
            QDate d = QDate::fromString(s, Qt::ISODate);
            // "03/04/2027" is no ISO date, so it is read month first and stored as 2027-03-04.
            // Text that fits neither form becomes a blank date, without an exception.
            if (!d.isValid()) d = QDate::fromString(s, QStringLiteral("MM/dd/yyyy"));
            return d.isValid() ? d.toString(Qt::ISODate) : QString();
        }
        case FieldKind::Number: {
            if (v.canConvert<Fixed>() && v.typeId() == qMetaTypeId<Fixed>())
                return qint64(v.value<Fixed>().rounded(f.decimals).units());
            if (v.typeId() == QMetaType::QString) {
                const QString text = v.toString().trimmed();
                // Blank text counts as zero; other text must parse as a number or the call throws.
                if (text.isEmpty()) return qint64(0);
                bool ok = false;
                const Fixed x = Fixed::parse(text, f.decimals, &ok);
                if (!ok) throw std::invalid_argument(("not a number for " + f.name + ": " + text).toStdString());
                return qint64(x.units());
            }
            if (v.typeId() == QMetaType::Bool) return qint64(v.toBool() ? 1 : 0);
            if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
                // A number field never takes a binary fraction: it would round money on the way in.
                throw std::invalid_argument(("a floating value given to the number field " + f.name).toStdString());
            if (!v.isValid()) return qint64(0);
            bool ok = false;
            // An integer is taken as units already, not as a whole amount: in a field of two
            // decimals the integer 1250 means 12.50, while the text "1250" is stored as 125000.
            const qint64 n = v.toLongLong(&ok);
            if (!ok) throw std::invalid_argument(("not a number for " + f.name).toStdString());
            return n;
        }
        case FieldKind::Real:
            return v.toDouble();
        case FieldKind::Logical: {
            if (v.typeId() == QMetaType::QString) {
                // Case and outer blanks do not matter; text outside this list, blank text
                // included, is false.
                const QString s = v.toString().trimmed().toUpper();
                return s == "1" || s == "T" || s == "TRUE" || s == "Y" || s == ".T.";
            }
            return v.toBool();
        }
    }
    return v;
}

int Record::index(const QString& field) const
{
    // A record without a definition knows no field, so it throws here as well and values_ is never
    // reached with a bad position.
    const int i = def_ ? def_->fieldIndex(field) : -1;
    if (i < 0)
        throw std::invalid_argument(
            ("unknown field " + field + " in " + (def_ ? def_->name : QString("<none>"))).toStdString());
    return i;
}

QString Record::text(const QString& field) const
{
    return values_[index(field)].toString();
}
qint64 Record::integer(const QString& field) const
{
    return values_[index(field)].toLongLong();
}
Fixed Record::fixed(const QString& field) const
{
    const int i = index(field);
    // The stored units get their scale back from the field: 1250 with two decimals is 12.50.
    return Fixed(values_[i].toLongLong(), def_->fields[i].decimals);
}
bool Record::logical(const QString& field) const
{
    return values_[index(field)].toBool();
}
QDate Record::date(const QString& field) const
{
    // A blank date gives an invalid QDate, so callers test isValid().
    return QDate::fromString(values_[index(field)].toString(), Qt::ISODate);
}
double Record::realValue(const QString& field) const
{
    return values_[index(field)].toDouble();
}
QVariant Record::raw(const QString& field) const
{
    return values_[index(field)];
}

void Record::setText(const QString& field, const QString& value)
{
    const int i = index(field);
    values_[i] = normalise(def_->fields[i], value);
}
void Record::setInteger(const QString& field, qint64 value)
{
    // Stored as units without scaling or a check of the field's kind: 5 in a field of two decimals
    // is 0.05.
    values_[index(field)] = value;
}
void Record::setFixed(const QString& field, const Fixed& value)
{
    const int i = index(field);
    values_[i] = qint64(value.rounded(def_->fields[i].decimals).units());
}
void Record::setLogical(const QString& field, bool value)
{
    values_[index(field)] = value;
}
void Record::setDate(const QString& field, const QDate& value)
{
    values_[index(field)] = value.isValid() ? value.toString(Qt::ISODate) : QString();
}
void Record::setReal(const QString& field, double value)
{
    values_[index(field)] = value;
}
void Record::set(const QString& field, const QVariant& value)
{
    const int i = index(field);
    values_[i] = normalise(def_->fields[i], value);
}

void Record::copyFieldsFrom(const Record& other)
{
    // A source without a definition changes nothing; otherwise this record needs a definition of
    // its own. The id is not copied, and fields the source lacks keep their values.
    if (!other.def_) return;
    for (int i = 0; i < def_->fields.size(); ++i) {
        const int j = other.def_->fieldIndex(def_->fields[i].name);
        if (j < 0) continue;
        const FieldDef& to = def_->fields[i];
        const FieldDef& from = other.def_->fields[j];
        // normalise would take the integer as units of the target, so differing scales are
        // converted here: 1250 with two decimals is 12.50 and becomes 13 in a field with none.
        if (to.kind == FieldKind::Number && from.kind == FieldKind::Number && to.decimals != from.decimals)
            values_[i] = qint64(Fixed(other.values_[j].toLongLong(), from.decimals).rounded(to.decimals).units());
        else
            values_[i] = normalise(to, other.values_[j]);
    }
}

}  // namespace data
