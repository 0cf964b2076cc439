/*
 * Limits what can be typed into two kinds of line edit, one for masked text and one for decimal
 * amounts. The text edit turns a mask with fixed positions into a Qt input mask; otherwise it uses
 * a maximum length and, for capitals, a validator. The amount edit takes its digit counts and
 * grouping from its mask. Changing the mask, width or case reads the value, rebuilds the rules and
 * puts the value back. Both emit left() when the focus goes elsewhere, but not for a popup or
 * window switch.
 */
#include "ui/maskededit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QValidator>

#include "data/record.h"

namespace ui {

namespace {

bool isSlot(QChar c)
{
    return c == QLatin1Char('9') || c == QLatin1Char('!') || c == QLatin1Char('X');
}

// Masks of only "!" and "X" need no fixed positions: the text is typed freely,
// cut at the mask's length, with capitals where the mask has "!".
class CaseValidator : public QValidator {
public:
    CaseValidator(QString mask, bool allUpper, QObject* parent)
        : QValidator(parent), mask_(std::move(mask)), allUpper_(allUpper)
    {
    }
    // Rejects nothing; it rewrites the input in place, so with the mask "!XX" a typed "abc"
    // becomes "Abc".
    State validate(QString& input, int&) const override
    {
        for (int i = 0; i < input.size(); ++i)
            if (allUpper_ || (i < mask_.size() && mask_.at(i) == QLatin1Char('!'))) input[i] = input.at(i).toUpper();
        return Acceptable;
    }

private:
    QString mask_;
    bool allUpper_;
};

class NumberValidator : public QValidator {
public:
    NumberValidator(int intDigits, int decimals, bool negative, QObject* parent)
        : QValidator(parent), int_(intDigits), dec_(decimals), neg_(negative)
    {
    }
    // Commas are dropped before counting. With 4 whole digits and 2 decimals "1,234.5" passes and
    // "12345" does not; "1.2.3" fails because the second point is not a digit. Empty text and,
    // where negatives are allowed, a lone "-" pass, so that typing can begin.
    State validate(QString& input, int&) const override
    {
        QString s = input.trimmed();
        s.remove(QLatin1Char(','));
        if (neg_ && s.startsWith(QLatin1Char('-'))) s.remove(0, 1);
        const int point = static_cast<int>(s.indexOf(QLatin1Char('.')));
        const QString whole = point < 0 ? s : s.left(point);
        const QString frac = point < 0 ? QString() : s.mid(point + 1);
        if (point >= 0 && dec_ == 0) return Invalid;
        for (QChar c : whole + frac)
            if (!c.isDigit()) return Invalid;
        if (whole.size() > int_ || frac.size() > dec_) return Invalid;
        return Acceptable;
    }

private:
    int int_, dec_;
    bool neg_;
};

}  // namespace

// ---- MaskedEdit

MaskedEdit::MaskedEdit(QWidget* parent) : QLineEdit(parent)
{
    apply();
}

MaskedEdit::MaskedEdit(const QString& mask, QWidget* parent) : QLineEdit(parent), mask_(mask)
{
    apply();
}

// Returns an empty string when no fixed positions are needed, which apply() takes as the sign for
// free typing. In a Qt mask ">" raises everything up to the next "!", so both are written only
// where the case changes: "99/!X" becomes "00/>x!x".
QString MaskedEdit::toQtMask(const QString& mask)
{
    bool needsPositions = false;
    for (QChar c : mask)
        if (c != QLatin1Char('!') && c != QLatin1Char('X')) needsPositions = true;
    if (!needsPositions) return {};
    static const QString meta = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\;");
    QString out;
    bool upper = false;
    for (QChar c : mask) {
        if (c == QLatin1Char('!')) {
            if (!upper) out += QLatin1Char('>');
            upper = true;
            out += QLatin1Char('x');
            continue;
        }
        if (upper) out += QLatin1Char('!');
        upper = false;
        if (c == QLatin1Char('9'))
            out += QLatin1Char('0');
        else if (c == QLatin1Char('X'))
            out += QLatin1Char('x');
        else {
            // A literal that Qt would read as a mask character is escaped: "#9" becomes "\#0".
            if (meta.contains(c)) out += QLatin1Char('\\');
            out += c;
        }
    }
    return out;
}

void MaskedEdit::apply()
{
    // A line edit does not own its validator, so the old one is deleted here; otherwise each
    // change would leave another child behind.
    delete validator();
    setValidator(nullptr);
    const QString qt = toQtMask(mask_);
    if (!qt.isEmpty()) {
        setMaxLength(32767);
        setInputMask(qt);
        return;
    }
    // Cleared before the length is set, because an input mask fixes the length itself. The mask's
    // length goes before the width: "!XX" allows 3 characters even with a width of 10.
    setInputMask(QString());
    const int n = !mask_.isEmpty() ? static_cast<int>(mask_.size()) : (width_ > 0 ? width_ : 32767);
    setMaxLength(n);
    if (upper_ || mask_.contains(QLatin1Char('!')))
        setValidator(new CaseValidator(mask_, upper_ && mask_.isEmpty(), this));
}

void MaskedEdit::setMask(const QString& mask)
{
    // Must be read before the mask changes, since value() interprets the text by the mask in
    // force.
    const QString v = value();
    mask_ = mask;
    apply();
    setValue(v);
}

void MaskedEdit::setWidth(int chars)
{
    const QString v = value();
    width_ = chars;
    apply();
    setValue(v);
}

void MaskedEdit::setUpperCase(bool on)
{
    const QString v = value();
    upper_ = on;
    apply();
    setValue(v);
}

// With fixed positions the displayed text is used, because it matches the mask character for
// character. Literals alone do not count as input: an untouched "99/99" shows only blanks and "/"
// and gives an empty string.
QString MaskedEdit::value() const
{
    if (!slotMode()) return data::rtrim(text());
    const QString shown = displayText();
    bool typed = false;
    for (int i = 0; i < shown.size() && i < mask_.size(); ++i)
        if (isSlot(mask_.at(i)) && shown.at(i) != QLatin1Char(' ')) typed = true;
    return typed ? data::rtrim(shown) : QString();
}

void MaskedEdit::setValue(const QString& v)
{
    if (slotMode()) {
        setText(v);
        return;
    }
    QString s = v.left(maxLength());
    if (const QValidator* val = validator()) {
        int pos = 0;
        val->validate(s, pos);
    }
    setText(s);
}

void MaskedEdit::keyPressEvent(QKeyEvent* e)
{
    // Typing a literal of the mask steps over it instead of filling a position.
    if (slotMode() && e->text().size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar c = e->text().at(0);
        const int pos = cursorPosition();
        // With "99/99" and the cursor at 2, typing "/" moves it to 3. If Qt has already moved it
        // there after the second digit, the test further down swallows the "/", provided the next
        // position is blank or the end.
        if (pos < mask_.size() && !isSlot(mask_.at(pos)) && mask_.at(pos) == c) {
            int p = pos;
            while (p < mask_.size() && !isSlot(mask_.at(p))) ++p;
            setCursorPosition(p);
            e->accept();
            return;
        }
        const QString shown = displayText();
        if (pos > 0 && pos <= mask_.size() && !isSlot(mask_.at(pos - 1)) && mask_.at(pos - 1) == c &&
            (pos == shown.size() || shown.at(pos) == QLatin1Char(' '))) {
            e->accept();  // the cursor already stepped over it
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void MaskedEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Delayed until the current event is done, because a mouse click that brings the focus still
    // places the cursor and would drop the selection.
    if (selectOnEntry_) QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void MaskedEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) emit left();
}

// ---- MoneyEdit

MoneyEdit::MoneyEdit(QWidget* parent) : MoneyEdit(QStringLiteral("9,999.99"), parent) {}

MoneyEdit::MoneyEdit(const QString& mask, QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMask(mask);
    // Comes after setMask(), which sets decimals_, so the zero is shown with the mask's decimals.
    setValue(data::Fixed(0, decimals_));
}

// Only the "9"s count as digits: "9,999.99" gives 4 whole digits, 2 decimals and grouping, "999"
// gives 3, none and no grouping.
void MoneyEdit::setMask(const QString& mask)
{
    const data::Fixed v = value();
    mask_ = mask;
    const int point = static_cast<int>(mask.indexOf(QLatin1Char('.')));
    const QString whole = point < 0 ? mask : mask.left(point);
    intDigits_ = static_cast<int>(whole.count(QLatin1Char('9')));
    decimals_ = point < 0 ? 0 : static_cast<int>(mask.mid(point + 1).count(QLatin1Char('9')));
    grouped_ = whole.contains(QLatin1Char(','));
    delete validator();
    setValidator(new NumberValidator(intDigits_, decimals_, negative_, this));
    setValue(v);
}

void MoneyEdit::setAllowNegative(bool on)
{
    negative_ = on;
    // The validator copies the sign rule when it is built, so it has to be built anew.
    setMask(mask_);
}

data::Fixed MoneyEdit::maximum() const
{
    std::int64_t units = 0;
    // "9,999.99" has six digits, so units reaches 999999, which is 9999.99 with 2 decimals. A
    // 64-bit integer has room for 18 nines, not 19.
    for (int i = 0; i < intDigits_ + decimals_; ++i) units = units * 10 + 9;
    return data::Fixed(units, decimals_);
}

QString MoneyEdit::format(const data::Fixed& v) const
{
    const data::Fixed r = v.rounded(decimals_);
    return grouped_ ? r.toDisplay() : r.toString();
}

data::Fixed MoneyEdit::value() const
{
    const QString t = text().trimmed();
    // Text that is unfinished or cannot be parsed counts as zero, so callers get no error.
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String(".")) return data::Fixed(0, decimals_);
    bool ok = false;
    const data::Fixed f = data::Fixed::parse(t, decimals_, &ok);
    return ok ? f : data::Fixed(0, decimals_);
}

void MoneyEdit::setValue(const data::Fixed& v)
{
    setText(format(v));
}

void MoneyEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (selectOnEntry_) QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void MoneyEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
    // Rewrites the text through format() before left() goes out, so that listeners find the
    // finished form; a lone "-" has become zero by then.
    setValue(value());
    emit left();
}

}  // namespace ui
