/*
 * Tests all-around points and payouts at an ordinary rodeo. The fixture sets up rodeo 7 with event
 * points off; each test switches on the percentages it needs, adds a fee row, place bands and
 * splits, then presses one go-round and checks each entry's hundredths. A payout depends on all of
 * these together: the number of entries sets both the purse and the number of paid places, and the
 * split for that number of places divides the purse.
 */
#include <gtest/gtest.h>

#include "builder.h"
#include "calc/payout.h"

using namespace calctest;
using calc::Notice;
using calc::Press;

namespace {

using V = std::vector<std::int64_t>;

// All-around and payout runs: points off, so only the step under test writes.
struct MoneyRun : ::testing::Test {
    Season s;
    Adder add{s};
    void SetUp() override
    {
        Rodeo r = rodeo(7);
        r.pointsPct = {0, 0, 0, 0};
        s.rodeos.push_back(r);
        s.events.push_back(event("BARREL RACING", "T", false, true, 1));
        s.events.push_back(event("BAREBACK", "S", false, true, 2));
        s.events.push_back(event("TEAM ROPING", "T", true, true, 3));
    }
    Rodeo& rod() { return s.rodeos[0]; }
    // Fills lev from index 1 as pairs of lowest and highest count, one pair for each number of
    // places: {1, 3, 4, 6} pays one place for 1 to 3 entries and two for 4 to 6. Slots past the
    // list keep their old values.
    void bands(std::initializer_list<int> lev)
    {
        int k = 1;
        for (int v : lev) rod().lev[k++] = v;
    }
    // Sets the shares used when n places are paid, in hundredths of a percent, with first place at
    // index 1; 33.33 is stored as 3333.
    void split(int n, std::initializer_list<double> pcts)
    {
        int k = 1;
        for (double p : pcts) rod().split[n][k++] = cents(p);
    }
    void fee(const char* ev, double payout, double added)
    {
        s.fees.push_back({7, QString::fromLatin1(ev), 0, cents(payout), cents(added)});
    }
    calc::RunResult press(const char* ev, int go)
    {
        calc::RunResult r = calc::run(s, {Press{7, QString::fromLatin1(ev), go, false}});
        EXPECT_TRUE(r.ok()) << r.outcome.message.toStdString();
        return r;
    }
};

}  // namespace

TEST_F(MoneyRun, FirstGoPayoutWithTiesAndNoTimes)
{
    fee("BARREL RACING", 40.00, 100.00);
    rod().payPct[0] = 5000;
    bands({1, 3, 4, 6, 7, 9, 10, 999});
    split(3, {50, 30, 20});
    const auto rows =
        add.times(7, "BARREL RACING", calc::First, {15.100, 15.250, 15.400, 15.400, 15.900, 16.050, 0, 0});
    const calc::RunResult r = press("BARREL RACING", calc::First);
    // Entries without a time still count: 8 x 40.00 + 100.00 = 420.00, and 50 % of that is 210.00.
    // Eight entries fall in the third band, so three places are paid 105.00, 63.00 and 42.00. The
    // two tied for third share the last, 21.00 each.
    EXPECT_EQ(field(s, rows, &Entry::payout, 0), (V{10500, 6300, 2100, 2100, 0, 0, 0, 0}));
    const auto st = texts(r, Notice::Status);
    EXPECT_NE(std::find(st.begin(), st.end(), "Processing Payout Dollars for: BARREL RACING"), st.end());
}

TEST_F(MoneyRun, EntryBasedAllAroundAndAnExactPurse)
{
    rod().dentry = true;
    rod().aaplace = 6;
    rod().aacount = 100;
    rod().aaPct[0] = 5000;
    rod().payPct[0] = 10000;
    fee("BARREL RACING", 10.00, 60.00);
    bands({1, 4, 5, 8, 9, 999});
    split(3, {33.33, 33.33, 33.34});
    const auto rows = add.times(7, "BARREL RACING", calc::First,
                                {15.200, 15.500, 15.500, 15.800, 16.000, 16.200, 16.400, 16.600, 16.900});
    const calc::RunResult r = press("BARREL RACING", calc::First);
    // The amounts fit 29, 24, 19, 14, 9 and 5 % of 72.50, which is half of aacount 100 plus 5 for
    // each of nine entries. First gets 21.025, stored as 2103; the two tied for second share 17.40
    // and 13.775, stored as 1559 each.
    EXPECT_EQ(field(s, rows, &Entry::aapts, 0), (V{2103, 1559, 1559, 1015, 653, 363, 0, 0, 0}));
    // The purse is 9 x 10.00 + 60.00 = 150.00. First place's 33.33 % is 49.995 and is stored as
    // 50.00, and the three payments add up to the purse exactly.
    EXPECT_EQ(field(s, rows, &Entry::payout, 0), (V{5000, 5000, 5000, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(field(s, rows, &Entry::estand, 0), (V{0, 0, 0, 0, 0, 0, 0, 0, 0}));  // no standing
    const auto st = texts(r, Notice::Status);
    EXPECT_NE(std::find(st.begin(), st.end(), "Processing All Around Points for: BARREL RACING       "), st.end());
    EXPECT_EQ(texts(r, Notice::Timed), (std::vector<QString>{"Event Points Calculation Bypassed...", QString()}));
}

TEST_F(MoneyRun, EntryBasedScoredAndTeamPools)
{
    rod().dentry = true;
    rod().aacount = 500;
    rod().aaPct[0] = 10000;
    // Eight entries make a pool of 500 + 8 x 5 = 540.00, and 29 % of it is 156.60. Six places are
    // paid whatever aaplace holds: in the last case it is 4, yet sixth still gets 27.00. Six tied
    // entries share the whole 530.00, 88.33 each, but a tie of seven, one more than the paid
    // places, gets nothing.
    struct Case {
        const char* what;
        int aaplace;
        std::vector<double> scoresIn;
        V aapts;
    } cases[] = {
        {"eight", 6, {80, 79, 78, 77, 76, 75, 74, 73}, {15660, 12960, 10260, 7560, 4860, 2700, 0, 0}},
        {"two tied first", 6, {80, 80, 78, 77, 76, 75, 74, 73}, {14310, 14310, 10260, 7560, 4860, 2700, 0, 0}},
        {"six all tied", 2, {70, 70, 70, 70, 70, 70}, {8833, 8833, 8833, 8833, 8833, 8833}},
        {"seven all tied", 2, {70, 70, 70, 70, 70, 70, 70}, {0, 0, 0, 0, 0, 0, 0}},
        {"tie for fourth", 4, {80, 79, 78, 77, 77, 75, 74, 73}, {15660, 12960, 10260, 6210, 6210, 2700, 0, 0}},
    };
    for (const Case& c : cases) {
        s.entries.clear();
        rod().aaplace = c.aaplace;
        std::vector<int> rows;
        for (double v : c.scoresIn) rows.push_back(add.add(7, "BAREBACK", calc::First, tenths(v), true));
        press("BAREBACK", calc::First);
        EXPECT_EQ(field(s, rows, &Entry::aapts, 0), c.aapts) << c.what;
    }

    s.entries.clear();
    rod().aaplace = 6;
    std::vector<std::pair<int, int>> teams;
    for (double t : {6.0, 6.5, 7.0, 7.5}) teams.push_back(add.team(7, "TEAM ROPING", calc::First, t));
    press("TEAM ROPING", calc::First);
    V got;
    for (auto [h, l] : teams) {
        EXPECT_EQ(s.entries[h].aapts[0], s.entries[l].aapts[0]);
        got.push_back(s.entries[h].aapts[0]);
    }
    // Teams are counted, not entries: the pool is 500 + 4 x 5 = 520.00, and each partner gets the
    // full share, 29 % or 150.80 for first.
    EXPECT_EQ(got, (V{15080, 12480, 9880, 7280}));
}

TEST_F(MoneyRun, TeamLinearPassesAndTeamPayout)
{
    rod().aaplace = 4;
    rod().aacount = 8;
    rod().aaPct[0] = 10000;
    rod().payPct[0] = 5000;
    fee("TEAM ROPING", 30.00, 50.00);
    bands({1, 3, 4, 6, 7, 9, 10, 999});
    split(2, {60, 40});
    std::vector<std::pair<int, int>> teams;
    for (double t : {6.800, 7.200, 7.200, 8.100, 9.500}) teams.push_back(add.team(7, "TEAM ROPING", calc::First, t));
    press("TEAM ROPING", calc::First);
    V aaHead, aaHeel, standHead, pay;
    for (auto [h, l] : teams) {
        aaHead.push_back(s.entries[h].aapts[0]);
        aaHeel.push_back(s.entries[l].aapts[0]);
        standHead.push_back(s.entries[h].estand[0]);
        EXPECT_EQ(s.entries[h].payout[0], s.entries[l].payout[0]);
        pay.push_back(s.entries[h].payout[0]);
    }
    // Without dentry the points fall in even steps, 8, 6, 4 and 2 for aaplace 4 and aacount 8. The
    // tie for second shares (6 + 4) / 2 = 5, and the fifth team gets neither points nor a
    // standing.
    EXPECT_EQ(aaHead, (V{800, 500, 500, 200, 0}));
    EXPECT_EQ(aaHeel, aaHead);
    EXPECT_EQ(standHead, (V{1, 2, 2, 4, 0}));
    // Five teams give (5 x 30.00 + 50.00) x 50 % = 100.00 and two paid places. The two teams tied
    // for second share the 40.00 for that place, and both partners are paid the same amount.
    EXPECT_EQ(pay, (V{6000, 2000, 2000, 0, 0}));
}

TEST_F(MoneyRun, AnOrphanHeaderIsATeamOfItsOwn)
{
    rod().payPct[0] = 10000;
    fee("TEAM ROPING", 20.00, 0);
    bands({1, 2, 3, 999});
    split(2, {60, 40});
    const auto x = add.team(7, "TEAM ROPING", calc::First, 6.0);
    const int orphan = add.add(7, "TEAM ROPING", calc::First, ms(6.5), false, 1);
    const auto y = add.team(7, "TEAM ROPING", calc::First, 7.0);
    // the partner found by member when the cnum link is stale (a copied entry)
    s.entries[y.first].cnumt = 999999;
    press("TEAM ROPING", calc::First);
    // Three teams make a purse of 60.00, split 36.00 and 24.00. If the stale link broke the last
    // pair in two, there would be four teams, a purse of 80.00, and first place would get 48.00.
    EXPECT_EQ(s.entries[x.first].payout[0], 3600);
    EXPECT_EQ(s.entries[x.second].payout[0], 3600);
    EXPECT_EQ(s.entries[orphan].payout[0], 2400);
    EXPECT_EQ(s.entries[y.first].payout[0], 0);
    EXPECT_EQ(s.entries[y.second].payout[0], 0);
}

TEST_F(MoneyRun, AverageAndShortGo)
{
    // the average: a sum of 0.000 (no time anywhere) is not paid first
    rod().payPct = {0, 0, 10000, 10000};
    fee("BARREL RACING", 10.00, 0);
    bands({1, 999});
    const auto avg = add.times(7, "BARREL RACING", calc::First, {10.000, 11.000, 0});
    press("BARREL RACING", calc::Average);
    // The entry without a time still adds its fee, so the one paid place takes 3 x 10.00 = 30.00.
    EXPECT_EQ(field(s, avg, &Entry::payout, calc::Average), (V{3000, 0, 0}));

    // the short go: 4 places by the bands, capped at the 3 drawn entries
    fee("BAREBACK", 10.00, 0);
    bands({1, 1, 2, 2, 3, 3, 4, 999});
    split(3, {50, 30, 20});
    std::vector<int> rows;
    for (double v : {80.0, 75.0, 70.0}) rows.push_back(add.add(7, "BAREBACK", calc::Short, tenths(v), true));
    for (int i = 0; i < 3; ++i) rows.push_back(add.add(7, "BAREBACK", calc::First, tenths(60), true));
    press("BAREBACK", calc::Short);
    // The purse comes from all six entries of the event, 60.00, though only the three with a
    // short-go score can be paid.
    EXPECT_EQ(field(s, rows, &Entry::payout, calc::Short), (V{3000, 1800, 1200, 0, 0, 0}));
}

TEST_F(MoneyRun, PlaceBands)
{
    bands({1, 3, 4, 6, 7, 9, 10, 999});
    // The counts sit on the edges of the bands, where 3 pays one place and 4 pays two. 5000 lies
    // above the last band's 999 and still pays four.
    struct Case {
        int count, places;
    } cases[] = {{1, 1}, {3, 1}, {4, 2}, {8, 3}, {9, 3}, {10, 4}, {5000, 4}};
    for (const Case& c : cases) EXPECT_EQ(calc::placesPaid(rod(), true, c.count), c.places) << c.count;
    // every one of the nine bands, one count each, and field 19 for ten places
    bands({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10});
    for (int count = 1; count <= 10; ++count) EXPECT_EQ(calc::placesPaid(rod(), true, count), count) << count;
    EXPECT_EQ(calc::placesPaid(rod(), true, 0), 0);
    // no band covers the count: field 19 and up pays 10, else nothing
    for (int k = 1; k <= 18; ++k) rod().rlev[k] = 100 + k;
    rod().rlev[19] = 50;
    EXPECT_EQ(calc::placesPaid(rod(), false, 60), 10);
    EXPECT_EQ(calc::placesPaid(rod(), false, 20), 0);
}

TEST_F(MoneyRun, NoFeeRowWritesNothing)
{
    rod().payPct[0] = 10000;
    bands({1, 999});
    const auto rows = add.times(7, "BARREL RACING", calc::First, {15.0, 16.0});
    const calc::RunResult r = press("BARREL RACING", calc::First);
    // The payout is switched on and a place is due, but without a fee row the run still succeeds,
    // pays nothing and leaves one notice.
    EXPECT_EQ(field(s, rows, &Entry::payout, 0), (V{0, 0}));
    std::vector<Notice> keys;
    for (const Notice& n : r.notices)
        if (n.kind == Notice::UntilKey) keys.push_back(n);
    EXPECT_EQ(keys, (std::vector<Notice>{{Notice::UntilKey,
                                          "There is NO FEE/PAYOUT information for: SPRING RODEO -- BARREL RACING", 0,
                                          true}}));
}
