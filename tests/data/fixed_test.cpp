/*
 * Pins down the arithmetic of data::Fixed, a decimal number kept as whole units at a scale, and a
 * few text helpers from data/record.h. Results are compared as text at a given scale, so both the
 * value and its number of decimals are checked. Values that do not fit the 64-bit units must
 * throw, while malformed text is reported through the ok flag.
 */
#include "data/fixed.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/record.h"

using data::Fixed;

TEST(Fixed, RoundsHalfAwayFromZeroOnlyWhenStored)
{
    // 10.05 x 10 / 100 stored to the cent: 1.005 -> 1.01.
    const Fixed fee = Fixed::parse("10.05", 2);
    EXPECT_EQ(Fixed::mulDiv(fee, Fixed::fromInt(10), 100, 2).toString(), "1.01");
    // The sign mirrors the result: -1.005 goes to -1.01, not up to -1.00.
    EXPECT_EQ(Fixed::mulDiv(-fee, Fixed::fromInt(10), 100, 2).toString(), "-1.01");
    // 150.00 x 33.33 % keeps the exact product until rounded: 49.995 -> 50.00.
    EXPECT_EQ(Fixed::mulDiv(Fixed::parse("150", 2), Fixed::parse("33.33", 2), 100, 2).toString(), "50.00");
    EXPECT_EQ(Fixed::ratio(Fixed::parse("100", 2), Fixed::fromInt(3), 2).toString(), "33.33");
    // 2 / 3 = 0.666... rounds up to 0.67, while 100 / 3 = 33.333... above rounds down.
    EXPECT_EQ(Fixed::ratio(Fixed::parse("2", 2), Fixed::fromInt(3), 2).toString(), "0.67");
}

TEST(Fixed, ParseAndFormat)
{
    // Empty text counts as a valid zero; malformed text also gives zero, so only ok tells the two
    // apart.
    struct Case {
        const char* in;
        int scale;
        const char* plain;
        const char* shown;
        bool ok;
    } cases[] = {
        {"1,234.5", 2, "1234.50", "1,234.50", true},
        {"-0.5", 2, "-0.50", "-0.50", true},
        {".125", 2, "0.13", "0.13", true},
        {"999.999", 3, "999.999", "999.999", true},
        {"1234567.891", 2, "1234567.89", "1,234,567.89", true},
        {"", 2, "0.00", "0.00", true},
        {"12a", 2, "0.00", "0.00", false},
        {"--1", 2, "0.00", "0.00", false},
    };
    for (const auto& c : cases) {
        bool ok = false;
        const Fixed f = Fixed::parse(c.in, c.scale, &ok);
        EXPECT_EQ(ok, c.ok) << c.in;
        EXPECT_EQ(f.toString().toStdString(), c.plain) << c.in;
        EXPECT_EQ(f.toDisplay().toStdString(), c.shown) << c.in;
    }
    // Operands of different scales are brought together: 1.5 + 0.25 = 1.75.
    EXPECT_EQ(Fixed::parse("1.5", 1) + Fixed::parse("0.25", 2), Fixed::parse("1.75", 2));
    EXPECT_LT(Fixed::parse("-1", 2), Fixed(0, 0));
}

TEST(Fixed, LongNumbersAreExactOrOutOfRangeNeverWrapped)
{
    // Thirty digits on each side are read; only what fits in the stored units is kept.
    const QString thirty(30, '9');
    EXPECT_EQ(Fixed::parse("0." + QString(29, '0') + "5", 2).toString(), "0.00");
    // The 5 sits far behind the cent, so the first dropped digit is 0 and the value stays 1.00; in
    // the next line that digit is 5 and it rounds up.
    EXPECT_EQ(Fixed::parse("1.00" + QString(26, '0') + "5", 2).toString(), "1.00");
    EXPECT_EQ(Fixed::parse("1.005" + QString(26, '0'), 2).toString(), "1.01");
    // At scale 2 this is 9223372036854775807 units, the largest 64-bit value; one cent more must
    // throw.
    EXPECT_EQ(Fixed::parse("92233720368547758.07", 2).units(), INT64_MAX);
    for (const QString& big : {QString("92233720368547758.08"), thirty + "." + thirty, "-" + thirty + "." + thirty,
                               "1" + QString(20, '0') + "." + QString(20, '1')}) {
        EXPECT_THROW(Fixed::parse(big, 2), std::overflow_error) << big.toStdString();
    }
    EXPECT_THROW(Fixed::parse(thirty, 30), std::overflow_error);
    // Three decimals multiply by 1000, and a tenth of the maximum leaves room for a factor of only
    // 10.
    EXPECT_THROW(Fixed::fromInt(INT64_MAX / 10, 3), std::overflow_error);
}

TEST(TextHelpers, CutTrimGcnamePrefix)
{
    EXPECT_EQ(data::cutToWidth("ABCDEFGHIJ", 4), "ABCD");
    EXPECT_EQ(data::cutToWidth("AB  ", 4), "AB");
    // Blanks are replaced one for one, so two in a row become two underscores.
    EXPECT_EQ(data::gcname("My  Report.xls"), "My__Report.xls");
    EXPECT_EQ(data::gcname(" a "), "_a_");
    EXPECT_EQ(data::gcname(""), "");
    EXPECT_TRUE(data::prefixMatch("SPRING FLING", "SPRING"));
    EXPECT_FALSE(data::prefixMatch("SPRING", ""));  // an empty prefix never matches everything
    EXPECT_TRUE(data::trimmedEqual(" SPRING ", "SPRING"));
    EXPECT_FALSE(data::trimmedEqual("SPRING FLING", "SPRING"));
}
