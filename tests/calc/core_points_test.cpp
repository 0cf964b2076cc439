/*
 * Checks the points side of calc::run on a Season held in memory, with no database. The tests add
 * entries, press one or more go-rounds and read points, standings and times back from the same
 * Season, which the run changes in place. Entries are addressed by their index in s.entries, so
 * the rows an Adder returns stay usable from one press to the next. Amounts are whole numbers:
 * points in hundredths, times in thousandths of a second.
 */
#include <gtest/gtest.h>

#include "builder.h"

using namespace calctest;
using calc::Notice;
using calc::Press;

namespace {

using V = std::vector<std::int64_t>;

// Starts with rodeo 7 and a timed, a scored and a team event, in that order; tests reach them by
// index, so the order matters. No entries exist yet. The expected values show the starting scale:
// 10.00 for first place and 2.00 less for each next one, down to fifth.
struct PointsRun : ::testing::Test {
    Season s;
    // Takes s in its initialiser and adds entries to it, so s has to be declared first.
    Adder add{s};
    void SetUp() override
    {
        s.rodeos.push_back(rodeo(7));
        s.events.push_back(event("BARREL RACING", "T", false, true, 1));
        s.events.push_back(event("BAREBACK", "S", false, true, 2));
        s.events.push_back(event("TEAM ROPING", "T", true, true, 3));
    }
    // Works on the fixture's own Season, so a second press sees what the first one wrote. A failed
    // run is reported but does not end the test; a test that expects a failure has to call
    // calc::run directly.
    calc::RunResult press(const char* ev, int go)
    {
        calc::RunResult r = calc::run(s, {Press{7, QString::fromLatin1(ev), go, false}});
        EXPECT_TRUE(r.ok()) << r.outcome.message.toStdString();
        return r;
    }
};

}  // namespace

TEST_F(PointsRun, TimedFirstGoTiesNoTimesAndARerun)
{
    const auto rows =
        add.times(7, "BARREL RACING", calc::First, {15.100, 15.250, 15.400, 15.400, 15.900, 16.050, 0, 0});
    press("BARREL RACING", calc::First);
    // The two times of 15.400 cover places 3 and 4, worth 6.00 and 4.00, and get 5.00 each. The
    // next entry is therefore fifth, not fourth, and 16.050 is sixth, past the last place with
    // points. A time of 0 must not rank as the fastest: it takes no standing and becomes kNoTime.
    EXPECT_EQ(field(s, rows, &Entry::pts, 0), (V{1000, 800, 500, 500, 200, 0, 0, 0}));
    EXPECT_EQ(field(s, rows, &Entry::estand, 0), (V{1, 2, 3, 3, 5, 0, 0, 0}));
    EXPECT_EQ(field(s, rows, &Entry::tyme, 0).back(), calc::kNoTime);
    EXPECT_EQ(field(s, rows, &Entry::tyme, 0)[6], calc::kNoTime);

    // a changed time: the old standing of the entry that drops out does not stay
    s.entries[rows[4]].tyme[0] = ms(16.100);
    // With 15.900 now 16.100, the entry at 16.050 moves up to fifth and earns 2.00. The entry that
    // is now sixth has to be cleared, or it would keep 2.00 and standing 5 from the first press.
    press("BARREL RACING", calc::First);
    EXPECT_EQ(s.entries[rows[5]].pts[0], 200);
    EXPECT_EQ(s.entries[rows[5]].estand[0], 5);
    EXPECT_EQ(s.entries[rows[4]].pts[0], 0);
    EXPECT_EQ(s.entries[rows[4]].estand[0], 0);
}

TEST_F(PointsRun, BypassMessagesByGoRound)
{
    // Percentages are in hundredths, so 10000 is 100 %. Only the first go carries points here,
    // which decides the messages expected below.
    s.rodeos[0].pointsPct = {10000, 0, 0, 0};
    const auto rows = add.times(7, "BARREL RACING", calc::First, {14.000, 14.500, 15.000, 0, 0});
    const calc::RunResult r = press("BARREL RACING", calc::First);
    EXPECT_EQ(field(s, rows, &Entry::pts, 0), (V{1000, 800, 600, 0, 0}));
    EXPECT_EQ(field(s, rows, &Entry::estand, 0), (V{1, 2, 3, 0, 0}));
    std::vector<Notice> messages;
    // Status notices are left out; the others must match in kind, text, order and both remaining
    // fields.
    for (const Notice& n : r.notices)
        if (n.kind != Notice::Status) messages.push_back(n);
    EXPECT_EQ(messages, (std::vector<Notice>{{Notice::Timed, "All Around Points Calculation Bypassed...", 1, true},
                                             {Notice::NoWait, "Payout Calculation Bypassed...", 0, false}}));

    // These go-rounds have a points percentage of 0, so the points message comes before the
    // all-around one. The short go differs in showing no payout message.
    struct Case {
        int go;
        std::vector<QString> timed;
        std::vector<QString> noWait;
    } cases[] = {
        {calc::Second,
         {"Points Calculation Bypassed...", "All Around Points Calculation Bypassed..."},
         {"Payout Calculation Bypassed..."}},
        {calc::Short, {"Points Calculation Bypassed...", "All Around Points Calculation Bypassed..."}, {}},
        {calc::Average,
         {"Points Calculation Bypassed...", "All Around Points Calculation Bypassed..."},
         {"Payout Calculation Bypassed..."}},
    };
    for (const Case& c : cases) {
        const calc::RunResult g = press("BARREL RACING", c.go);
        EXPECT_EQ(texts(g, Notice::Timed), c.timed) << c.go;
        EXPECT_EQ(texts(g, Notice::NoWait), c.noWait) << c.go;
    }
    // an event that does not count for the all-around shows nothing for it
    s.events[0].countaa = false;
    // The first-go points percentage is still 10000, so no points message is due either and the
    // timed list has to be completely empty.
    s.rodeos[0].aaPct[0] = 5000;
    EXPECT_TRUE(texts(press("BARREL RACING", calc::First), Notice::Timed).empty());
}

TEST_F(PointsRun, ScoredRawSumAndNoPlaces)
{
    s.rodeos[0].evcount = 5;
    const auto rows = add.scores(7, "BAREBACK", calc::First, {90.0, 85.0, 80.0, 75.0, 70.0, 70.0, 70.0, 0});
    press("BAREBACK", calc::First);
    // With 5.00 for first the places are worth 5, 4, 3, 2 and 1. Three entries tie for places 5 to
    // 7, of which only place 5 carries points, so each gets 1.00 / 3 = 0.33. Scores rank highest
    // first, and a score of 0 takes no place.
    EXPECT_EQ(field(s, rows, &Entry::pts, 0), (V{500, 400, 300, 200, 33, 33, 33, 0}));
    EXPECT_EQ(field(s, rows, &Entry::estand, 0), (V{1, 2, 3, 4, 5, 5, 5, 0}));

    // With no places set, the points of the previous press must be cleared to 0 and not merely
    // left alone.
    s.rodeos[0].evplace = 0;
    const calc::RunResult r = press("BAREBACK", calc::First);
    EXPECT_EQ(field(s, rows, &Entry::pts, 0), (V{0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_FALSE(r.notices.empty());
    EXPECT_EQ(texts(r, Notice::Timed).front(), "No places are set for: SPRING RODEO(BAREBACK)");
}

TEST_F(PointsRun, TeamHeadersAndHeelersApart)
{
    s.rodeos[0].evcount = 6;
    s.rodeos[0].evplace = 3;
    // The team event must give the same result under either mark: entries are ranked by time even
    // when the event is marked "S".
    for (const char* mark : {"T", "S"}) {
        // Leftover entries of the first mark would tie with the new ones and change every share.
        s.entries.clear();
        s.events[2].tOrS = QString::fromLatin1(mark);
        const auto heads = add.times(7, "TEAM ROPING", calc::First, {7.000, 7.000, 8.000}, 1);
        const auto heels = add.times(7, "TEAM ROPING", calc::First, {7.000, 7.500, 8.000}, 2);
        press("TEAM ROPING", calc::First);
        // The places are worth 6, 4 and 2. The tied headers share (6 + 4) / 2 = 5.00 and the next
        // is third, while the heelers, ranked on their own, get 6, 4 and 2. Ranked together, the
        // three times of 7.000 would tie.
        EXPECT_EQ(field(s, heads, &Entry::pts, 0), (V{500, 500, 200})) << mark;
        EXPECT_EQ(field(s, heads, &Entry::estand, 0), (V{1, 1, 3})) << mark;
        EXPECT_EQ(field(s, heels, &Entry::pts, 0), (V{600, 400, 200})) << mark;
        EXPECT_EQ(field(s, heels, &Entry::estand, 0), (V{1, 2, 3})) << mark;
    }
}

TEST_F(PointsRun, TeamWalksReachEightPlacesPastTheLastForHeadersAndFourForHeelers)
{
    // A tie at the top is placed only while it ends within the walk's bound: the
    // last points place + 8 for headers, + 4 for heelers.
    s.rodeos[0].evplace = 2;
    // With 2 points places the walk reaches place 10 for headers and place 6 for heelers. One more
    // tied entry leaves the tie open at the bound, and then the whole group gets no standing.
    struct Case {
        int teampos, tied;
        bool placed;
    } cases[] = {{1, 10, true}, {1, 11, false}, {2, 6, true}, {2, 7, false}};
    for (const Case& c : cases) {
        s.entries.clear();
        std::vector<int> rows;
        for (int i = 0; i < c.tied; ++i)
            rows.push_back(add.add(7, "TEAM ROPING", calc::First, ms(7.000), false, c.teampos));
        press("TEAM ROPING", calc::First);
        // The parentheses matter: V(n, x) is n copies of x, while braces would make a list of two
        // values.
        EXPECT_EQ(field(s, rows, &Entry::estand, 0), V(c.tied, c.placed ? 1 : 0)) << c.teampos << " " << c.tied;
    }
}

TEST_F(PointsRun, ViewsKeepToTheirRodeoAndEvent)
{
    s.rodeos.push_back(rodeo(8));
    const auto here = add.times(7, "BARREL RACING", calc::First, {15.000, 16.000});
    const auto other = add.times(8, "BARREL RACING", calc::First, {14.000, 0});
    const auto otherEvent = add.times(7, "POLE BENDING", calc::First, {13.000, 0});
    s.entries[here[1]].event = QStringLiteral("BARREL RACING");
    press("BARREL RACING", calc::First);
    EXPECT_EQ(field(s, here, &Entry::pts, 0), (V{1000, 800}));
    // Rodeo 8 has a faster time in the same event; it must neither push down the entries of rodeo
    // 7 nor earn points itself.
    EXPECT_EQ(field(s, other, &Entry::pts, 0), (V{0, 0}));
    EXPECT_EQ(field(s, other, &Entry::tyme, 0), (V{14000, 0}));  // not turned into a no-time
    EXPECT_EQ(field(s, otherEvent, &Entry::tyme, 0), (V{13000, 0}));

    // no contestants: the message names rodeo and event
    const calc::RunResult r = press("BAREBACK", calc::First);
    ASSERT_FALSE(texts(r, Notice::Timed).empty());
    EXPECT_EQ(texts(r, Notice::Timed).front(), "No contestants found for: SPRING RODEO(BAREBACK)");
}

TEST_F(PointsRun, AverageReAddsEveryEntryOfEveryRodeo)
{
    s.rodeos.push_back(rodeo(8));
    // This entry belongs to another rodeo and another event than the one pressed below, yet its
    // averages are added up: 14.100 + 14.350 = 28.450 and 70.5 + 71.0 = 141.5.
    const int e = add.add(8, "BAREBACK", calc::First, ms(14.100), false);
    s.entries[e].tyme[calc::Second] = ms(14.350);
    s.entries[e].score[calc::First] = tenths(70.5);
    s.entries[e].score[calc::Short] = tenths(71.0);
    const auto rows = add.times(7, "BARREL RACING", calc::First, {15.0, 0});
    const calc::RunResult r = press("BARREL RACING", calc::Average);
    EXPECT_TRUE(r.averageReAdded);
    EXPECT_EQ(s.entries[e].tyme[calc::Average], ms(28.450));
    EXPECT_EQ(s.entries[e].score[calc::Average], tenths(141.5));
    // the average turns nothing into a no-time; a sum of 0 takes no place
    EXPECT_EQ(field(s, rows, &Entry::tyme, calc::Average), (V{15000, 0}));
    EXPECT_EQ(field(s, rows, &Entry::pts, calc::Average), (V{1000, 0}));
}

TEST_F(PointsRun, AnAverageAfterALaterNoTimeCountsIt)
{
    // one run: an average, then a first go that turns an unrun time into a
    // no-time, then the average again; the second average holds the no-time
    const auto rows = add.times(7, "BARREL RACING", calc::First, {15.0, 0});
    // The presses run in order on one Season. Each average is summed afresh from the go-rounds, so
    // the first entry stays at 15.000 and does not double, while the second goes from 0 to the
    // no-time written in between.
    const calc::RunResult r =
        calc::run(s, {Press{7, "BARREL RACING", calc::Average, false}, Press{7, "BARREL RACING", calc::First, false},
                      Press{7, "BARREL RACING", calc::Average, false}});
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(field(s, rows, &Entry::tyme, calc::Average), (V{15000, calc::kNoTime}));
}

TEST_F(PointsRun, AValueBeyondItsFieldStopsTheRun)
{
    s.rodeos[0].evcount = 999;
    s.rodeos[0].pointsPct[0] = 20000;  // 1998.00 for first
    add.times(7, "BARREL RACING", calc::First, {15.0});
    // Bypasses press(), which expects success. 999 at 200 % gives 1,998.00, more than the field
    // can hold, and the run has to fail with a message naming the entry and field, not cut the
    // value down.
    const calc::RunResult r = calc::run(s, {Press{7, "BARREL RACING", calc::First, false}});
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.outcome.message, "Entry 1: pts cannot hold 1,998.00 (largest 999.99).");
}
