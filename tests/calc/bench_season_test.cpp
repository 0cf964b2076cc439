/*
 * Checks the generated season data and the calculation run over it. Each test builds an
 * association in a temporary folder, takes its list of presses, and runs them on separate copies
 * of the database file, so that two ways of working start from identical data. Results are
 * compared as text dumps of the tables; the load test counts SELECT statements through SQLite's
 * trace hook instead.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <QSqlRecord>

#include "bare.h"
#include "calc/calcstore.h"
#include "generate.h"
#include "support/tempfolder.h"

namespace {

// The SQLite driver's handle variant holds a sqlite3*, and constData() points at that stored
// pointer, hence the extra dereference. It works only with Qt's SQLite driver and an open
// database.
sqlite3* handleOf(data::Database& db)
{
    const QVariant v = db.sql().driver()->handle();
    return *static_cast<sqlite3* const*>(v.constData());
}

// Every row of a table, every column but the hidden id, as text.
QStringList dump(data::Database& db, const char* table)
{
    QStringList out;
    // Ordering by id makes two dumps comparable line by line, while the id values themselves may
    // differ. NULL and empty text both come out as an empty string.
    QSqlQuery q = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QString::fromLatin1(table)));
    while (q.next()) {
        QStringList row;
        const QSqlRecord rec = q.record();
        for (int c = 0; c < rec.count(); ++c)
            if (rec.fieldName(c) != QLatin1String("id")) row << q.value(c).toString();
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

// A generated association in a temp folder, and fresh copies of it.
struct Generated {
    testsupport::DataFolder folder;
    QTemporaryDir copies;
    int n = 0;
    explicit Generated(const bench::Size& size, std::uint64_t seed = 7)
    {
        EXPECT_TRUE(bench::generate(folder.db, size, seed));
    }
    QString copy()
    {
        // QFile::copy does not overwrite, so each copy gets its own numbered folder. Databases
        // opened on a copy should be declared after the Generated object, so that they close
        // before its folder is removed.
        const QString dir = copies.filePath(QString::number(++n));
        QDir().mkpath(dir);
        EXPECT_TRUE(QFile::copy(QDir(folder.path()).filePath("qv.db"), QDir(dir).filePath("qv.db")));
        return dir;
    }
};

const char* const kTables[] = {"scores", "ridevent", "rstats", "rider", "sbonus", "evbonus", "ridepts", "ridepts1"};

int traceSelects(unsigned, void* ctx, void* p, void*)
{
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
    // SQLite calls this when a statement starts to run, so a statement that is prepared once and
    // run ten times counts ten. The match is case-sensitive and looks only at the start of the
    // text.
    if (sql && std::strncmp(sql, "SELECT", 6) == 0) ++*static_cast<int*>(ctx);
    return 0;
}

}  // namespace

TEST(SeasonBench, GeneratorMakesTheFullAssociationTheSameEachTime)
{
    Generated full(bench::Size::full());
    EXPECT_EQ(full.folder.count("rider"), 2000);
    EXPECT_EQ(full.folder.count("rodeo"), 40);
    EXPECT_EQ(full.folder.count("scores"), 80000);
    EXPECT_EQ(full.folder.count("rodeo", "finalrod=1"), 1);
    EXPECT_GT(full.folder.count("rodeo", "dentry=1"), 0);
    EXPECT_GT(full.folder.count("scores", "teampos=2 AND cnumt>0"), 0);
    EXPECT_GT(full.folder.count("scores", "finalrod=1 AND spts>0"), 0);
    EXPECT_GT(full.folder.count("scores", "tyme=0 AND event='BARREL RACING'"), 0);
    EXPECT_GT(full.folder.count("scores", "tyme=100000"), 0);

    Generated a(bench::Size::tiny()), b(bench::Size::tiny());
    for (const char* t : {"scores", "rodeo", "rider", "events", "rodeofee", "rstats"})
        EXPECT_EQ(dump(a.folder.db, t), dump(b.folder.db, t)) << t;
}

TEST(SeasonBench, OneListOfPressesEndsAsThePressesOneByOne)
{
    Generated g(bench::Size::tiny());
    const std::vector<calc::Press> presses = bench::seasonPresses(g.folder.db);
    ASSERT_FALSE(presses.empty());
    data::Database batch, single;
    ASSERT_TRUE(batch.open(g.copy()));
    ASSERT_TRUE(single.open(g.copy()));
    const calc::RunResult r = calc::calculate(batch, presses, 5000);
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    for (const calc::Press& p : presses) {
        const calc::RunResult one = calc::calculate(single, {p}, 5000);
        ASSERT_TRUE(one.ok()) << one.outcome.message.toStdString();
    }
    for (const char* t : kTables) {
        // Two empty dumps would be equal too, so the batch has to have rows in the table before
        // the comparison means anything.
        EXPECT_FALSE(dump(batch, t).isEmpty()) << t;
        EXPECT_EQ(dump(batch, t), dump(single, t)) << t;
    }
}

TEST(SeasonBench, TheLoadReadsByTableNotByRowRodeoOrEvent)
{
    auto selects = [](const bench::Size& size) {
        Generated g(size);
        const auto presses = bench::seasonPresses(g.folder.db);
        data::Database db;
        EXPECT_TRUE(db.open(g.copy()));
        int count = 0;
        sqlite3_trace_v2(handleOf(db), SQLITE_TRACE_STMT, traceSelects, &count);
        EXPECT_TRUE(calc::calculate(db, presses, 5000).ok());
        // The trace holds the address of the local count, so it is taken off before the lambda
        // returns.
        sqlite3_trace_v2(handleOf(db), 0, nullptr, nullptr);
        return count;
    };
    const int two = selects({20, 2, 20, false});
    // Only the second size number changes, from 2 to 40; the number of SELECTs has to stay the
    // same.
    EXPECT_EQ(two, selects({20, 40, 20, false}));
    EXPECT_LE(two, 8);
}

TEST(SeasonBench, TheBarePassWritesWhatTheStoreWrites)
{
    Generated g(bench::Size::tiny());
    const auto presses = bench::seasonPresses(g.folder.db);
    calc::StoreLog log;
    data::Database rec, bare;
    ASSERT_TRUE(rec.open(g.copy()));
    ASSERT_TRUE(bare.open(g.copy()));
    ASSERT_TRUE(calc::calculate(rec, presses, 5000, &log).ok());
    const auto stored = bench::changesPerTable(log);
    EXPECT_EQ(bench::barePass(bare, log), stored);
    // A table without logged changes would make the comparison below pass without testing the
    // replay.
    for (const char* t : kTables) EXPECT_GT(stored.value(QString::fromLatin1(t)), 0) << t;
    for (const char* t : kTables) EXPECT_EQ(dump(rec, t), dump(bare, t)) << t;
}
