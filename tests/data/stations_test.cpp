// Several stations on one data folder, and data files that must be refused.
#include "data/database.h"
#include "data/settings.h"
#include "data/tableuse.h"
#include "support/tempfolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::DataFolder;

namespace {

struct WorkerRun {
    int code = -1;
    QString out, err;
};

WorkerRun worker(const QStringList& args, int timeoutMs = 60000)
{
    QProcess p;
    p.start(RD_WORKER, args);
    EXPECT_TRUE(p.waitForFinished(timeoutMs));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QByteArray sha256(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A closed qv.db of this build in `folder`, optionally changed by raw SQL afterwards.
void makeOurs(const QString& folder, const QString& sql = {})
{
    {
        data::Database db;
        ASSERT_TRUE(db.open(folder));
    }
    if (sql.isEmpty()) return;
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(folder + "/qv.db");
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        ASSERT_TRUE(q.exec(sql));
        q.finish();
        raw.close();
    }
    QSqlDatabase::removeDatabase("raw");
}

void overwrite(const QString& file, qint64 at, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(at));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace

TEST(DataFile, RefusedFilesEndTheStartAndStayAsTheyWere)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        QString (*message)(const QString&);
    };
    const QList<Case> cases{
        {"foreign database with a hot journal",
         [](const QString& dir) {
             worker({"crash-mid-write", dir, "1234"});
             ASSERT_GT(QFileInfo(dir + "/qv.db-journal").size(), 0);
         },
         &data::Database::notOursMessage},
        {"id-less database with a hot journal",
         [](const QString& dir) {
             worker({"crash-mid-write", dir, "0"});
             ASSERT_GT(QFileInfo(dir + "/qv.db-journal").size(), 0);
         },
         &data::Database::notOursMessage},
        {"made by a newer version", [](const QString& dir) { makeOurs(dir, "PRAGMA user_version=99"); },
         &data::Database::newerMessage},
        {"truncated",
         [](const QString& dir) {
             makeOurs(dir);
             QFile f(dir + "/qv.db");
             ASSERT_TRUE(f.resize(f.size() / 2));
         },
         &data::Database::damagedMessage},
        {"schema page overwritten",
         [](const QString& dir) {
             makeOurs(dir);
             overwrite(dir + "/qv.db", 100, QByteArray(3000, '\xab'));
         },
         &data::Database::damagedMessage},
        {"page size not a power of two",
         [](const QString& dir) {
             makeOurs(dir);
             overwrite(dir + "/qv.db", 16, QByteArray("\x0b\xb8", 2));
         },
         &data::Database::damagedMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        c.make(dir.path());
        const QString file = dir.filePath("qv.db"), journal = file + "-journal";
        const QByteArray before = sha256(file), journalBefore = sha256(journal);
        const WorkerRun r = worker({"start", dir.path()});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err.trimmed(), c.message(file));
        EXPECT_EQ(sha256(file), before);
        EXPECT_EQ(sha256(journal), journalBefore);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), journalBefore.isEmpty() ? 1 : 2);
    }
}

TEST(DataFile, OnlyAnEmptyIdlessFileIsTakenOver)
{
    QTemporaryDir blank, used;
    for (const QString& dir : {blank.path(), used.path()}) {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(dir + "/qv.db");
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        ASSERT_TRUE(q.exec("PRAGMA page_size=4096"));
        ASSERT_TRUE(q.exec("VACUUM"));  // one page, no table
        if (dir == used.path()) {
            ASSERT_TRUE(q.exec("CREATE TABLE notes (x TEXT)"));
        }
        q.finish();
        raw.close();
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase("raw");
    }
    data::Database db;
    QString err;
    EXPECT_TRUE(db.open(blank.path(), &err)) << err.toStdString();
    EXPECT_TRUE(db.createdNow());
    const QByteArray before = sha256(used.filePath("qv.db"));
    EXPECT_FALSE(db.open(used.path(), &err));
    EXPECT_EQ(err, data::Database::notOursMessage(used.filePath("qv.db")));
    EXPECT_EQ(sha256(used.filePath("qv.db")), before);
}

TEST(Stations, HoldsOfThreeStationsNeverOverlapAnExclusiveOne)
{
    QTemporaryDir dir;
    QList<QProcess*> procs;
    for (int i = 0; i < 3; ++i) {
        auto* p = new QProcess;
        p->start(RD_WORKER, {"hold-cycle", dir.path(), "scores", "1000", QString::number(7 + i)});
        procs << p;
    }
    struct Span {
        int station;
        bool exclusive;
        qint64 from, to;
    };
    QList<Span> spans;
    int exclusives = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(procs[i]->waitForFinished(30000));
        for (const QString& line : QString::fromLatin1(procs[i]->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(' ');
            ASSERT_EQ(f.size(), 3) << line.toStdString();
            spans.append({i, f[0] == "X", f[1].toLongLong(), f[2].toLongLong()});
            exclusives += f[0] == "X";
        }
        delete procs[i];
    }
    EXPECT_GT(exclusives, 20);
    int overlaps = 0;
    for (const Span& x : spans) {
        if (!x.exclusive) continue;
        for (const Span& o : spans)
            if (o.station != x.station && o.from < x.to && x.from < o.to) ++overlaps;
    }
    EXPECT_EQ(overlaps, 0);
}

TEST(Stations, HoldThatCannotBeTakenIsNotReportedAsInUse)
{
    DataFolder f;
    ASSERT_TRUE(QDir(f.path()).mkpath(".locks/rider.lock"));  // in the way of the lock file
    data::TableUse use(f.path());
    EXPECT_FALSE(use.useShared("rider"));
    EXPECT_EQ(use.lastRefusal(), data::TableUse::Refusal::Failed);
    EXPECT_TRUE(use.lastRefusalMessage().contains("rider")) << use.lastRefusalMessage().toStdString();
    EXPECT_TRUE(use.useShared("events"));
    EXPECT_EQ(use.lastRefusal(), data::TableUse::Refusal::None);
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(f.path() + "/.locks/events.lock").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    ASSERT_EQ(::stat(QFile::encodeName(f.path() + "/.locks").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0777u);
}

TEST(Stations, StartRemovesOnlyTheTemporaryFilesNoWriterHolds)
{
    DataFolder f;
    ASSERT_TRUE(QDir(f.path()).mkdir("export"));
    QProcess dead, live;
    dead.start(RD_WORKER, {"own-writer", f.path() + "/export", "XY-0101.mbr", "60000"});
    live.start(RD_WORKER, {"own-writer", f.path(), "XY01-0101.NEW", "1000"});
    ASSERT_TRUE(dead.waitForReadyRead(20000));
    ASSERT_TRUE(live.waitForReadyRead(20000));
    dead.kill();
    ASSERT_TRUE(dead.waitForFinished(20000));
    const QStringList temps{"*.tmp"};
    ASSERT_EQ(QDir(f.path() + "/export").entryList(temps, QDir::Files | QDir::Hidden).size(), 1);
    ASSERT_EQ(QDir(f.path()).entryList(temps, QDir::Files | QDir::Hidden).size(), 1);
    QFile other(f.path() + "/notes.tmp");  // not one of ours
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    const WorkerRun r = worker({"start", f.path()});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(QDir(f.path() + "/export").entryList(temps, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(QDir(f.path()).entryList(temps, QDir::Files | QDir::Hidden).size(), 2);  // the live one and notes.tmp
    ASSERT_TRUE(live.waitForFinished(20000));
    EXPECT_EQ(QString::fromLatin1(live.readAllStandardOutput()).split('\n').value(1), "published");
    EXPECT_TRUE(QFile::exists(f.path() + "/XY01-0101.NEW"));
    EXPECT_EQ(QDir(f.path()).entryList(temps, QDir::Files | QDir::Hidden), QStringList{"notes.tmp"});
}

TEST(Stations, RemadeSettingsRowContinuesAfterTheHighestNumbersHeld)
{
    DataFolder f;
    for (int n = 1; n <= 20; ++n) f.add("rider", {{"ridnum", n}});
    f.add("rodeo", {{"rodnum", 4}});
    f.add("rodsess", {{"rodnum", 9}});
    f.add("scores", {{"scnum", 50}, {"cnum", 70}, {"ridnum", 18}, {"rodnum", 4}});
    f.add("scores", {{"scnum", data::Settings::kNoEntry}, {"ridnum", 3}});
    f.add("rstock", {{"stnum", 12}});
    ASSERT_TRUE(f.db.exec("DELETE FROM sysinfo"));
    f.db.close();

    const WorkerRun started = worker({"start", f.path()});
    EXPECT_EQ(started.code, 0);
    EXPECT_TRUE(started.out.contains("enter the settings again")) << started.out.toStdString();
    const WorkerRun next = worker({"nextnum", f.path(), "ridnum", "1"});
    EXPECT_EQ(next.out.trimmed(), "21");

    ASSERT_TRUE(f.db.open(f.path()));
    EXPECT_FALSE(f.db.settingsRemade());  // once only
    data::Settings s(f.db);
    EXPECT_EQ(s.nextnum(data::Counter::rodnum).value, 10);
    EXPECT_EQ(s.nextnum(data::Counter::stnum).value, 13);
    const auto pair = s.nextnumPair();
    EXPECT_EQ(pair.value, 51);
    EXPECT_EQ(pair.second, 71);
    EXPECT_EQ(s.read()->integer("curryear"), 2027);  // the delivered values otherwise
}

TEST(Stations, KeyOthersCanReadIsMadePrivateAndAFirstStationsKeyIsKept)
{
    DataFolder f;
    data::Secrets secrets(f.path());
    const QString sealed = secrets.seal("pass-1");
    ASSERT_FALSE(sealed.isEmpty());
    ASSERT_TRUE(QFile::setPermissions(secrets.keyPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QString plain;
    ASSERT_TRUE(secrets.open(sealed, &plain));
    EXPECT_EQ(plain, "pass-1");
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(secrets.keyPath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Sealing again keeps the key in place, so what was sealed before still opens.
    ASSERT_FALSE(data::Secrets(f.path()).seal("pass-2").isEmpty());
    EXPECT_TRUE(secrets.open(sealed, &plain));
    EXPECT_TRUE(QDir(f.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
}
