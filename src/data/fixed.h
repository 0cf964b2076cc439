#pragma once

#include <QString>
#include <cstdint>

namespace data {

// Exact decimal number: value = units / 10^scale. Money has scale 2, points 2,
// times 3, scores 1. Arithmetic is exact; rounding (half away from zero) happens
// only in rounded() and when a value is stored into a field.
class Fixed {
public:
    constexpr Fixed() = default;
    constexpr Fixed(std::int64_t units, int scale) : units_(units), scale_(scale) {}
    static Fixed fromInt(std::int64_t whole, int scale = 0);
    // Parses "1,234.56", "-0.5", ".25"; extra decimals are rounded half away from zero.
    // Returns false in *ok on anything that is not a number.
    static Fixed parse(const QString& text, int scale, bool* ok = nullptr);

    std::int64_t units() const { return units_; }
    int scale() const { return scale_; }
    bool isZero() const { return units_ == 0; }
    bool isNegative() const { return units_ < 0; }

    Fixed rounded(int scale) const;  // half away from zero

    // Plain text with exactly scale() decimals: "1234.50", "-0.50".
    QString toString() const;
    // With thousands separators: "1,234.50".
    QString toDisplay() const;

    // (a * b) / divisor, computed exactly and rounded once to targetScale.
    static Fixed mulDiv(const Fixed& a, const Fixed& b, std::int64_t divisor, int targetScale);
    // numerator / denominator (both scaled values) rounded to targetScale.
    static Fixed ratio(const Fixed& numerator, const Fixed& denominator, int targetScale);

    friend Fixed operator+(const Fixed& a, const Fixed& b);
    friend Fixed operator-(const Fixed& a, const Fixed& b);
    friend Fixed operator-(const Fixed& a) { return Fixed(-a.units_, a.scale_); }
    friend Fixed operator*(const Fixed& a, const Fixed& b);  // exact, scale a+b
    friend Fixed operator*(const Fixed& a, std::int64_t k) { return Fixed(a.units_ * k, a.scale_); }
    friend bool operator==(const Fixed& a, const Fixed& b) { return compare(a, b) == 0; }
    friend bool operator!=(const Fixed& a, const Fixed& b) { return compare(a, b) != 0; }
    friend bool operator<(const Fixed& a, const Fixed& b) { return compare(a, b) < 0; }
    friend bool operator>(const Fixed& a, const Fixed& b) { return compare(a, b) > 0; }
    friend bool operator<=(const Fixed& a, const Fixed& b) { return compare(a, b) <= 0; }
    friend bool operator>=(const Fixed& a, const Fixed& b) { return compare(a, b) >= 0; }
    static int compare(const Fixed& a, const Fixed& b);

    Fixed& operator+=(const Fixed& o) { return *this = *this + o; }
    Fixed& operator-=(const Fixed& o) { return *this = *this - o; }

private:
    std::int64_t units_ = 0;
    int scale_ = 0;
};

}  // namespace data
