/*
 * Exercises the shared pieces that screens build on: edit modes, error texts, table holds,
 * counters, named application values and record numbers. The hold tests open two TableUse objects
 * on one folder to act as two stations, and rely on scopes to end the holds. The counter tests
 * first check the transaction rules in one process, then start eight worker processes against one
 * data folder and compare what they printed with what the database holds.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <memory>
#include <vector>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/database.h"
#include "data/names.h"
#include "data/outcome.h"
#include "data/settings.h"
#include "data/tablehold.h"
#include "data/tableuse.h"
#include "support/tempfolder.h"

using testsupport::DataFolder;

TEST(Vocabulary, EditModeParserAndText)
{
    struct Case {
        const char* text;
        data::EditMode otherwise;
        data::EditMode want;
    };
    // Case and surrounding blanks do not matter, so " c " means Change. Empty or unknown text
    // gives the fallback passed in: "" comes back as Change in one row, and X as List in another.
    const Case cases[] = {
        {"A", data::EditMode::List, data::EditMode::Add},      {" c ", data::EditMode::List, data::EditMode::Change},
        {"D", data::EditMode::Change, data::EditMode::Delete}, {" ", data::EditMode::List, data::EditMode::List},
        {"", data::EditMode::Change, data::EditMode::Change},  {"X", data::EditMode::List, data::EditMode::List},
    };
    for (const auto& c : cases) EXPECT_EQ(data::editModeFrom(c.text, c.otherwise), c.want) << c.text;
    // Each mode must survive the trip to text and back without a fallback being passed in.
    for (auto m : {data::EditMode::Add, data::EditMode::Change, data::EditMode::Delete, data::EditMode::List})
        EXPECT_EQ(data::editModeFrom(data::editModeText(m)), m);
    EXPECT_EQ(data::editModeText(data::EditMode::List), " ");
}

TEST(Vocabulary, DatabaseErrorsSpeakToTheUserWithoutSql)
{
    DataFolder f;
    // A refusal raised by the database itself, on a named table.
    ASSERT_TRUE(f.db.exec("CREATE TRIGGER no_del BEFORE DELETE ON rider BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    // The trigger fires per deleted row, so without this row the DELETE would succeed and raise no
    // error.
    f.add("rider", {{"ridnum", 1}, {"lname", "ROSS"}});
    EXPECT_FALSE(f.db.exec("DELETE FROM rider WHERE ridnum=?", {1}));
    const data::DbError del = f.db.lastError();
    // A RAISE in a trigger counts as Failed, not Refused; the last line of this test checks that
    // Outcome keeps the difference.
    EXPECT_EQ(del.kind, data::DbError::Failed);
    EXPECT_EQ(del.table, "rider");
    EXPECT_EQ(del.userMessage(), "Rows could not be deleted from the table rider.");

    EXPECT_FALSE(f.db.exec("UPDATE rodeo SET nosuchcolumn=1"));
    const QString upd = f.db.lastError().userMessage();
    EXPECT_TRUE(upd.contains("rodeo")) << upd.toStdString();
    // The message may name the table but must show neither the statement nor SQLite's own wording.
    for (const char* sqlWord : {"UPDATE", "SET", "nosuchcolumn", "no such"})
        EXPECT_FALSE(upd.contains(sqlWord)) << sqlWord;

    // A read-only database.
    ASSERT_TRUE(f.db.exec("PRAGMA query_only=1"));
    // query_only makes SQLite turn down writes on this connection, which gives a read-only error
    // without touching file permissions.
    EXPECT_FALSE(f.db.exec("INSERT INTO states (code) VALUES ('ZZ')"));
    EXPECT_EQ(f.db.lastError().kind, data::DbError::ReadOnly);
    EXPECT_EQ(f.db.lastError().userMessage(), data::readOnlyMessage());
    ASSERT_TRUE(f.db.exec("PRAGMA query_only=0"));

    // A held table or busy database reads as the data-in-use message, whatever the text.
    EXPECT_EQ(data::DbError(data::DbError::InUse, {}).userMessage(), data::dataInUseMessage());
    const data::Outcome o = data::Outcome::fromError(data::DbError(data::DbError::InUse, {}));
    EXPECT_TRUE(o.isRefused());
    EXPECT_EQ(o.message, data::dataInUseMessage());
    EXPECT_TRUE(data::Outcome::fromError(del).isFailed());
}

TEST(TableHold, AllOrNoneAndReleasedWhenItEnds)
{
    DataFolder f;
    data::TableUse mine(f.path());
    data::TableUse other(f.path());  // another station: its own descriptors, so flock conflicts
    ASSERT_TRUE(other.useShared(tbl::scores));
    {
        data::TableHold h = data::TableHold::exclusive(mine, {"feescore", "scores", "rider"});
        EXPECT_FALSE(h.ok());
        // Only the table that is in the way is named, not the others that were asked for.
        EXPECT_EQ(h.refusedTables(), QStringList{"scores"});
        EXPECT_EQ(h.refusalMessage(), data::dataInUseMessage());
        EXPECT_FALSE(mine.holdsShared("feescore"));  // the one taken before the refusal is given back
        EXPECT_FALSE(mine.holdsShared("rider"));
    }
    // Frees scores, so the same kind of request can succeed in the next block.
    other.release("scores");
    {
        data::TableHold h = data::TableHold::exclusive(mine, {"feescore", "scores"});
        ASSERT_TRUE(h.ok());
        EXPECT_TRUE(mine.holdsExclusive("feescore") && mine.holdsExclusive("scores"));
        EXPECT_FALSE(other.useShared(tbl::scores));
        // The move hands over the right to release: h stops reporting ok, and moved gives the
        // tables back when the block ends.
        data::TableHold moved = std::move(h);
        EXPECT_FALSE(h.ok());
        EXPECT_TRUE(moved.ok());
    }
    EXPECT_TRUE(mine.held().isEmpty());
    EXPECT_TRUE(other.useExclusive(tbl::scores));
    // Given back so that it does not stand in the way of what follows.
    other.releaseExclusive("scores");

    // Shared holds stack with a screen's own, and an exclusive hold over a shared
    // one of the same station goes back to shared when it ends.
    data::TableHold screen = data::TableHold::shared(mine, {"rodeo"});
    ASSERT_TRUE(screen.ok());
    {
        // An exclusive hold over the station's own shared one must succeed; only another station's
        // use may refuse it.
        data::TableHold op(mine, tbl::rodeo, data::TableHold::Mode::Exclusive);
        ASSERT_TRUE(op.ok());
        EXPECT_FALSE(other.useShared(tbl::rodeo));
    }
    EXPECT_TRUE(mine.holdsShared("rodeo"));
    EXPECT_FALSE(mine.holdsExclusive("rodeo"));
    EXPECT_TRUE(other.useShared(tbl::rodeo));
}

// A hold object can outlive its locks, because closeAll drops them underneath it. Letting go of
// such an object must not release a lock taken afterwards on the same table.
TEST(TableHold, OneEndedByCloseAllTakesNothingFromALaterHold)
{
    DataFolder f;
    data::TableUse mine(f.path());
    data::TableUse other(f.path());
    data::TableHold before = data::TableHold::exclusive(mine, {"jsheet"});
    ASSERT_TRUE(before.ok());
    mine.closeAll();
    // Shows that closeAll really freed jsheet although the object before still exists.
    ASSERT_TRUE(other.useShared(tbl::jsheet));
    other.release("jsheet");
    data::TableHold later = data::TableHold::exclusive(mine, {"jsheet"});
    ASSERT_TRUE(later.ok());
    // The right-hand side takes rodeo first; the assignment then drops what before held. That was
    // jsheet, which now belongs to later and must stay locked.
    before = data::TableHold::exclusive(mine, {"rodeo"});  // the old one is let go here
    EXPECT_TRUE(mine.holdsExclusive("jsheet"));
    EXPECT_FALSE(other.useShared(tbl::jsheet));
    later.release();
    EXPECT_TRUE(other.useShared(tbl::jsheet));
}

TEST(TableHold, HoldEachKeepsWhatItGotWhenOneIsRefused)
{
    DataFolder f;
    data::TableUse mine(f.path());
    data::TableUse other(f.path());
    ASSERT_TRUE(other.useExclusive(tbl::events));
    {
        const std::vector<data::TableHold> held = data::holdEach(mine, {"rodeo", "events", "scores"});
        // The refused table gets no entry, so the vector is shorter than the list of names; an
        // index into one does not fit the other.
        ASSERT_EQ(held.size(), 2u);
        EXPECT_TRUE(mine.holdsShared("rodeo") && mine.holdsShared("scores"));
        EXPECT_FALSE(mine.holdsShared("events"));
        // A shared hold is enough to keep another station from exclusive use.
        EXPECT_FALSE(other.useExclusive(tbl::rodeo));
    }
    EXPECT_TRUE(mine.held().isEmpty());
    EXPECT_TRUE(other.useExclusive(tbl::rodeo));
}

TEST(Counters, JoinedFormRidesTheCallersTransaction)
{
    DataFolder f;
    data::Settings s(f.db);
    // The counter stores the last number given out, so the next one is 11.
    f.setCounter("ridnum", 10);
    // Joined needs a transaction; stand-alone refuses one.
    EXPECT_FALSE(s.nextnumJoined(data::Counter::ridnum).ok());
    {
        data::Transaction tx(f.db);
        ASSERT_TRUE(tx.ok());
        EXPECT_FALSE(s.nextnum(data::Counter::ridnum).ok());
        const auto n = s.nextnumJoined(data::Counter::ridnum);
        ASSERT_TRUE(n.ok());
        EXPECT_EQ(n.value, 11);
        // rolled back here
    }
    // The number 11 went back with the rollback, and the next transaction gets it again.
    EXPECT_EQ(f.counter("ridnum"), 10);
    {
        data::Transaction tx(f.db);
        EXPECT_EQ(s.nextnumJoined(data::Counter::ridnum).value, 11);
        EXPECT_EQ(s.nextnumJoined(data::Counter::ridnum).value, 12);
        // Asks for two numbers: the first is 1, and scnum stands at 2 after the commit.
        const auto pair = s.nextnumPairJoined(2);
        EXPECT_EQ(pair.value, 1);
        EXPECT_EQ(pair.second, 1);
        ASSERT_TRUE(tx.commit());
    }
    EXPECT_EQ(f.counter("ridnum"), 12);
    EXPECT_EQ(f.counter("scnum"), 2);
    // The stand-alone form works again now that no transaction is open, and goes on from 12.
    EXPECT_EQ(s.nextnum(data::Counter::ridnum).value, 13);
}

namespace {
// Starts `count` workers that all wait for one start file, then releases them
// together; returns every line they printed.
QStringList raceWorkers(const QString& folder, const char* cmd, int count, int each)
{
    const QString start = QDir(folder).filePath("go");
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int i = 0; i < count; ++i) {
        auto p = std::make_unique<QProcess>();
        // Each worker gets the path of a file that does not exist yet and holds off until it
        // appears.
        p->start(RD_WORKER, {cmd, folder, start, QString::number(each), "120000"});
        procs.push_back(std::move(p));
    }
    for (auto& p : procs) {
        // Every worker must have reported ready before the file is made; otherwise the early ones
        // could finish before the rest had started, and nothing would compete.
        EXPECT_TRUE(p->waitForReadyRead(30000));
        EXPECT_EQ(p->readLine().trimmed(), "ready");
    }
    QFile go(start);
    // Creating the file is the signal; it stays empty.
    EXPECT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    QStringList lines;
    for (auto& p : procs) {
        EXPECT_TRUE(p->waitForFinished(150000));
        EXPECT_EQ(p->exitCode(), 0);
        // The ready line was read above, so only the results are left in the output.
        lines += QString::fromLatin1(p->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    return lines;
}
}  // namespace

TEST(Counters, EightStationsTakeNumbersAtOnceWithoutRepeats)
{
    DataFolder f;
    const QStringList lines = raceWorkers(f.path(), "barrier-numbers", 8, 500);
    QSet<qint64> seen;
    for (const auto& l : lines) {
        EXPECT_FALSE(l.startsWith("error")) << l.toStdString();
        EXPECT_FALSE(seen.contains(l.toLongLong())) << "repeated " << l.toStdString();
        seen.insert(l.toLongLong());
    }
    EXPECT_EQ(seen.size(), 4000);
    // 8 workers times 500 numbers give 4000 distinct values, and a counter at exactly 4000 shows
    // that none was skipped.
    EXPECT_EQ(f.counter("ridnum"), 4000);
}

TEST(Counters, EightStationsSavingWithTheJoinedFormLeaveNoGap)
{
    DataFolder f;
    const QStringList lines = raceWorkers(f.path(), "barrier-joined", 8, 500);
    QList<qint64> printed;
    for (const auto& l : lines) {
        EXPECT_FALSE(l.startsWith("error")) << l.toStdString();
        printed << l.toLongLong();
    }
    QSqlQuery q = f.db.query("SELECT ridnum FROM rider ORDER BY ridnum");
    QList<qint64> stored;
    while (q.next()) stored << q.value(0).toLongLong();
    // Half of each worker's 500 saves are kept, 250 each, so 2000 rows are expected.
    const qint64 n = 8 * 250;  // every other save rolled back
    ASSERT_EQ(stored.size(), n);
    // Row i must hold i + 1. A rolled-back save that used up its number would leave a hole here.
    for (qint64 i = 0; i < n; ++i) ASSERT_EQ(stored[i], i + 1);
    // Lines arrive worker by worker, so they are sorted before being compared with the ordered
    // query.
    std::sort(printed.begin(), printed.end());
    EXPECT_EQ(printed, stored);
    EXPECT_EQ(f.counter("ridnum"), n);
}

TEST(AppStateNames, OnlyListedNamesAreHeld)
{
    // Without strict names the typos below would not throw, so the test stops here if the setting
    // is off.
    ASSERT_TRUE(data::AppState::strictNames());  // the test main turns it on
    data::AppState st;
    struct Start {
        const char* name;
        QVariant value;
    };
    const Start starts[] = {
        {"add_upd", " "}, {"xcid", QString(30, ' ')}, {"xstatus", QString(10, ' ')},
        {"retval", true}, {"xchoice5", false},        {"xc30", false},
        {"xc50", false},  {"xmname4", false},         {"xcurryear", false},  // until the settings copies are read
    };
    // These values are there before anything is set, and the text ones are blanks of a fixed
    // length, not empty strings.
    for (const auto& s : starts) EXPECT_EQ(st.value(s.name), s.value) << s.name;
    EXPECT_EQ(st.value(vars::xpcent4).value<data::Fixed>().toString(), "0.00");
    st.set(vars::xchoice5, 3);
    EXPECT_EQ(st.integer(vars::xchoice5), 3);
    // Both reading and writing an unlisted name must throw, so a misspelt name cannot quietly
    // create a value of its own.
    for (const char* typo : {"xchoise5", "xc31", "xc71", "m.lname", ""}) {
        EXPECT_THROW(st.set(typo, 1), std::logic_error) << typo;
        EXPECT_THROW(st.value(typo), std::logic_error) << typo;
    }
    // Back to the starting value false, which reads as the integer 0.
    st.reset();
    EXPECT_EQ(st.integer(vars::xchoice5), 0);
}

TEST(RecordNumbers, TextMustBeANumberAndBinaryFractionsAreRefused)
{
    data::Record r(data::findTable(tbl::rodeo));
    struct Case {
        QVariant value;
        qint64 units;
    };
    // Text is read as an amount and kept in hundredths: "1,234.56" becomes 123456, and "12.345"
    // rounds up to 1235. Blank text is zero. An integer is taken as units already, so 7 stays 7.
    const Case good[] = {{"", 0}, {"  ", 0}, {"1,234.56", 123456}, {"-0.5", -50}, {"12.345", 1235}, {qint64(7), 7}};
    for (const auto& c : good) {
        r.set(fields::rodeo::feetotal, c.value);
        EXPECT_EQ(r.integer(fields::rodeo::feetotal), c.units) << c.value.toString().toStdString();
    }
    // Any double or float is refused, even 2.5, which binary holds exactly: the type decides, not
    // the value.
    for (const QVariant& bad : {QVariant("12a"), QVariant("abc"), QVariant(0.1 + 0.2), QVariant(2.5f)})
        EXPECT_THROW(r.set(fields::rodeo::feetotal, bad), std::invalid_argument) << bad.toString().toStdString();
    EXPECT_EQ(r.integer(fields::rodeo::feetotal),
              7);  // a refused value leaves the field as it was (an integer is units)
}
