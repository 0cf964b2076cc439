/*
 * Checks the rodeo rules on records held in memory, with no screen opened. The fee, band and split
 * rules change the record they are given and return the names of the fields they changed, so the
 * tests compare both the values and that list. PlacesToPay also has state of its own, a spinner
 * value and the enabled rows, which can differ from the record. Its calls run in the order
 * activate(), then clicks or typing, then storeInto(), which writes the spinner value to the
 * record.
 */
#include <gtest/gtest.h>

#include "data/names.h"
#include "rodeos/fees.h"
#include "rodeos/payout.h"

using data::Fixed;
using namespace rodeos;

namespace {

// Parses with two decimals, so expected amounts can be written as text and compared to the cent.
Fixed m(const char* s)
{
    return Fixed::parse(QString::fromLatin1(s), 2);
}

// An empty rodeo row. The tests count on unset numbers reading as zero, such as pay1_1 or
// payplace.
data::Record rodeoRecord()
{
    return data::Record(data::findTable(tbl::rodeo));
}

// Band fields from..to of one table, as a list of values.
QList<qint64> bands(const data::Record& r, bool level1, int from, int to)
{
    // Both ends are included: 2 to 19 gives 18 values.
    QList<qint64> v;
    for (int k = from; k <= to; ++k) v << r.integer(bandField(level1, k));
    return v;
}

QList<qint64> all(int n, qint64 value)
{
    // The parentheses matter: braces would build a list of the two numbers n and value instead of
    // n copies.
    return QList<qint64>(n, value);
}

void expectRowZeroed(const data::Record& r, int n)
{
    // Row n has n fields, so row 4 covers pay4_1 to pay4_4.
    for (int k = 1; k <= n; ++k) EXPECT_TRUE(r.fixed(splitField(n, k)).isZero()) << splitField(n, k).toStdString();
}

}  // namespace

TEST(FeeArithmetic, SharesAndPayoutsToTheCent)
{
    // The share is taken from the fee after the three deductions, and the payout is what then
    // remains. First row: 50.00 - 10.00 - 5.00 - 2.00 = 33.00, 10.0% of that is 3.30, which leaves
    // 29.70. Negative results are not cut off at zero.
    struct Case {
        const char *fee, *stock, *awards, *office, *pct, *apcent, *payout;
    } cases[] = {
        {"50.00", "10.00", "5.00", "2.00", "10.0", "3.30", "29.70"},
        {"40.00", "7.50", "0", "0", "7.5", "2.44", "30.06"},     // 2.4375 rounds up
        {"10.05", "0", "0", "0", "10.0", "1.01", "9.04"},        // 1.005: half away from zero
        {"10.00", "15.00", "0", "0", "10.0", "-0.50", "-4.50"},  // fee below its deductions
        {"25.00", "0", "0", "0", "0.0", "0.00", "25.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fee) + " at " + c.pct);
        // The percentage has one decimal, unlike the money amounts, so Fixed(100, 1) in the next
        // test means 10.0%.
        const FeeFigures f =
            feeFigures(m(c.fee), m(c.stock), m(c.awards), m(c.office), Fixed::parse(QString::fromLatin1(c.pct), 1));
        EXPECT_EQ(f.apcent.toString(), QString::fromLatin1(c.apcent));
        EXPECT_EQ(f.payout.toString(), QString::fromLatin1(c.payout));

        // Stored in a fee row as computed, negatives included.
        data::Record row = newFeeRow(3);
        row.set(fields::rodeofee::fee, c.fee);
        row.set(fields::rodeofee::stcharge, c.stock);
        row.set(fields::rodeofee::awards, c.awards);
        row.set(fields::rodeofee::offfee, c.office);
        // Added money is set to show that it stays out of the sum: the payout must be the same as
        // from feeFigures().
        row.set(fields::rodeofee::adddoll, "500.00");
        applyFeeArithmetic(row, Fixed::parse(QString::fromLatin1(c.pct), 1));
        EXPECT_EQ(row.fixed(fields::rodeofee::apcent).toString(), QString::fromLatin1(c.apcent));
        EXPECT_EQ(row.fixed(fields::rodeofee::payout).toString(), QString::fromLatin1(c.payout));
        EXPECT_EQ(row.fixed(fields::rodeofee::adddoll), m("500.00"));
    }
}

TEST(FeeArithmetic, LeavingAFieldUnchangedRecomputesWithTheCurrentPercentage)
{
    data::Record row = newFeeRow(3);
    row.set(fields::rodeofee::fee, "50.00");
    // The list names only fields whose value really changed. The first call moves both from zero
    // to 5.00 and 45.00, the second finds them equal and returns nothing, and the third, at 5.0%,
    // gives 2.50 and 47.50.
    EXPECT_EQ(applyFeeArithmetic(row, Fixed(100, 1)), (QStringList{"apcent", "payout"}));
    EXPECT_TRUE(applyFeeArithmetic(row, Fixed(100, 1)).isEmpty());
    EXPECT_EQ(applyFeeArithmetic(row, Fixed(50, 1)), (QStringList{"apcent", "payout"}));
    EXPECT_EQ(row.fixed(fields::rodeofee::apcent), m("2.50"));
    EXPECT_EQ(row.fixed(fields::rodeofee::payout), m("47.50"));
}

TEST(BandRule, FillsTheNextLowerBoundOfTheSameTable)
{
    // An upper bound v in field k puts v + 1 into field k + 1, so 12 in lev4 gives 13 in lev5. The
    // value 999 is an open bound with no band after it, and 0 starts none either. Any bound but 0
    // in field 2 of either table also sets pay1_1 to 100.00.
    struct Case {
        const char* field;
        qint64 value;
        const char* next;  // field expected to change, or nullptr
        qint64 nextValue;
        bool setsPay11;
    } cases[] = {
        {"lev4", 12, "lev5", 13, false}, {"rlev18", 40, "rlev19", 41, false}, {"lev6", 999, nullptr, 0, false},
        {"lev2", 999, nullptr, 0, true}, {"rlev2", 5, "rlev3", 6, true},      {"lev2", 0, nullptr, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + std::to_string(c.value));
        data::Record r = rodeoRecord();
        // Both tables start at 7, a value no case expects as a result, so a missing or stray write
        // shows.
        for (int k = 1; k <= 19; ++k) {
            r.setInteger(bandField(true, k), 7);
            r.setInteger(bandField(false, k), 7);
        }
        r.setInteger(c.field, c.value);
        // Taken after the typed value is set, so that only the rule's own changes differ from it.
        const data::Record before = r;
        QStringList expected;
        // The order counts: pay1_1 is reported before the next bound.
        if (c.setsPay11) expected << "pay1_1";
        if (c.next) expected << c.next;
        EXPECT_EQ(bandRule(r, c.field), expected);
        if (c.next) {
            EXPECT_EQ(r.integer(c.next), c.nextValue);
        }
        EXPECT_EQ(r.fixed(fields::rodeo::pay1_1), c.setsPay11 ? m("100.00") : m("0.00"));
        // Every field not reported must be untouched, including the same band in the other table.
        for (const auto& f : r.def()->fields) {
            if (!expected.contains(f.name)) {
                EXPECT_EQ(r.raw(f.name), before.raw(f.name)) << f.name.toStdString();
            }
        }
    }
}

TEST(BandRule, IgnoresFieldsThatAreNotTypedUpperBounds)
{
    data::Record r = rodeoRecord();
    // Odd fields are lower bounds. They get nonzero values here so that the empty result can't
    // come from the rule for 0.
    r.setInteger(fields::rodeo::lev5, 20);
    r.setInteger(fields::rodeo::lev19, 30);
    EXPECT_TRUE(bandRule(r, "lev5").isEmpty());
    EXPECT_TRUE(bandRule(r, "lev19").isEmpty());
    EXPECT_TRUE(bandRule(r, "pay2_1").isEmpty());
}

TEST(SplitRule, LastFieldOfTheRowIsTheRest)
{
    // The last field becomes 100.00 less the others: 50.00 + 30.00 leaves 20.00. A sum above 100
    // goes negative, as 70.00 + 50.00 gives -20.00. Only the field being left must be nonzero; a
    // 0.00 elsewhere in the row doesn't stop the rule.
    struct Case {
        std::vector<const char*> typed;  // payN_1.. values
        int leave;                       // k of the field left
        const char* last;                // expected payN_N, nullptr: unchanged
    } cases[] = {
        {{"60.00"}, 1, "40.00"},
        {{"50.00", "30.00"}, 1, "20.00"},
        {{"50.00", "30.00"}, 2, "20.00"},
        {{"70.00", "50.00"}, 2, "-20.00"},
        {{"40.00", "0.00", "10.00"}, 2, nullptr},  // a field left at 0.00 changes nothing
        {{"40.00", "0.00", "10.00"}, 3, "50.00"},
    };
    for (const auto& c : cases) {
        // The typed values fill all fields but the last, hence one more for the row's size.
        const int n = static_cast<int>(c.typed.size()) + 1;
        SCOPED_TRACE(splitField(n, c.leave).toStdString());
        data::Record r = rodeoRecord();
        for (int k = 1; k < n; ++k) r.set(splitField(n, k), c.typed[k - 1]);
        // A value no case computes, so an untouched last field can be told from a recomputed one.
        r.set(splitField(n, n), "12.34");
        const QStringList changed = splitRule(r, splitField(n, c.leave));
        EXPECT_EQ(r.fixed(splitField(n, n)), m(c.last ? c.last : "12.34"));
        EXPECT_EQ(changed, c.last ? QStringList{splitField(n, n)} : QStringList{});
    }
    data::Record r = rodeoRecord();
    r.set(fields::rodeo::pay2_2, "100.00");
    EXPECT_TRUE(splitRule(r, "pay2_2").isEmpty());  // the computed field runs no rule
}

TEST(PlacesToPay, NewRodeoArrowsResetBothTablesThenOpen)
{
    data::Record copy = rodeoRecord();
    PlacesToPay page(data::EditMode::Add);
    // With no places stored, activation changes nothing and leaves all ten rows enabled until the
    // first click.
    EXPECT_TRUE(page.activate(copy).isEmpty());
    EXPECT_EQ(page.spinner(), 0);
    for (int n = 1; n <= 10; ++n) EXPECT_TRUE(page.rowEnabled(n));

    // Bounds typed before the first click are lost.
    copy.setInteger(fields::rodeo::lev2, 4);
    copy.setInteger(fields::rodeo::rlev4, 9);
    for (int n = 2; n <= 10; ++n) copy.set(splitField(n, 1), "10.00");
    // The second argument is the number of places after the click.
    page.upClick(copy, 1);
    for (bool level1 : {true, false}) {
        EXPECT_EQ(copy.integer(bandField(level1, 1)), 1);
        EXPECT_EQ(bands(copy, level1, 2, 19), all(18, 999));
    }
    for (int n = 2; n <= 10; ++n) {
        expectRowZeroed(copy, n);
        EXPECT_FALSE(page.rowEnabled(n));
        EXPECT_FALSE(page.controlEnabled(splitControl(n, 1)));
    }
    EXPECT_TRUE(page.rowEnabled(1));
    EXPECT_TRUE(page.controlEnabled("pay1_11"));

    page.upClick(copy, 2);
    page.upClick(copy, 3);
    for (bool level1 : {true, false}) {
        EXPECT_EQ(copy.integer(bandField(level1, 1)), 1);
        // A click up to n opens the bounds from field 2n on: field 2 for one place, field 6 for
        // three. On a new rodeo the fields between the first and there are reset to 0.
        EXPECT_EQ(bands(copy, level1, 2, 5), all(4, 0));
        EXPECT_EQ(bands(copy, level1, 6, 19), all(14, 999));
    }
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(page.rowEnabled(n), n <= 3) << n;

    // Down from 4 to 3: reset, no open bound; split 3 keeps its values.
    page.upClick(copy, 4);
    copy.set(fields::rodeo::pay3_1, "50.00");
    page.downClick(copy, 3);
    for (bool level1 : {true, false}) {
        EXPECT_EQ(copy.integer(bandField(level1, 1)), 1);
        EXPECT_EQ(bands(copy, level1, 2, 19), all(18, 0));
    }
    EXPECT_EQ(copy.fixed(fields::rodeo::pay3_1), m("50.00"));
    EXPECT_TRUE(page.rowEnabled(3));
    EXPECT_FALSE(page.rowEnabled(4));
    expectRowZeroed(copy, 4);

    // Another screen and back: the spinner returns to the copy's 0, the page stays.
    const data::Record before = copy;
    EXPECT_TRUE(page.activate(copy).isEmpty());
    EXPECT_EQ(page.spinner(), 0);
    EXPECT_EQ(copy, before);
    EXPECT_FALSE(page.rowEnabled(4));
    // The clicks never wrote payplace, so activate() read 0 again, and that 0 is stored rather
    // than the 3 last clicked.
    page.storeInto(copy);
    EXPECT_EQ(copy.integer(fields::rodeo::payplace), 0);
}

TEST(PlacesToPay, TenPlacesOpensNoBandAndEnablesEverySplit)
{
    data::Record copy = rodeoRecord();
    PlacesToPay page(data::EditMode::Add);
    page.activate(copy);
    page.upClick(copy, 9);
    page.upClick(copy, 10);
    // For ten places the first open field would be 20, past the last one, so no 999 is written.
    for (bool level1 : {true, false}) EXPECT_EQ(bands(copy, level1, 2, 19), all(18, 0));
    for (int n = 1; n <= 10; ++n) EXPECT_TRUE(page.rowEnabled(n));
}

TEST(PlacesToPay, StoredRodeoActivationOpensLevelOneOnlyAndArrowsFollow)
{
    data::Record stored = rodeoRecord();
    stored.setInteger(fields::rodeo::payplace, 5);
    for (int k = 1; k <= 19; ++k) {
        // Multiples of 3 and 4 give each field its own value within a table and never 0 or 999, so
        // kept and reset bands are easy to tell apart.
        stored.setInteger(bandField(true, k), k * 3);
        stored.setInteger(bandField(false, k), k * 4);
    }
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= n; ++k) stored.set(splitField(n, k), "10.00");

    data::Record copy = stored;
    PlacesToPay page(data::EditMode::Change);
    page.activate(copy);
    EXPECT_EQ(page.spinner(), 5);
    EXPECT_EQ(bands(copy, true, 1, 9), bands(stored, true, 1, 9));
    // Five places open level one from field 10, twice the count, while the other table keeps its
    // stored bounds until an arrow is clicked.
    EXPECT_EQ(bands(copy, true, 10, 19), all(10, 999));
    EXPECT_EQ(bands(copy, false, 1, 19), bands(stored, false, 1, 19));
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(page.rowEnabled(n), n <= 5) << n;
        if (n > 5) {
            expectRowZeroed(copy, n);
        } else {
            EXPECT_EQ(copy.fixed(splitField(n, 1)), m("10.00"));
        }
    }

    // Up 5 -> 6: the open bound into fields 12..19 of both tables, nothing else.
    const data::Record before = copy;
    const QStringList changed = page.upClick(copy, 6);
    for (bool level1 : {true, false}) {
        // Unlike on a new rodeo, the fields below the open bound keep their values instead of
        // going to 0.
        EXPECT_EQ(bands(copy, level1, 1, 11), bands(before, level1, 1, 11));
        EXPECT_EQ(bands(copy, level1, 12, 19), all(8, 999));
    }
    for (const auto& f : changed) EXPECT_TRUE(f.startsWith("rlev")) << f.toStdString();  // lev12.. were 999 already
    EXPECT_TRUE(page.rowEnabled(6));
    EXPECT_FALSE(page.rowEnabled(7));

    // Down 6 -> 5 leaves every band as it is.
    const data::Record beforeDown = copy;
    page.downClick(copy, 5);
    for (bool level1 : {true, false}) EXPECT_EQ(bands(copy, level1, 1, 19), bands(beforeDown, level1, 1, 19));
    EXPECT_FALSE(page.rowEnabled(6));

    // Typing only moves the spinner; Save stores it.
    page.typed(8);
    // 11 is above the ten places there are, so the spinner stays at 8. Rows follow the arrows
    // alone: row 6 remains disabled although 8 was typed.
    page.typed(11);
    EXPECT_EQ(page.spinner(), 8);
    EXPECT_FALSE(page.rowEnabled(6));
    page.storeInto(copy);
    EXPECT_EQ(copy.integer(fields::rodeo::payplace), 8);
}

TEST(PlacesToPay, StoredRodeoWithoutPlacesChangesNothing)
{
    data::Record copy = rodeoRecord();
    // Both values would be lost if activation reset the bands or zeroed the rows above the stored
    // count of 0.
    copy.setInteger(fields::rodeo::lev4, 12);
    copy.set(fields::rodeo::pay10_1, "5.00");
    const data::Record before = copy;
    PlacesToPay page(data::EditMode::Delete);
    EXPECT_TRUE(page.activate(copy).isEmpty());
    EXPECT_EQ(copy, before);
    for (int n = 1; n <= 10; ++n) EXPECT_TRUE(page.rowEnabled(n));
}
