/*
 * Checks the exact fraction type and the place walk that turns a sorted list of results into
 * standings and values. The walk is given results already in ranking order and a WalkSpec that
 * says what each place is worth, how far past the last place it may go, which results are no
 * result at all and when a value is written. Tied results share the sum of their places and all
 * take the first of these places as standing.
 */
#include <gtest/gtest.h>

#include "calc/walk.h"

using calc::Frac;
using calc::Placed;
using calc::WalkSpec;
using calc::WriteValue;

namespace {

// standing and written value (hundredths, or -1 when not written) of every placed unit
struct Got {
    // The three lists run in parallel, one element per placed unit; results the walk skips or
    // never reaches have no element at all.
    std::vector<int> standings;
    std::vector<std::int64_t> values;
    std::vector<int> units;
};

// The results must already be sorted best first. Units are indexes into that list, so skipped rows
// at the top show up as a first unit above 0.
Got walk(const std::vector<std::int64_t>& results, const WalkSpec& rules)
{
    Got g;
    for (const Placed& p : calc::placeWalk(results, rules)) {
        g.units.push_back(p.unit);
        g.standings.push_back(p.standing);
        g.values.push_back(p.writeValue ? p.value.roundedUnits(2) : -1);
    }
    return g;
}

// Place 1 is worth `first` and each next place first / n less, so place n + 1 is worth 0. The
// bound counts places beyond n. Because only positive values are written, a unit can have a
// standing and no value.
WalkSpec linear(std::int64_t first, int n, int bound, bool rawSum, bool stop = true)
{
    WalkSpec s;
    calc::setLinear(s, Frac(first), n, rawSum);
    s.bound = bound;
    s.stopRule = stop;
    s.sentinels = {0};
    s.write = WriteValue::Positive;
    return s;
}

}  // namespace

TEST(Fraction, RoundsOnceHalfAwayFromZero)
{
    // The value is kept exact until the single rounding at the end. In the last two cases the
    // remainder is 2^126, and doubling it to compare with the denominator would already leave the
    // signed 128-bit range.
    struct Case {
        Frac v;
        int scale;
        std::int64_t units;
    } cases[] = {
        {Frac::units(15000, 2) * Frac::units(3333, 2) / Frac(100), 2, 5000},  // 150.00 x 33.33 % = 49.995
        {Frac::units(49995, 3), 2, 5000},                                     // 49.995 -> 50.00
        {Frac::units(-49995, 3), 2, -5000},
        {Frac(1, 3), 2, 33},
        {Frac(2, 3), 2, 67},
        {Frac(-1, 8), 2, -13},
        {Frac(42855, 1000), 2, 4286},  // 42.855 -> 42.86
        // a remainder past half of a denominator near the 128-bit limit
        {Frac(Frac::Int(1) << 126, (Frac::Int(1) << 126) + 1), 0, 1},
        {Frac(-(Frac::Int(1) << 126), (Frac::Int(1) << 126) + 1), 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.v.roundedUnits(c.scale), c.units);
    EXPECT_EQ(Frac(1, 3) + Frac(1, 6), Frac(1, 2));
    EXPECT_LT(Frac(-1, 2), Frac(1, 3));
    EXPECT_THROW(Frac(1) / Frac(0), std::domain_error);
    const Frac big(Frac::Int(1) << 100, 1);
    EXPECT_THROW(big * big, std::overflow_error);
    // 2^100 x 100 would still fit 128 bits, but not the whole number that is returned, so it must
    // throw and not wrap around.
    EXPECT_THROW(big.roundedUnits(2), std::overflow_error);
}

TEST(PlaceWalk, LinearStandingsAndValuesPastTheBound)
{
    // times 10 .. 17 with a tie over place 3: n 3, B 4, F 6 (d 2)
    const Got g = walk({10, 11, 12, 12, 13, 14, 15, 16, 17}, linear(6, 3, 4, true));
    EXPECT_EQ(g.standings, (std::vector<int>{1, 2, 3, 3, 5, 6, 7}));
    EXPECT_EQ(g.values, (std::vector<std::int64_t>{600, 400, 100, 100, -1, -1, -1}));
    EXPECT_EQ(g.units.back(), 6);  // the rows at 16 and 17 are not reached

    // a single at numplaces ends the walk
    EXPECT_EQ(walk({10, 11, 12, 13, 14}, linear(6, 3, 4, true)).units, (std::vector<int>{0, 1, 2}));
}

TEST(PlaceWalk, LinearTieValues)
{
    // In "F 5 n 4" the step is 1.25, so places 2 and 3 are worth 3.75 and 2.50; the share of 3.125
    // rounds to 3.13. At places 10 and 11 the two share 1.00 and 0, which is 0.50 each. The two
    // cases at 10-12 differ only in the raw sum flag: it decides whether a value is written, not
    // the standings.
    struct Case {
        const char* what;
        std::vector<std::int64_t> results;
        std::int64_t first;
        int n;
        bool rawSum;
        std::vector<std::int64_t> values;
        std::vector<int> standings;
    } cases[] = {
        {"four tied first", {5, 5, 5, 5, 9}, 10, 10, true, {875, 875, 875, 875, 600}, {1, 1, 1, 1, 5}},
        {"F 5 n 4", {10, 11, 11, 12}, 5, 4, true, {500, 313, 313, 125}, {1, 2, 2, 4}},
        {"three at 10-12, raw sum",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 20, 20},
         10,
         10,
         true,
         {1000, 900, 800, 700, 600, 500, 400, 300, 200, 33, 33, 33},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}},
        {"three at 10-12, no raw sum",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 20, 20},
         10,
         10,
         false,
         {1000, 900, 800, 700, 600, 500, 400, 300, 200, -1, -1, -1},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}},
        {"two at 10-11",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 20},
         10,
         10,
         true,
         {1000, 900, 800, 700, 600, 500, 400, 300, 200, 50, 50},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}},
    };
    for (const Case& c : cases) {
        const Got g = walk(c.results, linear(c.first, c.n, 4, c.rawSum));
        EXPECT_EQ(g.values, c.values) << c.what;
        EXPECT_EQ(g.standings, c.standings) << c.what;
    }
}

TEST(PlaceWalk, GroupStillOpenAtTheBoundGetsNothing)
{
    // n 3, B 4: a tie over place 3, then a group starting at place 6
    const Got three = walk({1, 2, 3, 3, 4, 5, 5, 5}, linear(6, 3, 4, true));
    // Places 6 to 8 would cross the bound at place 7, so none of the three is placed. With two
    // tied, the group ends on place 7 and both are.
    EXPECT_EQ(three.units, (std::vector<int>{0, 1, 2, 3, 4}));
    const Got two = walk({1, 2, 3, 3, 4, 5, 5, 9}, linear(6, 3, 4, true));
    EXPECT_EQ(two.standings, (std::vector<int>{1, 2, 3, 3, 5, 6, 6}));
}

TEST(PlaceWalk, SentinelsAndTheEndOfTheList)
{
    // timed list: sentinel rows at the top are stepped over
    EXPECT_EQ(walk({0, 0, 10, 11}, linear(6, 3, 4, true)).standings, (std::vector<int>{1, 2}));
    // Standings start at 1 with the first real result, while the units keep their position in the
    // whole list.
    EXPECT_EQ(walk({0, 0, 10, 11}, linear(6, 3, 4, true)).units, (std::vector<int>{2, 3}));
    // scored list: sentinels at the bottom end the walk
    EXPECT_EQ(walk({900, 800, 0, 0}, linear(6, 3, 4, true)).units, (std::vector<int>{0, 1}));
    EXPECT_TRUE(walk({0, 0}, linear(6, 3, 4, true)).units.empty());
    EXPECT_TRUE(walk({}, linear(6, 3, 4, true)).units.empty());
}

TEST(PlaceWalk, PlaceNumberWithoutBoundLeavesTrailingZeros)
{
    WalkSpec s;
    // The value written is the standing itself, so place 2 reads as 200 hundredths. No sentinels
    // are set here, and still the zeros at the end get no place.
    calc::setPlaceNumber(s);
    s.stopRule = false;
    s.write = WriteValue::Always;
    const Got g = walk({5000, 4000, 4000, 4000, 3000, 0, 0}, s);
    EXPECT_EQ(g.values, (std::vector<std::int64_t>{100, 200, 200, 200, 500}));
    EXPECT_EQ(walk({1200, 1200, 1200, 1200}, s).standings, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(walk({700}, s).standings, (std::vector<int>{1}));
    EXPECT_TRUE(walk({0}, s).units.empty());
}

TEST(PlaceWalk, SharesOfAPool)
{
    WalkSpec s;
    // Shares are percentages of the pool. Places past the list are worth 0, and since the value is
    // written even then, they show 0 and not -1.
    calc::setShares(s, Frac(100), {Frac(50), Frac(30), Frac(20)});
    s.numplaces = 3;
    s.bound = 4;
    s.sentinels = {0};
    s.write = WriteValue::Always;
    // three tied for places 1 to 3: a third each; a tie across the last paid place halves place 3
    EXPECT_EQ(walk({9, 9, 9, 12}, s).values, (std::vector<std::int64_t>{3333, 3333, 3333, 0}));
    EXPECT_EQ(walk({9, 10, 11, 11, 12}, s).values, (std::vector<std::int64_t>{5000, 3000, 1000, 1000, 0}));
}
