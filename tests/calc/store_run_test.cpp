/*
 * Checks calc::calculate end to end: it reads a season from the database, runs the presses and
 * writes the results back as one unit. The tests insert records, calculate and compare what is
 * stored afterwards, for successful runs as well as for a refused write, a lock held by another
 * connection and a full disk. After a failure every row has to be as it was before. Records in
 * hand do not follow the database, so they are read again before each comparison.
 */
#include <gtest/gtest.h>

#include "calc/calcstore.h"
#include "data/names.h"
#include "support/privatemount.h"
#include "support/tempfolder.h"

using calc::Press;

namespace {

using V = std::vector<qint64>;

// A data folder with two rodeos of one name, three events and a member roll.
struct StoreRun : ::testing::Test, testsupport::DataFolder {
    // Both rodeos have the same name, so any step that matched by name and not by number would
    // touch the wrong one. The members start with an all-around of 9.00 that a run has to replace.
    void SetUp() override
    {
        for (int n : {7, 8})
            add("rodeo", {{"rodnum", n},
                          {"rname", "SPRING RODEO"},
                          {"fstgo", true},
                          {"secgo", true},
                          {"shtgo", true},
                          {"avggo", true},
                          {"fstpoints", "100.00"},
                          {"secpoints", "100.00"},
                          {"evplace", 5},
                          {"evcount", 10}});
        add("events", {{"event", "BARREL RACING"}, {"porder", 1}, {"t_or_s", "T"}, {"countaa", true}, {"etype", "S"}});
        add("events", {{"event", "POLE BENDING"}, {"porder", 2}, {"t_or_s", "T"}, {"countaa", true}});
        add("events", {{"event", "TEAM ROPING"}, {"porder", 3}, {"t_or_s", "T"}, {"tevent", true}, {"countaa", true}});
        for (int m : {1, 2, 3}) add("rider", {{"ridnum", m}, {"lname", "RIDER"}, {"aapts", "9.00"}});
    }
    // Gives each entry its own scnum and cnum within a test; it starts again at 1 because every
    // test gets a new fixture.
    int next = 1;
    data::Record entry(int rodnum, const char* ev, int ridnum, testsupport::Fields more = {})
    {
        data::Table t(db, tbl::scores);
        data::Record r = t.blank();
        r.set(fields::scores::scnum, next);
        r.set(fields::scores::cnum, 100 + next);
        ++next;
        r.set(fields::scores::rodnum, rodnum);
        r.set(fields::scores::rname, "SPRING RODEO");
        r.set(fields::scores::event, ev);
        r.set(fields::scores::ridnum, ridnum);
        for (const auto& [name, value] : more) r.set(QString::fromLatin1(name), value);
        EXPECT_TRUE(t.insert(r));
        return r;
    }
    // Dereferences the lookup directly, so the record must still exist. That holds here because
    // the calculation updates entries and does not delete them.
    data::Record reread(const data::Record& r) { return *data::Table(db, tbl::scores).byId(r.id()); }
    // Reads the record in hand and not the database: wrap it in reread() to see stored results.
    QString fx(const data::Record& r, const char* f) { return r.fixed(QString::fromLatin1(f)).toString(); }
    // Shares its name with the namespace without a clash, as a name in front of :: is looked up
    // among namespaces and types only. Inside the tests calc(...) is this method and calc::First
    // still the namespace.
    calc::RunResult calc(int rodnum, const char* ev, int go)
    {
        return calc::calculate(db, {Press{rodnum, QString::fromLatin1(ev), go, false}}, 0);
    }
};

}  // namespace

TEST_F(StoreRun, FirstGoIsStoredAndNothingElse)
{
    const data::Record a = entry(7, "BARREL RACING", 1, {{"tyme", "15.100"}, {"estand1", 4}});
    const data::Record b = entry(7, "BARREL RACING", 2, {{"tyme", "0"}});
    const data::Record other = entry(8, "BARREL RACING", 3, {{"tyme", "0"}, {"pts", "3.00"}});
    const calc::RunResult r = calc(7, "BARREL RACING", calc::First);
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(fx(reread(a), "pts"), "10.00");
    EXPECT_EQ(reread(a).integer(fields::scores::estand), 1);
    // estand1 belongs to the second go, so a first-go run must leave the 4 in place.
    EXPECT_EQ(reread(a).integer(fields::scores::estand1), 4);
    EXPECT_EQ(fx(reread(b), "tyme"), "100.000");
    EXPECT_EQ(fx(reread(b), "pts"), "0.00");
    // The entry of rodeo 8 keeps its 0 time and its 3.00 points, though event and rodeo name are
    // the same.
    EXPECT_EQ(fx(reread(other), "tyme"), "0.000");
    EXPECT_EQ(fx(reread(other), "pts"), "3.00");
}

TEST_F(StoreRun, AverageReAddsEveryEntry)
{
    // Neither the rodeo nor the event is the one calculated below, and the pressed event has no
    // entries at all, yet the sums are stored: 14.100 + 14.350 = 28.450, and a single score of 7.5
    // stays 7.5.
    const data::Record o = entry(8, "POLE BENDING", 3, {{"tyme", "14.100"}, {"tyme1", "14.350"}, {"score2", "7.5"}});
    ASSERT_TRUE(calc(7, "BARREL RACING", calc::Average).ok());
    EXPECT_EQ(fx(reread(o), "tymeavg"), "28.450");
    EXPECT_EQ(fx(reread(o), "scoreavg"), "7.5");
}

TEST_F(StoreRun, BookkeepingWithoutAGoRound)
{
    add("rodeofee", {{"rodnum", 7}, {"event", "BARREL RACING"}, {"fee", "50.00"}, {"payout", "40.00"}});
    add("rstats", {{"rodnum", 7}, {"event", "BARREL RACING"}, {"rcount", 9}, {"addoll", "100.00"}});
    add("rstats", {{"rodnum", 8}, {"event", "BARREL RACING"}, {"rcount", 5}, {"feeamt", "1.00"}});
    for (int i = 0; i < 3; ++i) entry(7, "BARREL RACING", 3);
    entry(7, "POLE BENDING", 3);
    entry(8, "BARREL RACING", 3);
    entry(8, "BARREL RACING", 3);
    // member 1: heading at rodeo 7, heeling at rodeo 8
    const data::Record a =
        entry(7, "TEAM ROPING", 1, {{"teampos", 1}, {"payout", "100.00"}, {"payout2", "50.00"}, {"aapts2", "6.00"}});
    const data::Record b = entry(8, "TEAM ROPING", 1, {{"teampos", 2}, {"payout1", "25.00"}});
    // A leftover total without any entry behind it; it has to be gone after the run, because the
    // totals are built anew from the entries.
    add("ridevent", {{"ridnum", 2}, {"event", "STALE"}});

    // Without a go-round no points are calculated, so all changes checked below come from the
    // bookkeeping.
    const calc::RunResult r = calc(7, "BARREL RACING", -1);
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(fx(reread(a), "paytot"), "150.00");
    EXPECT_EQ(fx(reread(b), "paytot"), "25.00");
    const auto team = rows("ridevent", "ridnum=1 AND event='TEAM ROPING'");
    ASSERT_EQ(team.size(), 1);
    // 100.00 + 50.00 from rodeo 7 and 25.00 from rodeo 8 end up in one row, which takes its team
    // position from the first entry.
    EXPECT_EQ(fx(team[0], "payout"), "175.00");
    EXPECT_EQ(fx(team[0], "aapts"), "6.00");
    EXPECT_EQ(team[0].integer(fields::ridevent::teampos), 1);
    EXPECT_EQ(count("ridevent", "event='STALE'"), 0);
    // The 6.00 all-around was earned in aapts2, not in the first go, and only the first go counts
    // for the member roll. The old 9.00 therefore becomes 0.00.
    EXPECT_EQ(fx(rows("rider", "ridnum=1")[0], "aapts"), "0.00");
    EXPECT_EQ(rows("ridevent", "ridnum=3 AND event='BARREL RACING'")[0].text(fields::ridevent::etype), "S");

    const auto br = rows("rstats", "rodnum=7 AND event='BARREL RACING'");
    ASSERT_EQ(br.size(), 1);
    // Three entries at 50.00 and 40.00 give 150.00 and 120.00. The count of 9 is replaced, while
    // addoll keeps its 100.00.
    EXPECT_EQ((QStringList{QString::number(br[0].integer(fields::rstats::rcount)), fx(br[0], "feeamt"),
                           fx(br[0], "prizeamt"), fx(br[0], "addoll")}),
              (QStringList{"3", "150.00", "120.00", "100.00"}));
    const auto pole = rows("rstats", "rodnum=7 AND event='POLE BENDING'");
    ASSERT_EQ(pole.size(), 1);
    EXPECT_EQ((QStringList{QString::number(pole[0].integer(fields::rstats::rcount)), fx(pole[0], "feeamt"),
                           fx(pole[0], "prizeamt")}),
              (QStringList{"1", "0.00", "0.00"}));
    const auto other = rows("rstats", "rodnum=8");
    // Rodeo 8 was not calculated: its count stays 5 although it has two entries in the event, and
    // no row is added for its team roping.
    ASSERT_EQ(other.size(), 1);
    EXPECT_EQ(other[0].integer(fields::rstats::rcount), 5);
    EXPECT_EQ(fx(other[0], "feeamt"), "1.00");

    // positions of the chosen event only, in the ranked work tables too
    EXPECT_EQ(count("ridepts"), 1);
    EXPECT_EQ(count("ridepts1"), 1);
    EXPECT_EQ(rows("ridevent", "event='BARREL RACING'")[0].integer(fields::ridevent::eorder), 1);
    EXPECT_EQ(team[0].integer(fields::ridevent::eorder), 0);
}

TEST_F(StoreRun, AFailedWriteLeavesEverythingAsItWas)
{
    add("rodeofee", {{"rodnum", 7}, {"event", "BARREL RACING"}, {"fee", "50.00"}, {"payout", "40.00"}});
    add("rstats", {{"rodnum", 7}, {"event", "BARREL RACING"}, {"rcount", 9}});
    const data::Record a = entry(7, "BARREL RACING", 1, {{"tyme", "15.000"}, {"payout", "5.00"}});
    add("ridevent", {{"ridnum", 1}, {"event", "BARREL RACING"}, {"pts", "4.00"}});
    // The trigger makes every insert into ridevent fail. It must be created after the row above is
    // added, since it would refuse that one too.
    ASSERT_TRUE(db.exec("CREATE TRIGGER refuse BEFORE INSERT ON ridevent BEGIN SELECT RAISE(ABORT, 'no'); END"));

    const calc::RunResult r = calc(7, "BARREL RACING", calc::First);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.outcome.message, "The calculation could not write the table ridevent.");
    // Each check covers a value that a successful run would change: points to 10.00, paytot to
    // 5.00, the count to 1 and the old total of 4.00. All of them must come back when the write to
    // ridevent fails.
    EXPECT_EQ(fx(reread(a), "pts"), "0.00");
    EXPECT_EQ(fx(reread(a), "tyme"), "15.000");
    EXPECT_EQ(fx(reread(a), "paytot"), "0.00");
    EXPECT_EQ(rows("rstats")[0].integer(fields::rstats::rcount), 9);
    ASSERT_EQ(count("ridevent"), 1);
    EXPECT_EQ(fx(rows("ridevent")[0], "pts"), "4.00");
    // A depth other than 0 would mean that the failed run left its transaction open, and later
    // work on this connection would be caught in it.
    EXPECT_EQ(db.transactionDepth(), 0);
}

TEST_F(StoreRun, TheWriteLockHeldElsewhere)
{
    const data::Record a = entry(7, "BARREL RACING", 1, {{"tyme", "0"}});
    // The timeout is a static setting and outlives this test, so the old value is kept and put
    // back before the results are checked.
    const int before = data::Database::busyTimeoutMs();
    data::Database::setBusyTimeoutMs(50);
    data::Database other;
    ASSERT_TRUE(other.open(path()));
    ASSERT_TRUE(other.begin());
    // Opened after the timeout was shortened, so that this connection gives up after 50 ms.
    data::Database mine;
    ASSERT_TRUE(mine.open(path()));
    const calc::RunResult r = calc::calculate(mine, {Press{7, "BARREL RACING", calc::First, false}}, 0);
    other.rollback();
    data::Database::setBusyTimeoutMs(before);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.outcome.message, data::dataInUseMessage());
    EXPECT_EQ(fx(reread(a), "tyme"), "0.000");
}

TEST(StoreRunOnAFullDisk, TheCalculationSaysTheDiskIsFullAndStoresNothing)
{
    // Needs a small file system of its own that can really run full. Where none can be mounted the
    // test is skipped, not failed.
    testsupport::FullFolder f;
    if (!f.ok()) GTEST_SKIP() << "no small file system can be mounted here: " << f.error.toStdString();
    // Stands in for the fixture's add(), because this test uses the database on the small file
    // system.
    auto add = [&](const char* table, testsupport::Fields fields) {
        data::Table t(f.db, QString::fromLatin1(table));
        data::Record r = t.blank();
        for (const auto& [name, value] : fields) r.set(QString::fromLatin1(name), value);
        EXPECT_TRUE(t.insert(r)) << table;
        return r;
    };
    add("rodeo", {{"rodnum", 7},
                  {"rname", "SPRING RODEO"},
                  {"fstgo", true},
                  {"fstpoints", "100.00"},
                  {"evplace", 5},
                  {"evcount", 10}});
    add("events", {{"event", "BARREL RACING"}, {"porder", 1}, {"t_or_s", "T"}, {"countaa", true}});
    add("rider", {{"ridnum", 1}, {"lname", "RIDER"}});
    const data::Record a = add("scores", {{"scnum", 1},
                                          {"rodnum", 7},
                                          {"rname", "SPRING RODEO"},
                                          {"event", "BARREL RACING"},
                                          {"ridnum", 1},
                                          {"tyme", "15.000"}});
    // All records have to be in place before the space is used up; from here on the calculation
    // has no room to write.
    f.fill();
    const calc::RunResult r = calc::calculate(f.db, {Press{7, "BARREL RACING", calc::First, false}}, 0);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.outcome.message, data::diskFullMessage());
    // Space is freed before the database is read again, so the checks do not depend on a full
    // disk.
    f.makeRoom();
    EXPECT_EQ(data::Table(f.db, tbl::scores).byId(a.id())->fixed(fields::scores::pts).toString(), "0.00");
    // No total row may remain from the attempt, not even a part of the results.
    EXPECT_EQ(data::Table(f.db, tbl::ridevent).count(), 0);
    EXPECT_EQ(f.db.transactionDepth(), 0);
}
