/*
 * Checks the statistics calculation directly on the database, without a screen. The fixture stores
 * rodeo 3 with two fee rows and three entries; a test changes that setting, calls rebuildStats and
 * compares three results: the rstats rows, the totals in the record passed in, and the totals in
 * the stored rodeo. The record is changed in place, so the tests load a copy first and look at
 * copy and table separately.
 */
#include "rodeos/stats.h"

#include "data/names.h"
#include "fixture.h"
#include "rodeos/editor.h"

using namespace rodeos;
using rodeotest::money;

namespace {

class Stats : public rodeotest::Folder {
public:
    // Amounts are kept as text so that expected rows read like the stored decimals. The defaulted
    // comparison lets whole lists be compared at once.
    struct Row {
        QString event;
        qint64 count;
        QString fee, added, prize;
        bool operator==(const Row&) const = default;
    };

protected:
    void SetUp() override
    {
        add("rodeo", {{"rodnum", 3}, {"rname", "SPRING"}});
        add("rodeofee", {{"rodnum", 3}, {"event", "A"}, {"fee", "50.00"}, {"payout", "40.00"}, {"adddoll", "100.00"}});
        add("rodeofee", {{"rodnum", 3}, {"event", "B"}, {"fee", "30.00"}, {"payout", "25.00"}});
        // X enters both events and Y enters A, which gives A two entries and B one, from two
        // contestants.
        entry(3, "SPRING", "A", 1, "X, MEMBER");
        entry(3, "SPRING", "B", 1, "X, MEMBER");
        entry(3, "SPRING", "A", 2, "Y, MEMBER");
    }
    void entry(qint64 rodnum, const char* rname, const char* event, qint64 ridnum, const char* rider)
    {
        add("scores", {{"rodnum", rodnum}, {"rname", rname}, {"event", event}, {"ridnum", ridnum}, {"rider", rider}});
    }
    // The order of the rows matters to the callers: they take the first one as event A.
    QList<Row> stored(qint64 rodnum)
    {
        QList<Row> out;
        for (const auto& r : rows("rstats", "rodnum=?", {rodnum}))
            out << Row{r.text(fields::rstats::event), r.integer(fields::rstats::rcount),
                       r.fixed(fields::rstats::feeamt).toString(), r.fixed(fields::rstats::addoll).toString(),
                       r.fixed(fields::rstats::prizeamt).toString()};
        return out;
    }
    void expectTotals(const data::Record& r, qint64 con, qint64 ent, const char* fee, const char* added,
                      const char* prize)
    {
        EXPECT_EQ(r.integer(fields::rodeo::contotal), con);
        EXPECT_EQ(r.integer(fields::rodeo::enttotal), ent);
        EXPECT_EQ(r.fixed(fields::rodeo::feetotal).toString(), fee);
        EXPECT_EQ(r.fixed(fields::rodeo::adoltotal).toString(), added);
        EXPECT_EQ(r.fixed(fields::rodeo::paytotal).toString(), prize);
    }
};

// GoogleTest finds this through the argument's namespace and uses it to print a row when a
// comparison fails, so it must stay in the same namespace as Stats.
void PrintTo(const Stats::Row& r, std::ostream* os)
{
    *os << r.event.toStdString() << " " << r.count << " " << r.fee.toStdString() << " " << r.added.toStdString() << " "
        << r.prize.toStdString();
}

}  // namespace

// A has 2 x 50.00 = 100.00 in fees and 2 x 40.00 = 80.00 in prizes; B has 30.00 and 25.00. The
// prize total adds the 100.00 of added money, which the rows list apart: 80.00 + 25.00 + 100.00 =
// 205.00.
TEST_F(Stats, WorkedExampleRowsAndTotalsStoredAndShown)
{
    ASSERT_TRUE(storedRodeo(db, 3));
    data::Record copy = *storedRodeo(db, 3);
    const StatsResult r = rebuildStats(db, data::EditMode::Change, copy);
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.message.toStdString();

    const QList<Row> expected{{"A", 2, "100.00", "100.00", "80.00"}, {"B", 1, "30.00", "0.00", "25.00"}};
    EXPECT_EQ(stored(3), expected);
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0].integer(fields::rstats::rcount), 2);
    EXPECT_EQ(r.totals.contotal, 2);
    EXPECT_EQ(r.totals.enttotal, 3);
    EXPECT_EQ(r.totals.feetotal, money(13000));
    EXPECT_EQ(r.totals.adoltotal, money(10000));
    EXPECT_EQ(r.totals.paytotal, money(20500));
    expectTotals(copy, 2, 3, "130.00", "100.00", "205.00");
    expectTotals(*storedRodeo(db, 3), 2, 3, "130.00", "100.00", "205.00");
}

TEST_F(Stats, EventsWithoutFeeRowsCountAsContestantsOnlyAndAmountsFollowTheFees)
{
    // A row another writer made for an event without a fee row goes.
    add("rstats", {{"rodnum", 3}, {"event", "C"}, {"rcount", 9}});
    // Z raises the contestants to 3, but the entry total stays 3 and not 4, because C has no fee
    // row.
    entry(3, "SPRING", "C", 3, "Z, MEMBER");
    ASSERT_TRUE(storedRodeo(db, 3));
    data::Record copy = *storedRodeo(db, 3);
    ASSERT_TRUE(rebuildStats(db, data::EditMode::Delete, copy).outcome.ok());
    EXPECT_EQ(stored(3).size(), 2);
    expectTotals(copy, 3, 3, "130.00", "100.00", "205.00");

    // After a fee change the amounts follow the fee rows as they are now.
    ASSERT_TRUE(db.exec("UPDATE rodeofee SET fee=6000 WHERE rodnum=3 AND event='A'"));
    ASSERT_TRUE(rebuildStats(db, data::EditMode::Change, copy).outcome.ok());
    EXPECT_EQ(stored(3).first(), (Row{"A", 2, "120.00", "100.00", "80.00"}));
    expectTotals(*storedRodeo(db, 3), 3, 3, "150.00", "100.00", "205.00");
}

// The second row's 20.00 replaces the 100.00 of added money and is not summed with it, while its
// fee and payout of 99.00 are ignored. The prize total is 80.00 + 25.00 + 20.00 = 125.00.
TEST_F(Stats, SecondFeeRowOfAnEventGivesTheAddedMoneyOnly)
{
    add("rodeofee", {{"rodnum", 3}, {"event", "A"}, {"fee", "99.00"}, {"payout", "99.00"}, {"adddoll", "20.00"}});
    ASSERT_TRUE(storedRodeo(db, 3));
    data::Record copy = *storedRodeo(db, 3);
    ASSERT_TRUE(rebuildStats(db, data::EditMode::Change, copy).outcome.ok());
    EXPECT_EQ(stored(3).first(), (Row{"A", 2, "100.00", "20.00", "80.00"}));
    expectTotals(copy, 2, 3, "130.00", "20.00", "125.00");
}

// Fees and prizes are multiplied by the entry count and so come to 0.00. Added money does not
// depend on entries: 100.00 + 50.00 = 150.00, which is also the whole prize total.
TEST_F(Stats, RodeoWithoutEntriesShowsItsAddedMoney)
{
    add("rodeo", {{"rodnum", 4}, {"rname", "EMPTY"}});
    add("rodeofee", {{"rodnum", 4}, {"event", "A"}, {"fee", "50.00"}, {"adddoll", "100.00"}});
    add("rodeofee", {{"rodnum", 4}, {"event", "B"}, {"fee", "30.00"}, {"adddoll", "50.00"}});
    ASSERT_TRUE(storedRodeo(db, 4));
    data::Record copy = *storedRodeo(db, 4);
    ASSERT_TRUE(rebuildStats(db, data::EditMode::Change, copy).outcome.ok());
    expectTotals(copy, 0, 0, "0.00", "150.00", "150.00");
    expectTotals(*storedRodeo(db, 4), 0, 0, "0.00", "150.00", "150.00");
    EXPECT_EQ(stored(4), (QList<Row>{{"A", 0, "0.00", "100.00", "0.00"}, {"B", 0, "0.00", "50.00", "0.00"}}));
}

// Entries have to be matched by rodeo number: matching by name would raise A's count from 2 to 6.
TEST_F(Stats, AnotherRodeoOfTheSameNameDoesNotCount)
{
    add("rodeo", {{"rodnum", 5}, {"rname", "SPRING"}});
    add("rodeofee", {{"rodnum", 5}, {"event", "A"}, {"fee", "10.00"}});
    for (int i = 0; i < 4; ++i) entry(5, "SPRING", "A", 10 + i, "OTHER");
    ASSERT_TRUE(storedRodeo(db, 3));
    data::Record copy = *storedRodeo(db, 3);
    ASSERT_TRUE(rebuildStats(db, data::EditMode::Change, copy).outcome.ok());
    expectTotals(copy, 2, 3, "130.00", "100.00", "205.00");
    EXPECT_EQ(stored(3).first().count, 2);
    ASSERT_TRUE(storedRodeo(db, 5));
    EXPECT_TRUE(stored(5).isEmpty());  // no other rodeo's rows or record change
    expectTotals(*storedRodeo(db, 5), 0, 0, "0.00", "0.00", "0.00");
}

// In add mode the rodeo has no stored record yet. The rstats rows are written under its number,
// but the totals go to the copy alone and no rodeo record is created.
TEST_F(Stats, NewRodeoGetsRowsAndTotalsInItsCopyOnly)
{
    add("rodeofee", {{"rodnum", 6}, {"event", "A"}, {"fee", "50.00"}, {"adddoll", "75.00"}});
    data::Record copy = blankRodeo();
    copy.setInteger(fields::rodeo::rodnum, 6);
    const StatsResult r = rebuildStats(db, data::EditMode::Add, copy);
    ASSERT_TRUE(r.outcome.ok());
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(stored(6), (QList<Row>{{"A", 0, "0.00", "75.00", "0.00"}}));
    expectTotals(copy, 0, 0, "0.00", "75.00", "75.00");
    EXPECT_FALSE(storedRodeo(db, 6));
}

// The first rebuild must succeed so that there are old rows and totals to keep.
TEST_F(Stats, AFailedRebuildKeepsTheOldRowsAndTotals)
{
    ASSERT_TRUE(storedRodeo(db, 3));
    data::Record copy = *storedRodeo(db, 3);
    ASSERT_TRUE(rebuildStats(db, data::EditMode::Change, copy).outcome.ok());
    // A successful rebuild would now count 4 entries and 160.00 in fees, so the unchanged 3 and
    // 130.00 show that nothing was half applied.
    entry(3, "SPRING", "B", 2, "Y, MEMBER");
    breakInserts("rstats");
    data::Record again = *storedRodeo(db, 3);
    const StatsResult r = rebuildStats(db, data::EditMode::Change, again);
    EXPECT_FALSE(r.outcome.ok());
    EXPECT_FALSE(r.outcome.message.isEmpty());
    EXPECT_EQ(stored(3).size(), 2);
    expectTotals(again, 2, 3, "130.00", "100.00", "205.00");
    expectTotals(*storedRodeo(db, 3), 2, 3, "130.00", "100.00", "205.00");
}
