#pragma once

#include <QDate>
#include <QVariant>
#include <QVector>

#include "data/fixed.h"
#include "data/tabledef.h"

namespace data {

// One row of a table, with every field of its definition. Values are kept in
// their stored form: QString for text, memo and dates (ISO, empty for none),
// qint64 for numbers (units of the last decimal), double for Real, bool for logical.
class Record {
public:
    Record() = default;
    explicit Record(const TableDef* def);  // blank record

    const TableDef* def() const { return def_; }
    bool isNull() const { return def_ == nullptr; }
    qint64 id() const { return id_; }
    void setId(qint64 id) { id_ = id; }

    bool has(const QString& field) const { return def_ && def_->fieldIndex(field) >= 0; }

    QString text(const QString& field) const;    // text, memo or ISO date
    qint64 integer(const QString& field) const;  // raw stored integer (units)
    Fixed fixed(const QString& field) const;     // number with its decimals as scale
    bool logical(const QString& field) const;
    QDate date(const QString& field) const;
    double realValue(const QString& field) const;
    QVariant raw(const QString& field) const;  // the stored value
    QVariant raw(int index) const { return values_.value(index); }

    // Setters normalise to the field: text right-trimmed and cut to width,
    // numbers rounded half away from zero to the field's decimals.
    void setText(const QString& field, const QString& value);
    void setInteger(const QString& field, qint64 value);
    void setFixed(const QString& field, const Fixed& value);
    void setLogical(const QString& field, bool value);
    void setDate(const QString& field, const QDate& value);
    void setReal(const QString& field, double value);
    // Sets from any QVariant (QString, Fixed-as-text, int, bool, QDate) by the field's kind.
    void set(const QString& field, const QVariant& value);
    void setRaw(int index, const QVariant& value) { values_[index] = value; }

    // Field-by-name copy: every field this record shares with `other` takes its value.
    void copyFieldsFrom(const Record& other);

    bool operator==(const Record& o) const { return def_ == o.def_ && values_ == o.values_; }

    // Normalises a value for a field into its stored form.
    static QVariant normalise(const FieldDef& f, const QVariant& value);
    static QVariant blank(const FieldDef& f);

private:
    int index(const QString& field) const;
    const TableDef* def_ = nullptr;
    qint64 id_ = 0;
    QVector<QVariant> values_;
};

// Text helpers shared by every subsystem.
QString rtrim(const QString& s);
QString cutToWidth(const QString& s, int width);
bool trimmedEqual(const QString& a, const QString& b);
// Prefix match as the table engine compares: a stops at the end of b; an
// empty b never matches everything.
bool prefixMatch(const QString& text, const QString& prefix);
// Every blank replaced by "_"; same length.
QString gcname(const QString& s);

}  // namespace data

Q_DECLARE_METATYPE(data::Fixed)
Q_DECLARE_METATYPE(data::Record)
