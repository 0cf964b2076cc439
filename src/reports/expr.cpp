/*
 * Compiles the expressions of report layouts into a tree and evaluates it against a row, a group
 * or a page. Expr::compile() runs a Parser, which reads one token ahead, checks names and argument
 * counts, and builds Node objects, so an unknown name fails before any row is read. Expr::eval()
 * then walks the tree with a Scope that supplies the row, settings record, global state, group and
 * page. Each node yields a Value, whose kind decides how it is tested, printed and combined.
 * Evaluation changes nothing in the tree, so one Expr can serve row after row.
 */
#include "reports/expr.h"

#include <QHash>
#include <stdexcept>

#include "data/appstate.h"
#include "data/appvars.h"

namespace reports {

// Turns a stored field into a Value by its declared kind. The field must exist in the record's
// definition; FieldRef and SysRef make sure of it with has() before they call.
Value Value::ofField(const data::Record& r, const QString& field)
{
    const data::FieldDef* f = r.def()->field(field);
    switch (f->kind) {
        case data::FieldKind::Text:
        case data::FieldKind::Memo:
            return ofText(r.text(field));
        case data::FieldKind::Number:
            return ofNumber(r.fixed(field));
        case data::FieldKind::Real: {
            // A real is rounded to the decimals of its field by way of text, so 7.5 in a field
            // with two decimals becomes "7.50" and then a fixed number. A negative decimals count
            // is taken as 0.
            const int d = qMax(f->decimals, 0);
            return ofNumber(data::Fixed::parse(QString::number(r.realValue(field), 'f', d), d));
        }
        case data::FieldKind::Date:
            return ofDate(r.text(field));
        case data::FieldKind::Logical:
            return ofLogical(r.logical(field));
    }
    return {};
}

// Decides the conditions of and, or, not, iif and empty: blank text, zero, false and an empty date
// count as false.
bool Value::truthy() const
{
    switch (kind) {
        case Text:
            return !text.trimmed().isEmpty();
        case Number:
            return !number.isZero();
        case Logical:
            return logical;
        case Date:
            return !text.isEmpty();
    }
    return false;
}

QString Value::display() const
{
    switch (kind) {
        case Text:
            return text;
        case Number:
            return number.toString();
        case Logical:
            return logical ? QStringLiteral("Y") : QStringLiteral("N");
        case Date: {
            // Dates are held as ISO text and turned round only for display: "2024-03-05" prints as
            // "03/05/2024". An empty or unreadable date prints as nothing.
            const QDate d = QDate::fromString(text, Qt::ISODate);
            return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
        }
    }
    return {};
}

// Collects names of global variables as a set. The xc numbers are not continuous: 11 to 19, 27, 28
// and 31 to 49 are not added.
QSet<QString> headingGlobals()
{
    QSet<QString> g{vars::xchoice, vars::xevent, vars::xperfname, vars::xfullname,
                    vars::xtktcnt, vars::xrname, vars::xrodnum};
    for (int i = 1; i <= 9; ++i) g << QStringLiteral("xchoice%1").arg(i);
    for (int i = 1; i <= 3; ++i) g << QStringLiteral("xm%1").arg(i);
    for (int i = 1; i <= 4; ++i) g << QStringLiteral("xmname%1").arg(i);
    for (int i = 1; i <= 10; ++i) g << vars::xc(i);
    for (int i = 20; i <= 26; ++i) g << vars::xc(i);
    g << vars::xc(29) << vars::xc(30);
    for (int i = 50; i <= 62; ++i) g << vars::xc(i);
    return g;
}

// Names are in lower case because the lexer lowers a name before Parser::call() looks it up here.
// A new function also needs a row in the arity table of call(), where a missing one means no
// arguments, and a branch in Call::eval(), which otherwise returns an empty Value.
QStringList layoutFunctions()
{
    return {"trim", "rtrim", "ltrim", "upper", "lower", "left",   "right", "substr", "len",
            "str",  "money", "mdy",   "iif",   "empty", "pageno", "today", "sum",    "count",
            "min",  "max",   "round", "val",   "abs",   "recno",  "place"};
}

// ---- syntax tree

class Node {
public:
    virtual ~Node() = default;
    virtual Value eval(const Scope& s) const = 0;
};

namespace {

using NodePtr = std::shared_ptr<const Node>;

class Literal : public Node {
public:
    explicit Literal(Value v) : v_(std::move(v)) {}
    Value eval(const Scope&) const override { return v_; }

private:
    Value v_;
};

// Gives an empty Value instead of failing when the scope has no row or the row lacks the field.
class FieldRef : public Node {
public:
    explicit FieldRef(QString f) : f_(std::move(f)) {}
    Value eval(const Scope& s) const override
    {
        if (!s.row || !s.row->has(f_)) return {};
        return Value::ofField(*s.row, f_);
    }

private:
    QString f_;
};

class SysRef : public Node {
public:
    explicit SysRef(QString f) : f_(std::move(f)) {}
    Value eval(const Scope& s) const override
    {
        if (!s.sysinfo || s.sysinfo->isNull() || !s.sysinfo->has(f_)) return {};
        return Value::ofField(*s.sysinfo, f_);
    }

private:
    QString f_;
};

class GlobalRef : public Node {
public:
    explicit GlobalRef(QString n) : n_(std::move(n)) {}
    Value eval(const Scope& s) const override
    {
        if (!s.state) return {};
        const QVariant v = s.state->value(n_);
        // Fixed is not a built-in Qt type, so it is recognised before the switch over the built-in
        // ones; the default case there would treat it as text.
        if (v.userType() == qMetaTypeId<data::Fixed>()) return Value::ofNumber(v.value<data::Fixed>());
        switch (v.typeId()) {
            case QMetaType::Bool:
                return Value::ofLogical(v.toBool());
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                return Value::ofNumber(data::Fixed(v.toLongLong(), 0));
            case QMetaType::Double:
                return Value::ofNumber(data::Fixed::parse(QString::number(v.toDouble(), 'f', 3), 3));
            case QMetaType::QDate:
                return Value::ofDate(v.toDate().toString(Qt::ISODate));
            default:
                return Value::ofText(v.toString());
        }
    }

private:
    QString n_;
};

class Unary : public Node {
public:
    Unary(QChar op, NodePtr a) : op_(op), a_(std::move(a)) {}
    Value eval(const Scope& s) const override
    {
        const Value v = a_->eval(s);
        if (op_ == '!') return Value::ofLogical(!v.truthy());
        if (v.kind == Value::Number) return Value::ofNumber(-v.number);
        // Minus has no meaning for text, dates and logicals, so these pass through unchanged.
        return v;
    }

private:
    QChar op_;
    NodePtr a_;
};

// Returns a negative number, zero or a positive number, like QString::compare(). Numbers and
// logicals compare by value, with false before true; kinds that differ compare as text.
int compareValues(const Value& a, const Value& b)
{
    if (a.kind == Value::Number && b.kind == Value::Number) return data::Fixed::compare(a.number, b.number);
    if (a.kind == Value::Logical && b.kind == Value::Logical) return int(a.logical) - int(b.logical);
    // texts compare without trailing blanks, as stored texts do
    const QString x = a.kind == Value::Text ? data::rtrim(a.text) : a.display();
    const QString y = b.kind == Value::Text ? data::rtrim(b.text) : b.display();
    // Two dates compare by their ISO text, which sorts by time: "2023-12-31" comes before
    // "2024-01-01". The displayed forms "12/31/2023" and "01/01/2024" would sort the other way
    // round.
    if (a.kind == Value::Date && b.kind == Value::Date) return QString::compare(a.text, b.text);
    return QString::compare(x, y);
}

class Binary : public Node {
public:
    Binary(QString op, NodePtr a, NodePtr b) : op_(std::move(op)), a_(std::move(a)), b_(std::move(b)) {}
    Value eval(const Scope& s) const override
    {
        // The right side is evaluated only if the left one has not settled the result.
        if (op_ == "and") return Value::ofLogical(a_->eval(s).truthy() && b_->eval(s).truthy());
        if (op_ == "or") return Value::ofLogical(a_->eval(s).truthy() || b_->eval(s).truthy());
        const Value x = a_->eval(s), y = b_->eval(s);
        if (op_ == "+") {
            if (x.kind == Value::Number && y.kind == Value::Number) return Value::ofNumber(x.number + y.number);
            // Unless both sides are numbers, plus joins the displayed texts: "No. " + 12 gives
            // "No. 12".
            return Value::ofText(x.display() + y.display());
        }
        if (op_ == "-") {
            if (x.kind == Value::Number && y.kind == Value::Number) return Value::ofNumber(x.number - y.number);
            // Minus joins texts as well but drops the trailing blanks of the left one, so "Paid
            // " - "/void" gives "Paid/void".
            return Value::ofText(data::rtrim(x.display()) + y.display());
        }
        if (op_ == "*") {
            if (x.kind == Value::Number && y.kind == Value::Number) return Value::ofNumber(x.number * y.number);
            return Value::ofNumber({});
        }
        const int c = compareValues(x, y);
        if (op_ == "=") return Value::ofLogical(c == 0);
        if (op_ == "<>") return Value::ofLogical(c != 0);
        if (op_ == "<") return Value::ofLogical(c < 0);
        if (op_ == ">") return Value::ofLogical(c > 0);
        if (op_ == "<=") return Value::ofLogical(c <= 0);
        return Value::ofLogical(c >= 0);  // ">="
    }

private:
    QString op_;
    NodePtr a_, b_;
};

// Reads any kind as a number without failing: true is 1, false is 0, and text that does not parse
// gives a default Fixed.
data::Fixed asNumber(const Value& v)
{
    if (v.kind == Value::Number) return v.number;
    if (v.kind == Value::Logical) return data::Fixed(v.logical ? 1 : 0, 0);
    bool ok = false;
    const QString t = v.text.trimmed();
    const int dot = t.indexOf('.');
    // The decimals are counted from the text and capped at six: "12.50" has 5 characters with the
    // dot at index 2, so 5 - 2 - 1 = 2 decimals.
    const data::Fixed f = data::Fixed::parse(t, dot < 0 ? 0 : qMin(int(t.size() - dot - 1), 6), &ok);
    return ok ? f : data::Fixed();
}

int asInt(const Value& v)
{
    return static_cast<int>(asNumber(v).rounded(0).units());
}

// Runs a built-in function, picked by name at each evaluation. Parser::call() has already checked
// the name and the argument count, which is why some branches use args_.at(0) directly.
class Call : public Node {
public:
    Call(QString fn, QList<NodePtr> args) : fn_(std::move(fn)), args_(std::move(args)) {}
    Value eval(const Scope& s) const override
    {
        // An argument is evaluated only when asked for, so iif() runs just the chosen branch. An
        // optional argument that was left out gives an empty Value.
        auto arg = [&](int i) { return args_.value(i) ? args_.at(i)->eval(s) : Value(); };
        const QString& f = fn_;
        if (f == "trim") return Value::ofText(arg(0).display().trimmed());
        if (f == "rtrim") return Value::ofText(data::rtrim(arg(0).display()));
        if (f == "ltrim") {
            QString t = arg(0).display();
            int i = 0;
            while (i < t.size() && t.at(i).isSpace()) ++i;
            return Value::ofText(t.mid(i));
        }
        if (f == "upper") return Value::ofText(arg(0).display().toUpper());
        if (f == "lower") return Value::ofText(arg(0).display().toLower());
        // A negative count becomes 0, since QString::left() and right() would return the whole
        // text for it.
        if (f == "left") return Value::ofText(arg(0).display().left(qMax(0, asInt(arg(1)))));
        if (f == "right") return Value::ofText(arg(0).display().right(qMax(0, asInt(arg(1)))));
        if (f == "substr") {
            const QString t = arg(0).display();
            // Positions count from 1 in layouts and from 0 in QString: substr("abcdef", 3, 2)
            // starts at index 2 and gives "cd". A start below 1 is taken as 1.
            const int start = qMax(1, asInt(arg(1))) - 1;
            return Value::ofText(args_.size() > 2 ? t.mid(start, qMax(0, asInt(arg(2)))) : t.mid(start));
        }
        if (f == "len") return Value::ofNumber(data::Fixed(arg(0).display().size(), 0));
        if (f == "str") {
            const Value v = arg(0);
            if (v.kind != Value::Number) return Value::ofText(v.display());
            return Value::ofText(args_.size() > 1 ? v.number.rounded(qBound(0, asInt(arg(1)), 6)).toString()
                                                  : v.number.toString());
        }
        if (f == "money") return Value::ofText(asNumber(arg(0)).rounded(2).toDisplay());
        if (f == "round") return Value::ofNumber(asNumber(arg(0)).rounded(qBound(0, asInt(arg(1)), 6)));
        if (f == "abs") {
            const data::Fixed n = asNumber(arg(0));
            return Value::ofNumber(n.isNegative() ? -n : n);
        }
        if (f == "val") return Value::ofNumber(asNumber(arg(0)));
        if (f == "mdy") {
            const Value v = arg(0);
            // A text is taken as an ISO date, so a text field holding "2024-03-05" also prints as
            // "03/05/2024", and one that is no date gives an empty text.
            return Value::ofText(v.kind == Value::Date ? v.display() : Value::ofDate(v.text.trimmed()).display());
        }
        if (f == "iif") return arg(0).truthy() ? arg(1) : arg(2);
        // Follows truthy(), so 0 and false are empty too.
        if (f == "empty") return Value::ofLogical(!arg(0).truthy());
        if (f == "pageno") return Value::ofNumber(data::Fixed(s.page, 0));
        if (f == "recno") return Value::ofNumber(data::Fixed(s.index + 1, 0));
        if (f == "place") {
            // The row's place by a value the rows are sorted on: rows with an
            // equal value share the place of the first of them.
            if (!s.rows || s.index < 0 || s.index >= s.rows->size()) return Value::ofNumber(data::Fixed(0, 0));
            const QString mine = arg(0).display();
            Scope inner = s;
            int first = s.index;
            // Steps back while the row before shows the same value. With sorted values A, A, B the
            // rows at index 0 and 1 both end at first = 0 and get place 1, while index 2 stops at
            // once and gets place 3. Equal values that are not next to each other would not share
            // a place.
            while (first > 0) {
                inner.row = s.rows->at(first - 1);
                if (args_.at(0)->eval(inner).display() != mine) break;
                --first;
            }
            return Value::ofNumber(data::Fixed(first + 1, 0));
        }
        if (f == "today") return Value::ofDate(s.today.toString(Qt::ISODate));
        if (f == "count") return Value::ofNumber(data::Fixed(s.group ? s.group->size() : 0, 0));
        if (f == "sum" || f == "min" || f == "max") {
            data::Fixed acc;
            // Marks that acc holds no row's value yet, so min and max take the first row as it is.
            // Without it, the starting zero would beat 5 and 8 in min().
            bool first = true;
            if (s.group) {
                Scope inner = s;
                // The argument is worked out for one row at a time, so the group is removed: an
                // aggregate nested in another finds no rows.
                inner.group = nullptr;
                for (const data::Record* r : *s.group) {
                    inner.row = r;
                    const data::Fixed n = asNumber(args_.at(0)->eval(inner));
                    if (f == "sum")
                        acc += n;
                    else if (first || (f == "min" ? n < acc : n > acc))
                        acc = n;
                    first = false;
                }
            }
            return Value::ofNumber(acc);
        }
        return {};
    }

private:
    QString fn_;
    QList<NodePtr> args_;
};

// ---- parser

struct Token {
    enum Kind { End, Name, Number, String, Op } kind = End;
    QString text;
    int pos = 0;
};

// A recursive descent parser with one token of look-ahead. Each level calls the one that binds
// tighter: or, and, not, comparison, plus and minus, times, unary minus, primary. So 1 + 2 * 3
// groups as 1 + (2 * 3). A null node means failure, and error_ tells why.
class Parser {
public:
    // The first token is read here, so parse() can start at once. names is kept by reference and
    // must outlive the parser.
    Parser(const QString& src, const Names& names) : src_(src), names_(names) { next(); }

    NodePtr parse()
    {
        NodePtr n = orExpr();
        // next() can fail after a complete tree was built, so the error is tested before the tree
        // is returned.
        if (!error_.isEmpty()) return nullptr;
        if (tok_.kind != Token::End) return fail(QStringLiteral("unexpected \"%1\"").arg(tok_.text));
        return n;
    }
    QString error() const { return error_; }
    bool aggregate() const { return aggregate_; }

private:
    NodePtr fail(const QString& why)
    {
        if (error_.isEmpty()) error_ = why;
        return nullptr;
    }

    // Puts the next token in tok_ and moves pos_ behind it. At the end of the source, or when a
    // quote is not closed, the token stays of kind End.
    void next()
    {
        int i = pos_;
        while (i < src_.size() && src_.at(i).isSpace()) ++i;
        tok_ = {};
        tok_.pos = i;
        if (i >= src_.size()) {
            pos_ = i;
            return;
        }
        const QChar c = src_.at(i);
        if (c.isLetter() || c == '_') {
            int j = i;
            while (j < src_.size() && (src_.at(j).isLetterOrNumber() || src_.at(j) == '_' || src_.at(j) == '.')) ++j;
            tok_.kind = Token::Name;
            // Names are lowered, so they match in any case. A dot is part of a name, which makes
            // "sysinfo.x" a single token.
            tok_.text = src_.mid(i, j - i).toLower();
            pos_ = j;
        } else if (c.isDigit() || (c == '.' && i + 1 < src_.size() && src_.at(i + 1).isDigit())) {
            int j = i;
            while (j < src_.size() && (src_.at(j).isDigit() || src_.at(j) == '.')) ++j;
            tok_.kind = Token::Number;
            tok_.text = src_.mid(i, j - i);
            pos_ = j;
        } else if (c == '"' || c == '\'') {
            // A text runs to the next quote of the same sort. There is no escape, so a text
            // holding one sort of quote is written within the other.
            const int j = src_.indexOf(c, i + 1);
            if (j < 0) {
                fail(QStringLiteral("a text without its closing quote at %1").arg(i + 1));
                pos_ = src_.size();
                return;
            }
            tok_.kind = Token::String;
            tok_.text = src_.mid(i + 1, j - i - 1);
            pos_ = j + 1;
        } else {
            static const QStringList two{"<>", "<=", ">="};
            // Two-character operators are tried first, or "<=" would split into "<" and "=".
            const QString pair = src_.mid(i, 2);
            tok_.kind = Token::Op;
            if (two.contains(pair)) {
                tok_.text = pair;
                pos_ = i + 2;
            } else {
                tok_.text = QString(c);
                pos_ = i + 1;
                if (!QStringLiteral("+-*=<>(),!").contains(c))
                    fail(QStringLiteral("unexpected \"%1\" at %2").arg(c).arg(i + 1));
            }
        }
    }

    bool isOp(const char* op) const { return tok_.kind == Token::Op && tok_.text == QLatin1String(op); }
    bool isWord(const char* w) const { return tok_.kind == Token::Name && tok_.text == QLatin1String(w); }

    NodePtr orExpr()
    {
        NodePtr a = andExpr();
        while (a && isWord("or")) {
            next();
            NodePtr b = andExpr();
            if (!b) return nullptr;
            a = std::make_shared<Binary>(QStringLiteral("or"), a, b);
        }
        return a;
    }
    NodePtr andExpr()
    {
        NodePtr a = notExpr();
        while (a && isWord("and")) {
            next();
            NodePtr b = notExpr();
            if (!b) return nullptr;
            a = std::make_shared<Binary>(QStringLiteral("and"), a, b);
        }
        return a;
    }
    // not binds looser than a comparison, so "not a = b" means not (a = b). The "!" sign works in
    // the same way and is therefore not accepted right after a comparison or arithmetic sign.
    NodePtr notExpr()
    {
        if (isWord("not") || isOp("!")) {
            next();
            NodePtr a = notExpr();
            return a ? std::make_shared<Unary>(QChar('!'), a) : nullptr;
        }
        return cmpExpr();
    }
    // Takes at most one comparison: in "a < b < c" the second "<" is left over and parse() rejects
    // it.
    NodePtr cmpExpr()
    {
        NodePtr a = addExpr();
        if (!a) return nullptr;
        static const QStringList ops{"=", "<>", "<", ">", "<=", ">="};
        if (tok_.kind == Token::Op && ops.contains(tok_.text)) {
            const QString op = tok_.text;
            next();
            NodePtr b = addExpr();
            if (!b) return nullptr;
            return std::make_shared<Binary>(op, a, b);
        }
        return a;
    }
    NodePtr addExpr()
    {
        NodePtr a = mulExpr();
        while (a && (isOp("+") || isOp("-"))) {
            const QString op = tok_.text;
            next();
            NodePtr b = mulExpr();
            if (!b) return nullptr;
            // Wrapping the tree so far as the left side makes the operators group from the left: 9
            // - 4 - 2 is (9 - 4) - 2 = 3, not 7.
            a = std::make_shared<Binary>(op, a, b);
        }
        return a;
    }
    NodePtr mulExpr()
    {
        NodePtr a = unary();
        while (a && isOp("*")) {
            next();
            NodePtr b = unary();
            if (!b) return nullptr;
            a = std::make_shared<Binary>(QStringLiteral("*"), a, b);
        }
        return a;
    }
    NodePtr unary()
    {
        if (isOp("-")) {
            next();
            NodePtr a = unary();
            return a ? std::make_shared<Unary>(QChar('-'), a) : nullptr;
        }
        return primary();
    }
    NodePtr primary()
    {
        if (!error_.isEmpty()) return nullptr;
        if (tok_.kind == Token::Number) {
            const QString t = tok_.text;
            const int dot = t.indexOf('.');
            bool ok = false;
            const data::Fixed n = data::Fixed::parse(t, dot < 0 ? 0 : int(t.size() - dot - 1), &ok);
            if (!ok) return fail(QStringLiteral("\"%1\" is not a number").arg(t));
            next();
            return std::make_shared<Literal>(Value::ofNumber(n));
        }
        if (tok_.kind == Token::String) {
            const QString t = tok_.text;
            next();
            return std::make_shared<Literal>(Value::ofText(t));
        }
        if (isOp("(")) {
            next();
            NodePtr a = orExpr();
            if (!a) return nullptr;
            if (!isOp(")")) return fail(QStringLiteral("a missing \")\" at %1").arg(tok_.pos + 1));
            next();
            return a;
        }
        if (tok_.kind == Token::Name) {
            const QString name = tok_.text;
            next();
            // Only a following bracket makes a name a function, so a field may share its name with
            // one, such as left.
            if (isOp("(")) return call(name);
            return reference(name);
        }
        return fail(tok_.kind == Token::End ? QStringLiteral("an incomplete expression")
                                            : QStringLiteral("unexpected \"%1\"").arg(tok_.text));
    }

    NodePtr call(const QString& name)
    {
        if (!layoutFunctions().contains(name)) return fail(QStringLiteral("unknown function \"%1\"").arg(name));
        next();  // "("
        QList<NodePtr> args;
        const bool agg = name == "sum" || name == "min" || name == "max" || name == "count";
        if (!isOp(")")) {
            for (;;) {
                NodePtr a = orExpr();
                if (!a) return nullptr;
                args << a;
                if (isOp(",")) {
                    next();
                    continue;
                }
                break;
            }
        }
        if (!isOp(")")) return fail(QStringLiteral("a missing \")\" after the arguments of %1").arg(name));
        next();
        static const QHash<QString, QPair<int, int>> arity{
            {"trim", {1, 1}},  {"rtrim", {1, 1}}, {"ltrim", {1, 1}},  {"upper", {1, 1}}, {"lower", {1, 1}},
            {"left", {2, 2}},  {"right", {2, 2}}, {"substr", {2, 3}}, {"len", {1, 1}},   {"str", {1, 2}},
            {"money", {1, 1}}, {"mdy", {1, 1}},   {"iif", {3, 3}},    {"empty", {1, 1}}, {"pageno", {0, 0}},
            {"today", {0, 0}}, {"sum", {1, 1}},   {"count", {0, 0}},  {"min", {1, 1}},   {"max", {1, 1}},
            {"round", {2, 2}}, {"val", {1, 1}},   {"abs", {1, 1}},    {"recno", {0, 0}}, {"place", {1, 1}}};
        const auto a = arity.value(name);
        if (args.size() < a.first || args.size() > a.second)
            return fail(QStringLiteral("%1 takes %2 argument(s)")
                            .arg(name)
                            .arg(a.first == a.second ? QString::number(a.first)
                                                     : QStringLiteral("%1 to %2").arg(a.first).arg(a.second)));
        // Set for the whole expression, however deep the call is nested, and passed on by
        // Expr::compile().
        if (agg) aggregate_ = true;
        return std::make_shared<Call>(name, args);
    }

    // Resolves a bare name in a fixed order: true and false, a settings field, a field of the
    // rows, then a global. A row field therefore hides a global of the same name.
    NodePtr reference(const QString& name)
    {
        if (name == "true" || name == "false") return std::make_shared<Literal>(Value::ofLogical(name == "true"));
        if (name.startsWith(QLatin1String("sysinfo."))) {
            const QString f = name.mid(8);
            if (!names_.sysinfo || !names_.sysinfo->field(f))
                return fail(QStringLiteral("unknown field \"%1\"").arg(name));
            return std::make_shared<SysRef>(f);
        }
        if (names_.rows && names_.rows->field(name)) return std::make_shared<FieldRef>(name);
        if (names_.globals.contains(name)) return std::make_shared<GlobalRef>(name);
        return fail(QStringLiteral("unknown field \"%1\"").arg(name));
    }

    QString src_;
    const Names& names_;
    int pos_ = 0;
    Token tok_;
    QString error_;
    bool aggregate_ = false;
};

}  // namespace

data::Result<Expr> Expr::compile(const QString& source, const Names& names)
{
    Parser p(source, names);
    NodePtr root = p.parse();
    // A null root always comes with a message in error(). On success the nodes hold their own
    // copies of names and literals, so the tree outlives the parser.
    if (!root) return data::Outcome::failed(p.error());
    Expr e;
    e.root_ = root;
    e.source_ = source;
    e.aggregate_ = p.aggregate();
    return e;
}

// An Expr that was never compiled has no tree and gives an empty Value.
Value Expr::eval(const Scope& scope) const
{
    return root_ ? root_->eval(scope) : Value();
}

}  // namespace reports
