#pragma once

#include <cstdint>

#include "data/fixed.h"

namespace calc {

// An exact rational number over 128-bit integers, for purses, pools and shares
// split among ties. It is rounded once, half away from zero, when a value is
// stored. Overflow and division by zero throw (std::overflow_error,
// std::domain_error), like data::Fixed.
class Frac {
public:
    using Int = __int128;

    Frac() = default;
    Frac(std::int64_t whole) : num_(whole) {}  // NOLINT: whole numbers read naturally
    Frac(Int num, Int den);
    // A stored value: units of its last decimal.
    static Frac units(std::int64_t units, int scale);
    static Frac of(const data::Fixed& f) { return units(f.units(), f.scale()); }

    Int num() const { return num_; }
    Int den() const { return den_; }
    bool isZero() const { return num_ == 0; }
    bool isPositive() const { return num_ > 0; }

    // Units at `scale`, rounded half away from zero; throws when beyond int64.
    std::int64_t roundedUnits(int scale) const;
    data::Fixed rounded(int scale) const { return data::Fixed(roundedUnits(scale), scale); }

    friend Frac operator+(const Frac& a, const Frac& b);
    friend Frac operator-(const Frac& a, const Frac& b);
    friend Frac operator-(const Frac& a) { return Frac(-a.num_, a.den_); }
    friend Frac operator*(const Frac& a, const Frac& b);
    friend Frac operator/(const Frac& a, const Frac& b);
    Frac& operator+=(const Frac& o) { return *this = *this + o; }
    Frac& operator-=(const Frac& o) { return *this = *this - o; }

    static int compare(const Frac& a, const Frac& b);
    friend bool operator==(const Frac& a, const Frac& b) { return a.num_ == b.num_ && a.den_ == b.den_; }
    friend bool operator!=(const Frac& a, const Frac& b) { return !(a == b); }
    friend bool operator<(const Frac& a, const Frac& b) { return compare(a, b) < 0; }
    friend bool operator>(const Frac& a, const Frac& b) { return compare(a, b) > 0; }
    friend bool operator<=(const Frac& a, const Frac& b) { return compare(a, b) <= 0; }
    friend bool operator>=(const Frac& a, const Frac& b) { return compare(a, b) >= 0; }

private:
    Int num_ = 0;
    Int den_ = 1;  // always > 0, lowest terms
};

}  // namespace calc
