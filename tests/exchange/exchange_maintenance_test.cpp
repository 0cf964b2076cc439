/*
 * Checks clearing and reindexing against a fixture folder that holds a real database. A test fills
 * tables, runs clearData or runReindex on a list of box numbers, then reads back rows, counters,
 * index keys and progress callbacks. Both operations reach the tables through a TableUse, which
 * must hold nothing once a run has ended, whether it succeeded or was refused. The two differ when
 * another station holds a table: clearing then changes nothing, while reindexing keeps the boxes
 * it had finished.
 */
#include <QSqlQuery>

#include "data/names.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "exchange/maintenance.h"
#include "exchange_fixture.h"
#include "support/privatemount.h"

using namespace exchange;
using extest::Folder;

namespace {

// The key columns of an index with their directions, "col" or "col DESC"; empty when it is missing.
QStringList indexKey(data::Database& db, const QString& index)
{
    QStringList r;
    QSqlQuery q = db.query(QStringLiteral("SELECT name, desc, key FROM pragma_index_xinfo(?)"), {index});
    while (q.next())
        if (q.value(2).toInt() == 1) r << q.value(0).toString() + (q.value(1).toInt() ? " DESC" : "");
    return r;
}

// The progress callback holds the caller's pointer and not a copy of the list, so the list must
// live until the run returns. Without a list the status callback stays unset, which runReindex has
// to accept.
ReindexRun reindex(Folder& f, data::TableUse& use, const QList<int>& boxes, QStringList* statuses = nullptr)
{
    ReindexProgress p;
    if (statuses) p.status = [statuses](const QString& s) { *statuses << s; };
    return runReindex(f.db, use, boxes, p);
}

}  // namespace

// Riders get ridnum 1 to 14 in the order of the grades table, so a rider is found again by
// position. Blanks and leading zeros don't matter: "08", "8" and " 8" are one grade. Grades 8 and
// 12 leave, 6, 7 and 9 to 11 move up by one, and 5, 13 and the empty grade stay as they are.
TEST(ExchangeRollOver, GradesMoveUpLeaversGoAndMarksReset)
{
    Folder f;
    const struct {
        const char* grade;
        const char* after;  // nullptr: removed
    } grades[] = {
        {"12", nullptr}, {"08", nullptr}, {"8", nullptr}, {" 8", nullptr}, {"06", "7"}, {" 6", "7"},  {"7", "8"},
        {" 9", "10"},    {"09", "10"},    {"10", "11"},   {"11", "12"},    {"5", "5"},  {"13", "13"}, {"", ""},
    };
    qint64 n = 1;
    for (const auto& g : grades)
        f.add("rider", {{"ridnum", n++},
                        {"grade", QString::fromLatin1(g.grade)},
                        {"plenz_yrs", 2},
                        {"rookie", true},
                        {"member", true},
                        {"stateinfo", "2011-05-01"},
                        {"natinfo", "2011-05-02"},
                        {"memyear", 2011},
                        {"natmemnum", "XY0042"}});
    f.addRows("ridevent", 3);
    f.addRows("ridsales", 2);
    f.addScores(1, 2, 1);
    data::TableUse use(f.path());

    // The year passed here is what memyear must hold afterwards; the riders start with 2011.
    const ClearRun r = clearData(f.db, use, {kUpdateContestants}, 2012);
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    n = 1;
    for (const auto& g : grades) {
        SCOPED_TRACE(g.grade);
        // Counting up inside the lookup keeps n in step with the table even when the loop
        // continues early for a removed rider.
        const auto row = data::Table(f.db, tbl::rider).first("ridnum=?", {n++});
        if (!g.after) {
            EXPECT_FALSE(row);
            continue;
        }
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text(fields::rider::grade), QString::fromLatin1(g.after));
        // Riders whose grade doesn't change gain the year too: 2 becomes 3 for grades 5, 13 and
        // the empty one.
        EXPECT_EQ(row->integer(fields::rider::plenz_yrs), 3);
        EXPECT_FALSE(row->logical(fields::rider::rookie));
        EXPECT_FALSE(row->logical(fields::rider::member));
        EXPECT_EQ(row->text(fields::rider::stateinfo), "");
        EXPECT_EQ(row->text(fields::rider::natinfo), "");
        EXPECT_EQ(row->integer(fields::rider::memyear), 2012);
        EXPECT_EQ(row->text(fields::rider::natmemnum), "XY0042");
    }
    EXPECT_EQ(f.count("ridevent"), 0);
    EXPECT_EQ(f.count("ridsales"), 0);
    // The roll-over empties ridevent and ridsales but leaves the scores alone.
    EXPECT_EQ(f.count("scores"), 2);

    // Again: the former 7th grader, now in grade 8, leaves; the others gain another year.
    ASSERT_TRUE(clearData(f.db, use, {kUpdateContestants}, 2013).ok());
    EXPECT_EQ(f.count("rider", "ridnum=7"), 0);
    // Number 12 is the rider in grade 5, who stays through both runs: plenz_yrs goes 2, 3, 4.
    ASSERT_TRUE(data::Table(f.db, tbl::rider).first("ridnum=?", {12}));
    EXPECT_EQ(data::Table(f.db, tbl::rider).first("ridnum=?", {12})->integer(fields::rider::plenz_yrs), 4);
    ASSERT_TRUE(data::Table(f.db, tbl::rider).first("ridnum=?", {10}));
    EXPECT_EQ(f.count("rider", "ridnum=11"), 0);  // the 11th grader of the first run, in grade 12, left now
    // Two steps up for number 10: 10 to 11 in the first run, 11 to 12 in the second.
    EXPECT_EQ(data::Table(f.db, tbl::rider).first("ridnum=?", {10})->text(fields::rider::grade), "12");

    // Roll-over and then the whole roll.
    ASSERT_TRUE(clearData(f.db, use, {2, 5}, 2014).ok());
    EXPECT_EQ(f.count("rider"), 0);
    EXPECT_TRUE(use.held().isEmpty());
}

TEST(ExchangeClearData, BoxesEmptyTheirTablesOnlyAndNeverTheCounters)
{
    Folder f;
    for (const char* t :
         {"rodeo", "rodeofee", "rstats", "rstock", "roditems", "rodsess", "feescore", "c_email", "i_email", "events"})
        if (data::findTable(QString::fromLatin1(t))) f.addRows(t, 2);
    // Four entries for rodeo 3, numbered from 1.
    f.addScores(3, 4, 1);
    // Neither value matches the rows added above, so a counter that was reset or recounted from
    // the tables would show.
    f.setCounter("scnum", 77);
    f.setCounter("rodnum", 9);
    data::TableUse use(f.path());

    ASSERT_TRUE(clearData(f.db, use, {1}, 2012).ok());
    for (const char* t : {"rodeo", "rodeofee", "rstats", "rstock", "roditems", "rodsess"})
        EXPECT_EQ(f.count(t), 0) << t;
    // Box 1 takes the rodeo tables without the entries made for those rodeos.
    EXPECT_EQ(f.count("scores"), 4);
    EXPECT_EQ(f.count("feescore"), 2);

    // The two boxes run together, so these checks show what the pair empties and not which box
    // does it.
    ASSERT_TRUE(clearData(f.db, use, {3, 4}, 2012).ok());
    EXPECT_EQ(f.count("scores"), 0);
    EXPECT_EQ(f.count("feescore"), 0);
    EXPECT_EQ(f.count("c_email"), 0);
    if (data::findTable(tbl::i_email)) {
        EXPECT_EQ(f.count("i_email"), 0);
    }
    // None of the boxes 1, 3 and 4 covers events, so its two rows outlast both runs.
    EXPECT_EQ(f.count("events"), 2);
    EXPECT_EQ(f.count("sysinfo"), 1);
    EXPECT_EQ(f.counter("scnum"), 77);
    EXPECT_EQ(f.counter("rodnum"), 9);

    // No box: nothing to do.
    EXPECT_TRUE(clearData(f.db, use, {}, 2012).ok());
}

TEST(ExchangeClearData, CheckRegisterGoesButTheCheckNumbersGoOn)
{
    Folder f;
    f.addRows("chkreg", 3);
    // With three rows in the register, 88 can't be mistaken for a number worked out from them.
    ASSERT_TRUE(f.db.exec("UPDATE chkcount SET chkcnt=88"));
    data::TableUse use(f.path());
    ASSERT_TRUE(clearData(f.db, use, {6}, 2012).ok());
    EXPECT_EQ(f.count("chkreg"), 0);
    QSqlQuery q = f.db.query("SELECT chkcnt FROM chkcount");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 88);
}

// Box 1 needs nothing that is held, yet rodeo keeps its rows because box 3 can't have feescore.
// The choice of boxes is carried out whole or not at all, and the tables already taken are given
// back.
TEST(ExchangeClearData, ATableHeldElsewhereStopsEveryBox)
{
    Folder f;
    f.addRows("rodeo", 2);
    f.addScores(1, 3, 1);
    f.addRows("feescore", 2);
    extest::OtherStation other;
    other.hold(f.path(), "feescore");
    data::TableUse use(f.path());
    const ClearRun r = clearData(f.db, use, {1, 3}, 2012);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.inUse);
    EXPECT_EQ(r.outcome.message, data::dataInUseMessage());
    EXPECT_EQ(f.count("rodeo"), 2);
    EXPECT_EQ(f.count("scores"), 3);
    EXPECT_TRUE(use.held().isEmpty());
}

// The warning needs both conditions: box 2 is chosen and the two years are equal. The last two
// checks each remove one of them.
TEST(ExchangeClearData, TheConfirmationNamesTheBoxesAndWarnsOfAnOldSeason)
{
    const QString t = clearConfirmText({1, 2}, 2012, 2012);
    EXPECT_TRUE(t.contains("Rodeo Data"));
    EXPECT_TRUE(t.contains("Update Contestants"));
    EXPECT_FALSE(t.contains("Scores"));
    EXPECT_TRUE(t.contains("WARNING"));
    EXPECT_FALSE(clearConfirmText({1, 2}, 2013, 2012).contains("WARNING"));
    EXPECT_FALSE(clearConfirmText({1}, 2012, 2012).contains("WARNING"));
}

// Compares the box list with the table definitions alone, without a database, so a misspelt or
// removed tag is caught here before a reindex asks for it.
TEST(ExchangeReindex, EveryTagABoxBuildsIsDefinedOnItsTable)
{
    for (const ReindexBox& b : reindexBoxes())
        for (const ReindexTable& t : b.tables) {
            const data::TableDef* def = data::findTable(t.table);
            if (!def) continue;  // a table this build does not have yet
            for (const QString& tag : t.build)
                EXPECT_TRUE(def->tag(tag)) << t.table.toStdString() << "." << tag.toStdString();
        }
}

TEST(ExchangeReindex, BoxesRebuildTheirTagsInTheirOrderAndLeaveOthersAlone)
{
    Folder f;
    // Dropping the indexes first tells a rebuild from an index that was there all along. The boxes
    // must bring back the first and the third; rider_grade shows that they don't recreate
    // everything that is defined.
    ASSERT_TRUE(f.db.exec("DROP INDEX scores_payout"));
    ASSERT_TRUE(f.db.exec("DROP INDEX rider_grade"));
    ASSERT_TRUE(f.db.exec("DROP INDEX rider_natmemnum"));
    // The rows go in unsorted, so the order read back below can't simply be the order of
    // insertion.
    for (const auto& [ev, pay] :
         QList<QPair<QString, int>>{{"BARRELS", 500}, {"ROPING", 100}, {"BARRELS", 900}, {"ROPING", 300}})
        f.add("scores", {{"event", ev}, {"payout", pay}});
    // Box 1 empties this table as well as indexing it; the seven rows make that visible.
    if (data::findTable(tbl::aaleaders)) f.addRows("aaleaders", 7);
    data::TableUse use(f.path());

    const ReindexRun r = reindex(f, use, {1, 3, 4, 10});
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(r.done, (QList<int>{1, 3, 4, 10}));
    EXPECT_EQ(indexKey(f.db, "jsheet_edraw"), (QStringList{"eorder", "posdraw"}));
    EXPECT_EQ(indexKey(f.db, "scores_payout"), (QStringList{"event DESC", "payout DESC"}));
    QStringList order;
    // Reading through the tag checks the definition together with the index: events descending put
    // ROPING before BARRELS, and payouts descending put 300 before 100.
    for (const auto& row : data::Table(f.db, tbl::scores).ordered("payout"))
        order << row.text(fields::scores::event) + QString::number(row.integer(fields::scores::payout));
    EXPECT_EQ(order, (QStringList{"ROPING300", "ROPING100", "BARRELS900", "BARRELS500"}));
    EXPECT_EQ(indexKey(f.db, "rider_natmemnum"), QStringList{"natmemnum"});
    EXPECT_TRUE(indexKey(f.db, "rider_grade").isEmpty());  // no box names it
    EXPECT_EQ(indexKey(f.db, "aalist_gtotal"), QStringList{"gtotal DESC"});
    if (data::findTable(tbl::aaleaders)) {
        EXPECT_EQ(f.count("aaleaders"), 0);
        EXPECT_EQ(indexKey(f.db, "aaleaders_aapts"), (QStringList{"morf DESC", "aapts DESC"}));
    }
    EXPECT_TRUE(use.held().isEmpty());
}

// Each box announces its access once and then goes through two rounds of packing, indexing and
// completion, 14 texts in all. The second round of box 10 still speaks of Scores until its
// completion names Fees. The blanks around the texts are compared too.
TEST(ExchangeReindex, StatusTextsFollowTheBoxesAndFeesComeTwice)
{
    Folder f;
    data::TableUse use(f.path());
    QStringList seen;
    ASSERT_TRUE(reindex(f, use, {5, 10}, &seen).ok());
    EXPECT_EQ(seen, (QStringList{
                        " Accessing the Contestant/Events INFORMATION... ",
                        " PACKING the Contestant/Events data... ",
                        " Indexing Contestant/Events data... ",
                        " Contestant/Events data...  PROCESS COMPLETE... ",
                        " PACKING the Contestant/Events data... ",
                        " Indexing Contestant/Events data... ",
                        " Contestant/Events data...  PROCESS COMPLETE... ",
                        " Accessing the Scores INFORMATION... ",
                        " PACKING the Scores data... ",
                        " Indexing Scores data... ",
                        " Scores data...  PROCESS COMPLETE... ",
                        " PACKING the Scores data... ",
                        " Indexing Scores data... ",
                        " Fees data...  PROCESS COMPLETE... ",
                    }));
}

TEST(ExchangeReindex, ATableHeldElsewhereStopsAtItsBox)
{
    Folder f;
    if (data::findTable(tbl::aaleaders)) f.addRows("aaleaders", 2);
    extest::OtherStation other;
    other.hold(f.path(), "events");
    data::TableUse use(f.path());
    QList<int> started;
    ReindexProgress p;
    // The callback fires before the box's tables are secured: box 2 is reported as started
    // although it then fails, and box 3 is not reached.
    p.boxStarted = [&](int n) { started << n; };
    const ReindexRun r = runReindex(f.db, use, {1, 2, 3}, p);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.inUse);
    EXPECT_EQ(r.outcome.message, data::dataInUseMessage());
    // Finished boxes stay finished. Box 1 remains done, with aaleaders emptied, and stoppedAt
    // names the box that met the held table.
    EXPECT_EQ(r.done, QList<int>{1});
    EXPECT_EQ(r.stoppedAt, 2);
    EXPECT_EQ(started, (QList<int>{1, 2}));
    if (data::findTable(tbl::aaleaders)) {
        EXPECT_EQ(f.count("aaleaders"), 0);
    }
    EXPECT_TRUE(use.held().isEmpty());
}

TEST(ExchangeReindex, APackWithoutRoomLeavesTheBoxesDoneAndSaysSo)
{
    testsupport::FullFolder f;
    // Mounting may not be possible on the machine running the tests; that skips the test and
    // doesn't fail it.
    if (!f.ok()) GTEST_SKIP() << "no small file system can be mounted here: " << f.error.toStdString();
    data::TableUse use(f.path());
    ReindexProgress p;
    // Filling the disk any earlier could make the index building fail. After box 6 the pack is the
    // one step left that needs room.
    p.boxDone = [&](int n) {
        if (n == 6) f.fill();  // the last box: the pack finds the disk full
    };
    const ReindexRun r = runReindex(f.db, use, {2, 6}, p);
    // A failed pack still counts as success because the indexes are complete; packFailed and the
    // message carry the rest.
    EXPECT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_TRUE(r.packFailed);
    EXPECT_EQ(r.done, (QList<int>{2, 6}));
    EXPECT_EQ(r.outcome.message,
              "The indexes are rebuilt; the pack could not run for lack of room on the disk holding the data folder.");
    EXPECT_EQ(indexKey(f.db, "rodeo_rcity"), QStringList{"rcity"});
    f.makeRoom();
}
