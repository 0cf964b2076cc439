#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "data/fixed.h"
#include "data/outcome.h"
#include "data/record.h"

namespace data {
class AppState;
}

namespace reports {

// A value of a layout expression.
struct Value {
    enum Kind { Text, Number, Logical, Date };
    Kind kind = Text;
    QString text;  // Text; Date as ISO text (empty = no date)
    data::Fixed number;
    bool logical = false;

    static Value ofText(const QString& s)
    {
        Value v;
        v.text = s;
        return v;
    }
    static Value ofNumber(const data::Fixed& n)
    {
        Value v;
        v.kind = Number;
        v.number = n;
        return v;
    }
    static Value ofLogical(bool b)
    {
        Value v;
        v.kind = Logical;
        v.logical = b;
        return v;
    }
    static Value ofDate(const QString& iso)
    {
        Value v;
        v.kind = Date;
        v.text = iso;
        return v;
    }
    static Value ofField(const data::Record& r, const QString& field);

    bool truthy() const;
    // As printed: numbers with their decimals, dates MM/DD/YYYY, logicals Y or N.
    QString display() const;
};

// What names a layout may read: the fields of its rows, the settings record
// (as sysinfo.<field>) and the heading globals.
struct Names {
    const data::TableDef* rows = nullptr;
    const data::TableDef* sysinfo = nullptr;
    QSet<QString> globals;
};

// The heading globals the report screens set for their layouts.
QSet<QString> headingGlobals();

// What an expression is evaluated against.
struct Scope {
    const data::Record* row = nullptr;  // the current row (none in a title on an empty report)
    const data::Record* sysinfo = nullptr;
    const data::AppState* state = nullptr;
    const QList<const data::Record*>* group = nullptr;  // rows that sum() and count() run over
    const QList<const data::Record*>* rows = nullptr;   // every row the report prints, in order
    int index = -1;                                     // the current row's place in `rows`
    int page = 0;
    QDate today;
};

class Node;

// A compiled expression: literals, names, + - *, comparisons, and/or/not,
// and a fixed list of functions. Nothing else: no code, no files.
class Expr {
public:
    Expr() = default;
    // Fails with a message naming the unknown name or function, or the
    // position of a syntax error.
    static data::Result<Expr> compile(const QString& source, const Names& names);
    bool isNull() const { return !root_; }
    bool usesAggregate() const { return aggregate_; }
    Value eval(const Scope& scope) const;
    const QString& source() const { return source_; }

private:
    std::shared_ptr<const Node> root_;
    QString source_;
    bool aggregate_ = false;
};

// The functions a layout may call.
QStringList layoutFunctions();

}  // namespace reports
