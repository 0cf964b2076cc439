/*
 * Does exact fraction arithmetic on 128-bit integers. Results pass through the two-argument
 * constructor, which keeps them in lowest terms with a positive denominator; equality and
 * comparison depend on that. Only roundedUnits gives up exactness.
 */
#include "calc/fraction.h"

#include <stdexcept>

#include "data/wide.h"

namespace calc {

namespace {

using Int = Frac::Int;

Int absv(Int v)
{
    return v < 0 ? -v : v;
}

Int gcd(Int a, Int b)
{
    a = absv(a);
    b = absv(b);
    while (b != 0) {
        const Int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

Int mul(Int a, Int b)
{
    return data::wideMul(a, b);
}
Int add(Int a, Int b)
{
    return data::wideAdd(a, b);
}

Int pow10(int n)
{
    Int r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

}  // namespace

Frac::Frac(Int num, Int den)
{
    if (den == 0) throw std::domain_error("division by zero");
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Int g = gcd(num, den);
    // For zero the gcd is the denominator itself, so 0/7 becomes 0/1 and equals every other zero.
    num_ = g > 1 ? num / g : num;
    den_ = g > 1 ? den / g : den;
}

Frac Frac::units(std::int64_t units, int scale)
{
    return Frac(Int(units), pow10(scale));
}

std::int64_t Frac::roundedUnits(int scale) const
{
    const Int n = mul(num_, pow10(scale));
    const bool neg = n < 0;
    const Int a = neg ? -n : n;
    Int q = a / den_;
    const Int r = a % den_;
    // Tests for half or more without doubling r, which could overflow. 1/8 at scale 2 is 100 / 8 =
    // 12 remainder 4, and 4 >= 4 gives 13; -1/8 gives -13.
    if (r >= den_ - r) ++q;
    if (q > INT64_MAX) throw std::overflow_error("fraction overflow");
    return static_cast<std::int64_t>(neg ? -q : q);
}

Frac operator+(const Frac& a, const Frac& b)
{
    if (a.den_ == b.den_) return Frac(add(a.num_, b.num_), a.den_);
    // Uses the least common denominator to keep numbers small: 1/6 + 1/4 has g = 2 and gives (2 +
    // 3) / 12.
    const Int g = gcd(a.den_, b.den_);
    const Int bd = b.den_ / g;
    return Frac(add(mul(a.num_, bd), mul(b.num_, a.den_ / g)), mul(a.den_, bd));
}

Frac operator-(const Frac& a, const Frac& b)
{
    return a + (-b);
}

Frac operator*(const Frac& a, const Frac& b)
{
    // cross-cancel first so products stay small
    const Int g1 = gcd(a.num_, b.den_);
    const Int g2 = gcd(b.num_, a.den_);
    const Int an = g1 > 1 ? a.num_ / g1 : a.num_;
    const Int bd = g1 > 1 ? b.den_ / g1 : b.den_;
    const Int bn = g2 > 1 ? b.num_ / g2 : b.num_;
    const Int ad = g2 > 1 ? a.den_ / g2 : a.den_;
    return Frac(mul(an, bn), mul(ad, bd));
}

Frac operator/(const Frac& a, const Frac& b)
{
    if (b.num_ == 0) throw std::domain_error("division by zero");
    return a * Frac(b.den_, b.num_);
}

int Frac::compare(const Frac& a, const Frac& b)
{
    // Cross-multiplying keeps the order only because both denominators are positive.
    const Int l = mul(a.num_, b.den_);
    const Int r = mul(b.num_, a.den_);
    return l < r ? -1 : (l > r ? 1 : 0);
}

}  // namespace calc
