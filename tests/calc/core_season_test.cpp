/*
 * Checks the season bookkeeping that calc::run does around the points: payout totals of the
 * entries, rodeo statistics, one total row per member and event, and the standings within the
 * chosen event. Tests fill a Season in memory, run it without a go-round so that the points they
 * set are left as they are, and read s.totals, s.stats and s.ranked afterwards. Money and points
 * are in hundredths.
 */
#include <gtest/gtest.h>

#include "builder.h"

using namespace calctest;
using calc::Press;
using calc::SeasonRow;

namespace {

using V = std::vector<std::int64_t>;

struct SeasonRun : ::testing::Test {
    Season s;
    Adder add{s};
    void SetUp() override
    {
        s.rodeos.push_back(rodeo(7));
        s.rodeos.push_back(rodeo(8));
        s.events.push_back(event("BARREL RACING", "T", false, true, 1));
        s.events.push_back(event("POLE BENDING", "T", false, true, 2));
        s.events.push_back(event("TEAM ROPING", "T", true, true, 3));
    }
    // A go-round of -1 chooses none, so no points are calculated and only the bookkeeping runs.
    // The event passed in still matters: it is the one whose standings are worked out.
    calc::RunResult bookkeeping(std::int64_t rodnum, const char* ev)
    {
        calc::RunResult r = calc::run(s, {Press{rodnum, QString::fromLatin1(ev), -1, false}});
        EXPECT_TRUE(r.ok()) << r.outcome.message.toStdString();
        return r;
    }
    // The pointer leads into s.totals, which a run rebuilds, so look the row up again after each
    // run. It is null when the member has no row for the event.
    const SeasonRow* row(std::int64_t ridnum, const char* ev) const
    {
        for (const SeasonRow& r : s.totals)
            if (r.ridnum == ridnum && r.event == QLatin1String(ev)) return &r;
        return nullptr;
    }
    // one entry of member `ridnum` with event points and all-around in the 1st go
    int member(std::int64_t ridnum, const char* ev, std::int64_t pts, std::int64_t aa = 0)
    {
        // The time is only filler, since bookkeeping() never ranks it; the season totals come from
        // the points and all-around set below.
        const int i = add.add(7, ev, calc::First, 15000, false);
        s.entries[i].ridnum = ridnum;
        s.entries[i].pts[0] = pts;
        s.entries[i].aapts[0] = aa;
        return i;
    }
};

}  // namespace

TEST_F(SeasonRun, TotalsPerMemberAndEvent)
{
    // The member starts with an all-around of 9.99, so the 0 expected at the end shows that the
    // old value is replaced and not added to.
    s.members.push_back({1, 50, 999});
    const int a = add.add(7, "TEAM ROPING", calc::First, 9000, false, 1);
    const int b = add.add(8, "TEAM ROPING", calc::Second, 9000, false, 2);
    for (int i : {a, b}) s.entries[i].ridnum = 50;
    s.entries[a].payout = {10000, 0, 5000, 0};
    s.entries[a].aapts[calc::Short] = 600;
    s.entries[b].payout = {0, 2500, 0, 0};
    // an entry of a member who is not on the roll still counts
    const int c = add.add(7, "BARREL RACING", calc::First, 15000, false);
    s.entries[c].ridnum = 77;
    s.entries[c].pts[0] = 1000;
    const auto r = bookkeeping(7, "BARREL RACING");
    EXPECT_EQ(s.entries[a].paytot, 15000);
    EXPECT_EQ(s.entries[b].paytot, 2500);
    ASSERT_EQ(s.totals.size(), 2u);
    const SeasonRow* m = row(50, "TEAM ROPING");
    ASSERT_NE(m, nullptr);
    // Both entries go into one row although they lie in different rodeos and team positions:
    // 100.00 + 50.00 + 25.00 = 175.00. The row carries team position 1, that of the entry added
    // first.
    EXPECT_EQ(m->payout, 17500);
    EXPECT_EQ(m->aapts, 600);
    EXPECT_EQ(m->teampos, 1);
    // Only the event passed to bookkeeping() is ranked, so this row has no position.
    EXPECT_EQ(m->pPts, 0);
    EXPECT_EQ(s.members[0].aapts, 0);  // only 1st-go all-around counts there
    ASSERT_NE(row(77, "BARREL RACING"), nullptr);
    EXPECT_EQ(row(77, "BARREL RACING")->pts, 1000);
    EXPECT_EQ(texts(r, calc::Notice::Status),
              (std::vector<QString>{"Updating Rodeo Statistics...", "Updating Contestant Statistics...",
                                    "Updating Contestant Standings..."}));
}

TEST_F(SeasonRun, RodeoStatisticsByNumber)
{
    s.rodeos[1].rname = s.rodeos[0].rname;  // both "SPRING RODEO"
    s.fees.push_back({7, "BARREL RACING", 5000, 4000, 0});
    // Count, fee and prize amounts start with wrong values to show that they are recalculated,
    // while the 100.00 in addoll has to survive.
    s.stats.push_back({11, 7, "BARREL RACING", 9, 1, 10000, 1});
    s.stats.push_back({12, 8, "BARREL RACING", 2, 100, 0, 80});
    add.times(7, "BARREL RACING", calc::First, {15.0, 16.0, 0});
    add.times(7, "POLE BENDING", calc::First, {20.0});
    add.times(8, "BARREL RACING", calc::First, {15.0, 16.0});
    bookkeeping(7, "BARREL RACING");
    ASSERT_EQ(s.stats.size(), 3u);
    const calc::StatRow& br = s.stats[0];
    // Three entries count, the one with a time of 0 included: 3 x 50.00 = 150.00 in fees and 3 x
    // 40.00 = 120.00 in prizes.
    EXPECT_EQ((V{br.rcount, br.feeamt, br.prizeamt, br.addoll}), (V{3, 15000, 12000, 10000}));
    const calc::StatRow& pole = s.stats[2];
    EXPECT_EQ(pole.event, "POLE BENDING");
    // The run adds this row because rodeo 7 has an entry in the event but no statistics for it.
    // Without a fee row both amounts are 0, and the id is still 0.
    EXPECT_EQ((V{pole.rodnum, pole.rcount, pole.feeamt, pole.prizeamt, pole.id}), (V{7, 1, 0, 0, 0}));
    const calc::StatRow& other = s.stats[1];
    // Rodeo 8 has the same name as rodeo 7, so matching by name would overwrite these amounts.
    EXPECT_EQ((V{other.rcount, other.feeamt, other.prizeamt}), (V{2, 100, 80}));
}

TEST_F(SeasonRun, EventTypeByExactNameFirst)
{
    s.events.clear();
    calc::Event heading = event("TEAM ROPING HEADING", "T", true, true, 1);
    heading.etype = "W";
    calc::Event roping = event("TEAM ROPING", "T", true, true, 2);
    roping.etype = "S";
    // The longer name comes first on purpose: it begins with "TEAM ROPING", so a search that
    // accepted prefixes at once would give member 1 the type "W" and not "S".
    s.events = {heading, roping};
    member(1, "TEAM ROPING", 100);
    member(2, "TEAM ROPING HEAD", 100);  // no such event: the prefix rule
    member(3, "CALF ROPING", 100);       // neither
    bookkeeping(7, "TEAM ROPING");
    ASSERT_TRUE(row(1, "TEAM ROPING"));
    EXPECT_EQ(row(1, "TEAM ROPING")->etype, "S");
    ASSERT_TRUE(row(2, "TEAM ROPING HEAD"));
    // No event has exactly this name, so the first event whose name begins with it supplies the
    // type.
    EXPECT_EQ(row(2, "TEAM ROPING HEAD")->etype, "W");
    ASSERT_TRUE(row(3, "CALF ROPING"));
    EXPECT_EQ(row(3, "CALF ROPING")->etype, "");
}

TEST_F(SeasonRun, StandingPositions)
{
    // Points are listed from highest to lowest, one member per value. In the team cases two
    // neighbouring rows make one team: 3000, 2000, 2000 and 1000 give the teams positions 1, 2, 2
    // and 4, and both rows of a team carry its position. An odd last row counts as a team of its
    // own. Members with 0 points get position 0.
    struct Case {
        const char* what;
        const char* ev;
        std::vector<std::int64_t> pts, aa;
        V pPts, pAapts;
    } cases[] = {
        {"season points", "BARREL RACING", {5000, 4000, 4000, 4000, 3000, 0, 0}, {}, {1, 2, 2, 2, 5, 0, 0}, {}},
        {"all-around apart", "BARREL RACING", {500, 300, 300}, {1200, 1200, 800}, {1, 2, 2}, {1, 1, 3}},
        {"team pairs",
         "TEAM ROPING",
         {3000, 3000, 2000, 2000, 2000, 2000, 1000, 1000},
         {},
         {1, 1, 2, 2, 2, 2, 4, 4},
         {}},
        {"team, odd last row", "TEAM ROPING", {3000, 3000, 2000, 2000, 1500}, {}, {1, 1, 2, 2, 3}, {}},
    };
    for (const Case& c : cases) {
        s.entries.clear();
        // An empty all-around list means 0 for every member, and its positions are then not
        // compared.
        for (std::size_t i = 0; i < c.pts.size(); ++i)
            member(static_cast<std::int64_t>(i + 1), c.ev, c.pts[i], i < c.aa.size() ? c.aa[i] : 0);
        bookkeeping(7, c.ev);
        V pPts, pAapts;
        for (std::size_t i = 0; i < c.pts.size(); ++i) {
            const SeasonRow* r = row(static_cast<std::int64_t>(i + 1), c.ev);
            ASSERT_NE(r, nullptr);
            pPts.push_back(r->pPts);
            pAapts.push_back(r->pAapts);
            EXPECT_EQ(r->eorder, s.event(QString::fromLatin1(c.ev))->porder) << c.what;
        }
        EXPECT_EQ(pPts, c.pPts) << c.what;
        if (!c.pAapts.empty()) {
            EXPECT_EQ(pAapts, c.pAapts) << c.what;
        }
        // Both ranked lists hold only the rows of this case, so nothing may pile up from the cases
        // before. The size check also has to pass before front() is used.
        ASSERT_EQ(s.ranked.size(), c.pts.size());
        EXPECT_EQ(s.ranked.front().pPts, 1) << c.what;
        EXPECT_EQ(s.ranked1.size(), c.pts.size());
    }
}

TEST_F(SeasonRun, ExactSumsAndOnlyTheChosenEventRanked)
{
    // 0.10 + 0.20 has to tie exactly with 0.30. Whole hundredths give that; a sum in binary
    // floating point would come out slightly higher and put member 2 second.
    member(1, "BARREL RACING", 10);
    member(1, "BARREL RACING", 20);
    member(2, "BARREL RACING", 30);
    member(3, "POLE BENDING", 500);
    bookkeeping(7, "BARREL RACING");
    ASSERT_TRUE(row(1, "BARREL RACING"));
    EXPECT_EQ(row(1, "BARREL RACING")->pPts, 1);
    ASSERT_TRUE(row(2, "BARREL RACING"));
    EXPECT_EQ(row(2, "BARREL RACING")->pPts, 1);
    ASSERT_TRUE(row(3, "POLE BENDING"));
    EXPECT_EQ((V{row(3, "POLE BENDING")->pPts, row(3, "POLE BENDING")->eorder}), (V{0, 0}));
    bookkeeping(7, "POLE BENDING");
    // Choosing another event also has to wipe the positions of the one ranked before, otherwise
    // two events would show standings at once.
    EXPECT_EQ((V{row(1, "BARREL RACING")->pPts, row(1, "BARREL RACING")->eorder}), (V{0, 0}));
    EXPECT_EQ((V{row(3, "POLE BENDING")->pPts, row(3, "POLE BENDING")->eorder}), (V{1, 2}));
}
