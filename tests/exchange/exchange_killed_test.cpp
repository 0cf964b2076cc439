// Backups and restores killed at random: the next start leaves none of their
// work behind, and the live data is whole.
#include <QDirIterator>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include "app/startup.h"
#include "data/appstate.h"
#include "data/tempfile.h"
#include "exchange/archive.h"
#include "exchange_fixture.h"

using namespace exchange;
using extest::Folder;

namespace {

// The work an archive or a restore leaves while it runs, anywhere in the data folder.
QStringList leftovers(const QString& folder)
{
    QStringList r;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString name = it.fileName();
        if (name.startsWith(".archive-") || name.startsWith(".restore-") || name.contains(".tmp"))
            r << QDir(folder).relativeFilePath(p);
    }
    return r;
}

// The rows of the tables an archive holds, as one checksum.
QByteArray contents(data::Database& db)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const char* table : {"rider", "scores", "rodeo"}) {
        QSqlQuery q = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table));
        const int columns = q.record().count();
        while (q.next())
            for (int i = 0; i < columns; ++i) h.addData(q.value(i).toString().toUtf8() + '\x1f');
    }
    return h.result().toHex();
}

// Runs `rd_worker <args>` (an endless loop of the action), kills it at a random moment
// once it has started, then starts the program on the folder as the next station would.
void killAtRandomThenStart(Folder& f, const QStringList& args, int rounds)
{
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator rnd(seed);
    const QByteArray before = contents(f.db);
    int interrupted = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        QProcess p;
        p.start(QStringLiteral(RD_WORKER), args);
        ASSERT_TRUE(p.waitForReadyRead(20000));
        ASSERT_EQ(p.readLine().trimmed(), QByteArray("ready"));
        QThread::msleep(rnd.bounded(20, 400));
        p.kill();
        ASSERT_TRUE(p.waitForFinished(20000));
        // Every action that ended before the kill went through.
        for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
            ASSERT_TRUE(line.isEmpty() || line == "done") << line.toStdString();
        interrupted += !leftovers(f.path()).isEmpty();

        data::Database db;
        data::AppState state;
        const app::StartupResult r = app::startUp(f.path(), db, state);
        ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
        EXPECT_EQ(leftovers(f.path()), QStringList());
        QSqlQuery integrity = db.query("PRAGMA integrity_check");
        ASSERT_TRUE(integrity.next());
        EXPECT_EQ(integrity.value(0).toString(), "ok");
        EXPECT_EQ(contents(db), before);
    }
    EXPECT_GT(interrupted, 0);  // the kills did land inside the work
}

// A season large enough that each backup takes a while.
void fill(Folder& f)
{
    ASSERT_TRUE(f.db.begin());
    f.addRows("rider", 4000, [](int i) {
        return QVariantMap{{"ridnum", i + 1},
                           {"fname", QStringLiteral("FIRST%1").arg(i)},
                           {"lname", QStringLiteral("LAST%1").arg(i)},
                           {"addr1", QString(40, QChar('A' + i % 26))},
                           {"school", QString(40, QChar('a' + i % 26))}};
    });
    f.addScores(1, 2000, 1);
    ASSERT_TRUE(f.db.commit());
}

}  // namespace

TEST(KilledArchives, BackupsKilledAtRandomLeaveNothingAfterTheNextStart)
{
    Folder f;
    fill(f);
    killAtRandomThenStart(f, {"backup-loop", f.path()}, 10);
}

TEST(KilledArchives, RestoresKilledAtRandomLeaveNothingAfterTheNextStart)
{
    Folder f;
    fill(f);
    QTemporaryDir outside;
    const ArchiveResult a = writeArchive(f.db, outside.filePath("DT110912.ZIP"), kFullKind, tablesNeverArchived(),
                                         QDateTime(QDate(2012, 11, 9), QTime(9, 0)));
    ASSERT_TRUE(a.ok()) << a.outcome.message.toStdString();
    killAtRandomThenStart(f, {"restore-loop", f.path(), a.path}, 10);
}

TEST(KilledArchives, WorkFoldersOfLiveWritersStay)
{
    Folder f;
    data::WorkFolder live;
    ASSERT_TRUE(live.create(f.zips(), data::kArchiveWork).ok());
    // Left by a writer that died before it made its lock file, and after.
    ASSERT_TRUE(QDir(f.zips()).mkdir(".archive-Ab12Cd"));
    ASSERT_TRUE(QDir(f.path()).mkpath(".restore-Zz9yX8/sub"));
    QFile lock(f.path() + "/.restore-Zz9yX8/.held");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    ASSERT_TRUE(QDir(f.path()).mkdir(".restore-notours"));  // not a name the program makes

    EXPECT_EQ(data::removeStaleWorkFolders(f.zips()) + data::removeStaleWorkFolders(f.path()), 2);
    EXPECT_TRUE(QFileInfo(live.path()).isDir());
    EXPECT_FALSE(QFileInfo::exists(f.zips(".archive-Ab12Cd")));
    EXPECT_FALSE(QFileInfo::exists(f.path() + "/.restore-Zz9yX8"));
    EXPECT_TRUE(QFileInfo(f.path() + "/.restore-notours").isDir());
    const QString gone = live.path();
    live.remove();
    EXPECT_FALSE(QFileInfo::exists(gone));
}
