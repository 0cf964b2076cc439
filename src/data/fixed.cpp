/*
 * Does decimal arithmetic on 64-bit unit counts by working in 128 bits and narrowing once at the
 * end. Operands of different scale are first aligned to the larger one, so sums and comparisons
 * lose no digits. Where digits must go, divRoundHalfAway decides the last one. A result that does
 * not fit 64 bits throws from narrow instead of wrapping.
 */
#include "data/fixed.h"

#include <stdexcept>

#include "data/wide.h"

namespace data {

namespace {

__int128 mul(__int128 a, __int128 b)
{
    return wideMul(a, b);
}
__int128 add(__int128 a, __int128 b)
{
    return wideAdd(a, b);
}

__int128 pow10i(int n)
{
    __int128 r = 1;
    for (int i = 0; i < n; ++i) r = mul(r, 10);
    return r;
}

// Works on magnitudes and puts the sign back last, so 5/2 gives 3 and -5/2 gives -3. A zero
// divisor throws.
__int128 divRoundHalfAway(__int128 num, __int128 den)
{
    if (den == 0) throw std::domain_error("division by zero");
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool neg = num < 0;
    __int128 a = neg ? -num : num;
    __int128 q = a / den;
    __int128 r = a % den;
    // Same test as 2 * r >= den, without the doubling that could overflow.
    if (r >= den - r) ++q;
    return neg ? -q : q;
}

std::int64_t narrow(__int128 v)
{
    if (v > INT64_MAX || v < INT64_MIN) throw std::overflow_error("fixed-point overflow");
    return static_cast<std::int64_t>(v);
}

// The target scale must not be below the value's own: pow10i returns 1 for a negative count, which
// would leave the units unscaled.
__int128 align(const Fixed& f, int scale)
{
    return mul(f.units(), pow10i(scale - f.scale()));
}

}  // namespace

Fixed Fixed::fromInt(std::int64_t whole, int scale)
{
    return Fixed(narrow(mul(whole, pow10i(scale))), scale);
}

Fixed Fixed::parse(const QString& text, int scale, bool* ok)
{
    QString s = text.trimmed();
    s.remove(QLatin1Char(','));
    s.remove(QLatin1Char('$'));
    bool neg = false;
    if (s.startsWith(QLatin1Char('-'))) {
        neg = true;
        s = s.mid(1).trimmed();
    } else if (s.startsWith(QLatin1Char('+'))) {
        s = s.mid(1).trimmed();
    }
    if (ok) *ok = false;
    if (s.isEmpty()) {
        // Blank text is accepted as zero, while a lone "-" or "$" is rejected.
        if (ok) *ok = text.trimmed().isEmpty();
        return Fixed(0, scale);
    }
    const int dot = s.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? s : s.left(dot);
    const QString frac = dot < 0 ? QString() : s.mid(dot + 1);
    if (whole.isEmpty() && frac.isEmpty()) return Fixed(0, scale);
    for (QChar c : whole + frac)
        if (!c.isDigit()) return Fixed(0, scale);
    // Thirty digits stay below 10^30, well inside 128 bits, so the unchecked loops below cannot
    // overflow.
    if (whole.size() > 30 || frac.size() > 30) return Fixed(0, scale);
    __int128 w = 0;
    for (QChar c : whole) w = w * 10 + (c.unicode() - '0');
    // Past one digit beyond the scale, digits cannot change the value rounded half away from zero.
    const QString kept = frac.left(scale + 1);
    __int128 f = 0;
    for (QChar c : kept) f = f * 10 + (c.unicode() - '0');
    const int fs = static_cast<int>(kept.size());
    const __int128 all = add(mul(w, pow10i(fs)), f);  // units at scale fs
    // With scale 2, "2.345" gives 2345 at scale 3 and rounds to 235, which is 2.35; "1.2" gives 12
    // and is widened to 120.
    __int128 units = fs <= scale ? mul(all, pow10i(scale - fs)) : divRoundHalfAway(all, pow10i(fs - scale));
    if (neg) units = -units;
    if (ok) *ok = true;
    return Fixed(narrow(units), scale);
}

Fixed Fixed::rounded(int scale) const
{
    if (scale >= scale_) return Fixed(narrow(align(*this, scale)), scale);
    return Fixed(narrow(divRoundHalfAway(units_, pow10i(scale_ - scale))), scale);
}

QString Fixed::toString() const
{
    const bool neg = units_ < 0;
    // Negating as unsigned also works for the lowest 64-bit value, which has no positive
    // counterpart.
    const unsigned long long a =
        neg ? 0ULL - static_cast<unsigned long long>(units_) : static_cast<unsigned long long>(units_);
    QString digits = QString::number(a);
    if (scale_ > 0) {
        while (digits.size() <= scale_) digits.prepend(QLatin1Char('0'));
        // Zeros were added until one digit stands before the point: 5 units at scale 2 become
        // "005", then "0.05".
        digits.insert(digits.size() - scale_, QLatin1Char('.'));
    }
    return neg ? QLatin1Char('-') + digits : digits;
}

QString Fixed::toDisplay() const
{
    QString s = toString();
    const bool neg = s.startsWith(QLatin1Char('-'));
    if (neg) s = s.mid(1);
    const int dot = s.indexOf(QLatin1Char('.'));
    int end = dot < 0 ? static_cast<int>(s.size()) : dot;
    // Going from right to left keeps the remaining positions valid: "1234567.50" gets commas at 4
    // and then 1, giving "1,234,567.50".
    for (int i = end - 3; i > 0; i -= 3) s.insert(i, QLatin1Char(','));
    return neg ? QLatin1Char('-') + s : s;
}

// For 10.00 * 0.05 / 3 at scale 2, num is 5000 and den 300; 16 remainder 200 rounds to 17, or
// 0.17.
Fixed Fixed::mulDiv(const Fixed& a, const Fixed& b, std::int64_t divisor, int targetScale)
{
    // value = a.u*b.u / 10^(sa+sb) / divisor; in target units multiply by 10^t.
    const int s = a.scale_ + b.scale_;
    __int128 num = static_cast<__int128>(a.units_) * b.units_;
    __int128 den = static_cast<__int128>(divisor);
    if (targetScale >= s)
        num = mul(num, pow10i(targetScale - s));
    else
        den = mul(den, pow10i(s - targetScale));
    return Fixed(narrow(divRoundHalfAway(num, den)), targetScale);
}

// 1.00 / 3.0 at scale 2 becomes 100000 / 3000, which rounds to 33, or 0.33. A zero denominator
// throws.
Fixed Fixed::ratio(const Fixed& numerator, const Fixed& denominator, int targetScale)
{
    // (n.u / 10^ns) / (d.u / 10^ds) * 10^t
    __int128 num = mul(numerator.units_, pow10i(denominator.scale_ + targetScale));
    __int128 den = mul(denominator.units_, pow10i(numerator.scale_));
    return Fixed(narrow(divRoundHalfAway(num, den)), targetScale);
}

Fixed operator+(const Fixed& a, const Fixed& b)
{
    const int s = std::max(a.scale_, b.scale_);
    return Fixed(narrow(add(align(a, s), align(b, s))), s);
}

Fixed operator-(const Fixed& a, const Fixed& b)
{
    const int s = std::max(a.scale_, b.scale_);
    return Fixed(narrow(align(a, s) - align(b, s)), s);
}

Fixed operator*(const Fixed& a, const Fixed& b)
{
    return Fixed(narrow(static_cast<__int128>(a.units_) * b.units_), a.scale_ + b.scale_);
}

// Compares by value, not by scale: 1.5 and 1.50 both align to 150 and are equal.
int Fixed::compare(const Fixed& a, const Fixed& b)
{
    const int s = std::max(a.scale_, b.scale_);
    const __int128 x = align(a, s), y = align(b, s);
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace data
