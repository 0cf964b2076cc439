/*
 * Tests the calculation at a finals rodeo: all-around pools for each go-round, the split between
 * team partners, and the bonus for final totals. The fixture sets up rodeo 40 with event points
 * off and all-around at 100 %. Tests add entries, call press for one go-round, with the bonus if
 * wanted, and compare the stored hundredths. Some tests press several times on the same season, so
 * later results build on earlier ones.
 */
#include <gtest/gtest.h>

#include "builder.h"

using namespace calctest;
using calc::Notice;
using calc::Press;

namespace {

using V = std::vector<std::int64_t>;

struct FinalsRun : ::testing::Test {
    Season s;
    // Adder keeps a reference to s, so s has to be declared before it.
    Adder add{s};
    void SetUp() override
    {
        Rodeo r = rodeo(40, "STATE FINALS");
        r.finalrod = true;
        r.pointsPct = {0, 0, 0, 0};
        r.aaPct = {10000, 10000, 10000, 10000};
        s.rodeos.push_back(r);
        s.events.push_back(event("BARREL RACING", "T", false, true, 1));
        s.events.push_back(event("BAREBACK", "S", false, true, 2));
        s.events.push_back(event("TEAM ROPING", "T", true, true, 3));
        s.events.push_back(event("CUTTING", "X", false, true, 4));
    }
    Rodeo& rod() { return s.rodeos[0]; }
    // A go of -1 with bonus set is how the tests ask for the bonus without a go-round.
    calc::RunResult press(const char* ev, int go, bool bonus = false)
    {
        calc::RunResult r = calc::run(s, {Press{40, QString::fromLatin1(ev), go, bonus}});
        EXPECT_TRUE(r.ok()) << r.outcome.message.toStdString();
        return r;
    }
    // Times rise by 0.100 from 10.000, so row i stands in place i + 1 until a test makes ties. The
    // name hides calctest::field inside this fixture, which is why the tests write that one out in
    // full.
    std::vector<int> field(int n, int go)
    {
        std::vector<int> rows;
        for (int i = 0; i < n; ++i) rows.push_back(add.add(40, "BARREL RACING", go, 10000 + 100 * i, false));
        return rows;
    }
    // finals entries with totals (hundredths) in spts, one member each
    std::vector<int> totals(const char* ev, std::initializer_list<std::int64_t> ts)
    {
        std::vector<int> rows;
        for (std::int64_t t : ts) {
            const int i = add.add(40, ev, calc::First, 0, false);
            s.entries[i].finalrod = true;
            s.entries[i].spts = t;
            rows.push_back(i);
        }
        return rows;
    }
};

}  // namespace

TEST_F(FinalsRun, PoolsByGoRound)
{
    // Four places share the pool 40, 30, 20 and 10 %, and tied entries share the places they
    // cover. Two tied for second get (3429 + 2286) / 2 = 2857; three tied for third get (2286 +
    // 1143 + 0) / 3 = 1143, because the fifth place pays nothing. The average pool grows from 10
    // to 20 entries.
    struct Case {
        const char* what;
        int n, go;
        std::vector<int> ties;  // entries i and i+1 share a time
        V first;                // aapts of the first rows
    } cases[] = {
        {"1st go, 10", 10, calc::First, {}, {4572, 3429, 2286, 1143, 0, 0}},
        {"two tied 2nd", 10, calc::First, {1}, {4572, 2857, 2857, 1143, 0}},
        {"three tied 3rd", 10, calc::First, {2, 3}, {4572, 3429, 1143, 1143, 1143, 0, 0}},
        {"average, 10", 10, calc::Average, {}, {6857, 5143, 3428, 1714, 0}},
        {"average, 20", 20, calc::Average, {}, {8571, 6428, 4286, 2143, 0}},
        {"short go", 3, calc::Short, {}, {6000, 4500, 3000}},
    };
    for (const Case& c : cases) {
        s.entries.clear();
        auto rows = field(c.n, c.go);
        // Ties are copied in list order, so {2, 3} chains: row 3 takes row 2's time, then row 4
        // takes row 3's, and all three are equal.
        for (int t : c.ties) s.entries[rows[t + 1]].tyme[c.go] = s.entries[rows[t]].tyme[c.go];
        // The money tests show an average paid from first-go times alone, so the same times, ties
        // included, go into the first go as well.
        if (c.go == calc::Average)
            for (int i : rows) s.entries[i].tyme[calc::First] = s.entries[i].tyme[calc::Average];
        const calc::RunResult r = press("BARREL RACING", c.go);
        // Only as many leading rows are checked as the case lists; "average, 20" looks at five of
        // its twenty.
        rows.resize(c.first.size());
        EXPECT_EQ(calctest::field(s, rows, &Entry::aapts, c.go), c.first) << c.what;
        // The event name is padded with spaces to 20 characters in this status text.
        EXPECT_EQ(texts(r, Notice::Status)[2], "Processing Event Points for: BARREL RACING       ") << c.what;
    }
}

TEST_F(FinalsRun, TeamPoolsPerPartner)
{
    for (int go : {calc::First, calc::Short}) {
        s.entries.clear();
        std::vector<std::pair<int, int>> teams;
        for (int t = 0; t < 10; ++t) teams.push_back(add.team(40, "TEAM ROPING", go, 7.0 + t));
        press("TEAM ROPING", go);
        V heads, heels;
        for (auto [h, l] : teams) {
            heads.push_back(s.entries[h].aapts[go]);
            heels.push_back(s.entries[l].aapts[go]);
        }
        // In the first go each partner gets what a single entry gets among ten, 4572 for first
        // place. In the short go each gets half of the single amount, 3000 instead of 6000.
        const V want = go == calc::First ? V{4572, 3429, 2286, 1143, 0, 0, 0, 0, 0, 0}
                                         : V{3000, 2250, 1500, 750, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(heads, want) << go;
        EXPECT_EQ(heels, want) << go;
    }
}

TEST_F(FinalsRun, AFinalsRodeoThenTheShortGoWithTheBonus)
{
    rod().aaplace = 2;
    rod().aacount = 500;
    rod().dentry = true;  // not read at a finals rodeo
    rod().pointsPct = {10000, 0, 10000, 0};
    rod().aaPct = {10000, 0, 2500, 0};
    s.bonusPoints = 5000;
    // A, B, C, D, E
    const auto rows = add.times(40, "BARREL RACING", calc::First, {15.300, 15.100, 15.600, 15.300, 15.900});
    const calc::RunResult first = press("BARREL RACING", calc::First);
    // B is first with 4000. A and D tie at 15.300 and share second and third, (3000 + 2000) / 2 =
    // 2500; C gets 1000 for fourth.
    EXPECT_EQ(calctest::field(s, rows, &Entry::aapts, calc::First), (V{2500, 4000, 1000, 2500, 0}));
    std::vector<Notice> payout;
    for (const Notice& n : first.notices)
        if (n.kind == Notice::NoWait) payout.push_back(n);
    EXPECT_EQ(payout, (std::vector<Notice>{{Notice::NoWait, "Payout Calculation Bypassed...", 0, false}}));

    const std::vector<double> shortGo = {15.000, 15.200, 16.000, 15.400, 15.100};
    const V spts = {2500, 3000, 1450, 3100, 950};
    for (int i = 0; i < 5; ++i) {
        s.entries[rows[i]].tyme[calc::Short] = ms(shortGo[i]);
        s.entries[rows[i]].posdraw2 = i + 1;
        s.entries[rows[i]].spts = spts[i];
        s.entries[rows[i]].finalrod = true;
    }
    const int other = add.add(40, "BAREBACK", calc::First, tenths(70), true);
    s.entries[other].finalrod = true;
    s.entries[other].ptsbonus = 1234;
    const calc::RunResult shortRun = press("BARREL RACING", calc::Short, true);
    // The order is A, E, B, D, C. The amounts match the short go with three entries in
    // PoolsByGoRound, although aaPct is set differently here.
    EXPECT_EQ(calctest::field(s, rows, &Entry::aapts, calc::Short), (V{6000, 3000, 0, 1500, 4500}));
    // First-go event points survive the short-go press: B has 10.00, A and D share (8.00 + 6.00) /
    // 2 = 7.00, then come 4.00 and 2.00.
    EXPECT_EQ(calctest::field(s, rows, &Entry::pts, calc::First), (V{700, 1000, 400, 700, 200}));
    V bonus;
    for (int i : rows) bonus.push_back(s.entries[i].ptsbonus);
    // The order is that of the first-go points above, not of the spts set before the press, where
    // D's 3100 was highest. A and D share second and third, (4500 + 4000) / 2 = 4250.
    EXPECT_EQ(bonus, (V{4250, 5000, 3500, 4250, 3000}));
    EXPECT_TRUE(texts(shortRun, Notice::NoWait).empty());
    EXPECT_EQ(s.entries[other].ptsbonus, 1234);
    // Five barrel racing entries and the bareback one, which has finalrod set but keeps its bonus
    // because its event was not pressed.
    EXPECT_EQ(s.finalsRows.size(), 6u);
    EXPECT_EQ(s.bonusRows.size(), 5u);

    // a second entry of B without results, added last: B's first entry keeps its bonus
    const int again = add.add(40, "BARREL RACING", calc::Short, 0, false);
    s.entries[again].ridnum = s.entries[rows[1]].ridnum;
    s.entries[again].finalrod = true;
    press("BARREL RACING", -1, true);
    bonus.clear();
    for (int i : rows) bonus.push_back(s.entries[i].ptsbonus);
    EXPECT_EQ(bonus, (V{4250, 5000, 3500, 4250, 3000}));
    EXPECT_EQ(s.entries[again].ptsbonus, 0);
    EXPECT_EQ(s.bonusRows.size(), 5u);
}

TEST_F(FinalsRun, BonusPlaces)
{
    s.bonusPoints = 5000;
    // Ten places step down by 500 from 5000. Tenth and eleventh with equal totals share (500 + 0)
    // / 2 = 250. Four tied at the top get 4375 each, which is not the plain mean of their places,
    // 4250, and the next entry still gets fifth place's 3000. In the team event each two entries
    // in order of total form one place, so 12000 and 11800 both get 5000.
    struct Case {
        const char* what;
        const char* ev;
        std::vector<std::int64_t> totals;
        V bonus;
    } cases[] = {
        {"four tied first", "BARREL RACING", {9000, 9000, 9000, 9000, 100}, {4375, 4375, 4375, 4375, 3000}},
        {"twelve",
         "BARREL RACING",
         {1200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
         {5000, 4500, 4000, 3500, 3000, 2500, 2000, 1500, 1000, 500, 0, 0}},
        {"10th and 11th equal",
         "BARREL RACING",
         {1200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300, 300},
         {5000, 4500, 4000, 3500, 3000, 2500, 2000, 1500, 1000, 250, 250}},
        {"team pairs", "TEAM ROPING", {12000, 11800, 10000, 9900, 8000, 8000}, {5000, 5000, 4500, 4500, 4000, 4000}},
        {"not walked", "CUTTING", {12000}, {777}},
    };
    for (const Case& c : cases) {
        s.entries.clear();
        std::vector<int> rows;
        for (std::int64_t t : c.totals) {
            const int i = add.add(40, c.ev, calc::First, 0, false);
            s.entries[i].finalrod = true;
            s.entries[i].spts = t;
            // The preset 777 tells a written 0 from an entry that was left alone: eleventh place
            // drops to 0, while CUTTING, whose type is neither "T" nor "S", keeps it.
            s.entries[i].ptsbonus = 777;
            rows.push_back(i);
        }
        press(c.ev, -1, true);
        V got;
        for (int i : rows) got.push_back(s.entries[i].ptsbonus);
        EXPECT_EQ(got, c.bonus) << c.what;
    }

    // a member who had first place and now stands 11th gets 0.00; no bonus points: 0.00 for all
    s.entries.clear();
    const auto rows = totals("BARREL RACING", {100, 1200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300});
    s.entries[rows[0]].ptsbonus = 5000;
    press("BARREL RACING", -1, true);
    EXPECT_EQ(s.entries[rows[0]].ptsbonus, 0);
    s.bonusPoints = 0;
    press("BARREL RACING", -1, true);
    EXPECT_EQ(s.entries[rows[1]].ptsbonus, 0);
}
