// Several stations on one data folder, and data files that must be refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "data/appvars.h"
#include "data/database.h"
#include "data/faultpoint.h"
#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "data/view.h"
#include "support/tempfolder.h"
#include "ui/recordtablemodel.h"

using testsupport::DataFolder;

namespace {

// The code stays -1 until a run fills it in.
struct WorkerRun {
    int code = -1;
    QString out, err;
};

WorkerRun worker(const QStringList& args, int timeoutMs = 60000)
{
    QProcess p;
    p.start(RD_WORKER, args);
    // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT. After a
    // timeout the fields are still read, and the test is already marked as failed.
    EXPECT_TRUE(p.waitForFinished(timeoutMs));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// A file that cannot be opened gives an empty array, while a real hash has 32 bytes; callers use
// this to tell whether a journal exists.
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
        // The inner block closes this database before the raw connection below opens the same
        // file.
        data::Database db;
        ASSERT_TRUE(db.open(folder));
    }
    if (sql.isEmpty()) return;
    {
        // The handle and the query live in their own block because removeDatabase expects no user
        // of the connection to be left.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(folder + "/qv.db");
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        ASSERT_TRUE(q.exec(sql));
        // Ends the statement so that it no longer holds the file when the connection closes.
        q.finish();
        raw.close();
    }
    QSqlDatabase::removeDatabase("raw");
}

void overwrite(const QString& file, qint64 at, const QByteArray& bytes)
{
    // ReadWrite keeps the rest of the file; WriteOnly alone would empty it first.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(at));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace

// Each case builds a folder, notes the hashes, lets a worker process start on it, and then expects
// exit code 2, the fitting message and files that have not changed by a byte.
TEST(DataFile, RefusedFilesEndTheStartAndStayAsTheyWere)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        // Points to one of Database's message functions, called later with the file's path, which
        // is not known until the temporary folder exists.
        QString (*message)(const QString&);
    };
    const QList<Case> cases{
        {"foreign database with a hot journal",
         [](const QString& dir) {
             // The worker dies in the middle of a write, leaving a journal that SQLite would roll
             // back on an ordinary open. The check below makes sure that it really did.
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
             // Half the file is cut off while its header survives, so the damage shows only when
             // the contents are compared with what the header promises.
             ASSERT_TRUE(f.resize(f.size() / 2));
         },
         &data::Database::damagedMessage},
        {"schema page overwritten",
         [](const QString& dir) {
             makeOurs(dir);
             // SQLite's file header takes the first 100 bytes. Writing from offset 100 leaves it
             // valid and destroys the schema page behind it.
             overwrite(dir + "/qv.db", 100, QByteArray(3000, '\xab'));
         },
         &data::Database::damagedMessage},
        {"page size not a power of two",
         [](const QString& dir) {
             makeOurs(dir);
             // Offset 16 holds the page size with the high byte first: 0x0b * 256 + 0xb8 = 3000,
             // which lies between 2048 and 4096.
             overwrite(dir + "/qv.db", 16, QByteArray("\x0b\xb8", 2));
         },
         &data::Database::damagedMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        c.make(dir.path());
        const QString file = dir.filePath("qv.db"), journal = file + "-journal";
        // Taken before the worker runs. The journal's hash matters as much as the file's, because
        // a rollback would change the one and remove the other.
        const QByteArray before = sha256(file), journalBefore = sha256(journal);
        const WorkerRun r = worker({"start", dir.path()});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err.trimmed(), c.message(file));
        EXPECT_EQ(sha256(file), before);
        EXPECT_EQ(sha256(journal), journalBefore);
        // One file when there was no journal, two when there was; a refused start may leave no
        // further files behind.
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
        // The page size takes hold when VACUUM writes the file, so the two statements belong
        // together in this order.
        ASSERT_TRUE(q.exec("PRAGMA page_size=4096"));
        ASSERT_TRUE(q.exec("VACUUM"));  // one page, no table
        if (dir == used.path()) {
            ASSERT_TRUE(q.exec("CREATE TABLE notes (x TEXT)"));
        }
        q.finish();
        raw.close();
        // There is no inner block here, so the handle is emptied by hand before removeDatabase
        // drops the connection.
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase("raw");
    }
    data::Database db;
    const data::Outcome opened = db.open(blank.path());
    EXPECT_TRUE(opened.ok()) << opened.message.toStdString();
    EXPECT_TRUE(db.createdNow());
    // Hashed after the raw connection has closed, so a difference later can only come from the
    // refused open.
    const QByteArray before = sha256(used.filePath("qv.db"));
    // The same object that has just opened the blank folder is used again, so the refusal is also
    // tested on a database already in use.
    const data::Outcome refused = db.open(used.path());
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.message, data::Database::notOursMessage(used.filePath("qv.db")));
    EXPECT_EQ(sha256(used.filePath("qv.db")), before);
}

// Three processes take and release holds on one table and print each as a kind, a start and an
// end. Afterwards all the spans are compared: an exclusive one may not overlap a span of another
// station.
TEST(Stations, HoldsOfThreeStationsNeverOverlapAnExclusiveOne)
{
    QTemporaryDir dir;
    QList<QProcess*> procs;
    for (int i = 0; i < 3; ++i) {
        auto* p = new QProcess;
        p->start(RD_WORKER, {"hold-cycle", dir.path(), "scores", "3000", QString::number(7 + i)});
        procs << p;
    }
    // The times of different processes are compared directly, so the workers must print them from
    // a common clock.
    struct Span {
        int station;
        bool exclusive;
        qint64 from, to;
    };
    QList<Span> spans;
    int exclusives = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(procs[i]->waitForFinished(30000));
        for (const QString& line :
             QString::fromLatin1(procs[i]->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(' ');
            // A line with another number of fields would make the indexing below read past the
            // list.
            ASSERT_EQ(f.size(), 3) << line.toStdString();
            spans.append({i, f[0] == "X", f[1].toLongLong(), f[2].toLongLong()});
            exclusives += f[0] == "X";
        }
        delete procs[i];
    }
    // Guards against an empty success: with few or no exclusive holds, finding no overlap would
    // prove little.
    EXPECT_GT(exclusives, 20);
    int overlaps = 0;
    for (const Span& x : spans) {
        if (!x.exclusive) continue;
        // Spans that only touch do not count: 10 to 20 and 20 to 30 fail the test 20 < 20. Two
        // shared holds may overlap, so the outer loop skips shared ones.
        for (const Span& o : spans)
            if (o.station != x.station && o.from < x.to && x.from < o.to) ++overlaps;
    }
    EXPECT_EQ(overlaps, 0);
}

TEST(Stations, HoldThatCannotBeTakenIsNotReportedAsInUse)
{
    DataFolder f;
    // A folder with the lock file's name cannot be opened as a file, so the hold fails for a
    // reason other than another station.
    ASSERT_TRUE(QDir(f.path()).mkpath(".locks/rider.lock"));  // in the way of the lock file
    data::TableUse use(f.path());
    EXPECT_FALSE(use.useShared(tbl::rider));
    EXPECT_EQ(use.lastRefusal(), data::TableUse::Refusal::Failed);
    EXPECT_TRUE(use.lastRefusalMessage().contains("rider")) << use.lastRefusalMessage().toStdString();
    // A failure on one table does not block another, and a successful hold resets the last refusal
    // to None.
    EXPECT_TRUE(use.useShared(tbl::events));
    EXPECT_EQ(use.lastRefusal(), data::TableUse::Refusal::None);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(f.path() + "/.locks/events.lock").constData(), &st), 0);
    // The exact mode lets stations running under other users open the lock. A common umask of 022
    // would have left 0644, so the mode cannot be left to file creation alone.
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    ASSERT_EQ(::stat(QFile::encodeName(f.path() + "/.locks").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0777u);
}

// Two writers each have a temporary file; one is killed and one lives on. A start by a third
// process must remove the first file, keep the second and ignore a foreign .tmp file.
TEST(Stations, StartRemovesOnlyTheTemporaryFilesNoWriterHolds)
{
    DataFolder f;
    ASSERT_TRUE(QDir(f.path()).mkdir("export"));
    QProcess dead, live;
    dead.start(RD_WORKER, {"own-writer", f.path() + "/export", "XY-0101.mbr", "60000"});
    const QString publish = f.path() + "/export/publish-now";
    live.start(RD_WORKER, {"own-writer", f.path(), "XY01-0101.NEW", "60000", publish});
    // The first output shows that the writers are under way; the two counts below confirm that
    // their temporary files exist.
    ASSERT_TRUE(dead.waitForReadyRead(20000));
    ASSERT_TRUE(live.waitForReadyRead(20000));
    // A killed process cannot tidy up, so its file stays behind with nobody holding it.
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
    // The mere existence of this file tells the live writer to go on and publish.
    QFile go(publish);
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    ASSERT_TRUE(live.waitForFinished(20000));
    // The second line of output; value(1) gives an empty string instead of failing when there is
    // none.
    EXPECT_EQ(QString::fromLatin1(live.readAllStandardOutput()).split('\n').value(1), "published");
    EXPECT_TRUE(QFile::exists(f.path() + "/XY01-0101.NEW"));
    // The live writer's temporary file is gone once its final name exists, which leaves the
    // foreign file alone.
    EXPECT_EQ(QDir(f.path()).entryList(temps, QDir::Files | QDir::Hidden), QStringList{"notes.tmp"});
}

// With the settings row deleted, the counters have to be rebuilt from the numbers the tables hold,
// taking the highest across the tables that use a number.
TEST(Stations, RemadeSettingsRowContinuesAfterTheHighestNumbersHeld)
{
    DataFolder f;
    for (int n = 1; n <= 20; ++n) f.add("rider", {{"ridnum", n}});
    f.add("rodeo", {{"rodnum", 4}});
    // Higher than the 4 in rodeo, so the next rodnum must be 10 although that table alone would
    // suggest 5.
    f.add("rodsess", {{"rodnum", 9}});
    f.add("scores", {{"scnum", 50}, {"cnum", 70}, {"ridnum", 18}, {"rodnum", 4}});
    // The kNoEntry mark must not count as an issued number: the next scnum is still 51, one after
    // the 50 above.
    f.add("scores", {{"scnum", data::Settings::kNoEntry}, {"ridnum", 3}});
    f.add("rstock", {{"stnum", 12}});
    ASSERT_TRUE(f.db.exec("DELETE FROM sysinfo"));
    // Closed here so that the worker's start is the one that finds the row missing.
    f.db.close();

    const WorkerRun started = worker({"start", f.path()});
    EXPECT_EQ(started.code, 0);
    EXPECT_TRUE(started.out.contains("enter the settings again")) << started.out.toStdString();
    // The 20 riders decide: 20 + 1 = 21, while the 18 in scores is lower.
    const WorkerRun next = worker({"nextnum", f.path(), "ridnum", "1"});
    EXPECT_EQ(next.out.trimmed(), "21");

    ASSERT_TRUE(f.db.open(f.path()));
    EXPECT_FALSE(f.db.settingsRemade());  // once only
    data::Settings s(f.db);
    EXPECT_EQ(s.nextnum(data::Counter::rodnum).value, 10);
    EXPECT_EQ(s.nextnum(data::Counter::stnum).value, 13);
    // One call hands out both numbers: scnum 50 + 1 and cnum 70 + 1.
    const auto pair = s.nextnumPair();
    EXPECT_EQ(pair.value, 51);
    EXPECT_EQ(pair.second, 71);
    EXPECT_EQ(s.read()->integer(fields::sysinfo::curryear), 2027);  // the delivered values otherwise
}

// Two settings rows become one: the first keeps its id and texts, and each counter checked
// continues after the highest number found in either row or in the data.
TEST(Stations, SecondSettingsRowIsMergedIntoTheFirstOnce)
{
    DataFolder f;
    for (int n = 1; n <= 30; ++n) f.add("rider", {{"ridnum", n}});
    f.add("scores", {{"scnum", 428}, {"cnum", 600}, {"rodnum", 2}});
    // The counters are set behind the data on purpose, for example scnum 10 against the 428 in
    // scores, so that merging the two rows alone would not be enough.
    f.setCounter("scnum", 10);
    f.setCounter("cnum", 10);
    f.setCounter("ridnum", 5);
    f.setCounter("rodnum", 3);
    ASSERT_TRUE(f.db.exec("UPDATE sysinfo SET regname='FIRST'"));
    // Remembered to prove later that the first row itself survived and was not replaced by a new
    // one.
    const qint64 firstId = f.rows("sysinfo").first().id();
    // A second row, ahead in rodeo numbers and behind in the rest.
    ASSERT_TRUE(f.db.exec("INSERT INTO sysinfo (regname, rodnum, stnum, rodfee) VALUES ('SECOND', 40, 7, 9)"));
    f.db.close();

    const WorkerRun started = worker({"start", f.path()});
    EXPECT_EQ(started.code, 0) << started.err.toStdString();
    EXPECT_EQ(started.out.count("found more than once"), 1) << started.out.toStdString();
    // A second start must find one row and stay silent; otherwise each start would report the
    // merge again.
    const WorkerRun again = worker({"start", f.path()});
    EXPECT_EQ(again.code, 0);
    EXPECT_FALSE(again.out.contains("found more than once")) << again.out.toStdString();

    ASSERT_TRUE(f.db.open(f.path()));
    EXPECT_FALSE(f.db.settingsMerged());
    const QList<data::Record> left = f.rows("sysinfo");
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().id(), firstId);
    EXPECT_EQ(left.first().text(fields::sysinfo::regname), "FIRST");
    data::Settings s(f.db);
    // ridnum comes from the data: the counter says 5, the riders go up to 30, so 31 follows.
    EXPECT_EQ(s.nextnum(data::Counter::ridnum).value, 31);
    // rodnum comes from the second row: 40 beats both the 3 of the first row and the 2 in scores.
    EXPECT_EQ(s.nextnum(data::Counter::rodnum).value, 41);
    EXPECT_EQ(s.nextnum(data::Counter::stnum).value, 8);
    EXPECT_EQ(s.nextnum(data::Counter::rodfee).value, 10);
    const auto pair = s.nextnumPair();
    EXPECT_EQ(pair.value, 429);
    EXPECT_EQ(pair.second, 601);
}

TEST(Stations, KeyOthersCanReadIsMadePrivateAndAFirstStationsKeyIsKept)
{
    DataFolder f;
    data::Secrets secrets(f.path());
    // Sealing needs a key, so this also puts the key file in place whose rights are changed next.
    const QString sealed = secrets.seal("pass-1");
    ASSERT_FALSE(sealed.isEmpty());
    // Adds reading for others to a key already in use. Opening must still work with that key and
    // narrow its rights to 0600 on the way.
    ASSERT_TRUE(QFile::setPermissions(secrets.keyPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QString plain;
    ASSERT_TRUE(secrets.open(sealed, &plain));
    EXPECT_EQ(plain, "pass-1");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(secrets.keyPath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Sealing again keeps the key in place, so what was sealed before still opens.
    ASSERT_FALSE(data::Secrets(f.path()).seal("pass-2").isEmpty());
    // Opened through the first object after a second one has sealed, so a key replaced in between
    // would show up here.
    EXPECT_TRUE(secrets.open(sealed, &plain));
    EXPECT_TRUE(QDir(f.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
}

// An older folder is upgraded twice: first with a forced failure, which must leave everything as
// it was, then for good. The same four queries are run before and after and their answers
// compared.
TEST(DataFile, EarlierFolderGetsIdsNeverReusedOnceInOneTransaction)
{
    QTemporaryDir dir;
    // Runs the statements over a separate connection and, when asked, collects the first value of
    // the first row of each one that returns a row.
    auto raw = [&](const QStringList& statements, QStringList* answers = nullptr) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
            db.setDatabaseName(dir.filePath("qv.db"));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            for (const QString& s : statements) {
                ASSERT_TRUE(q.exec(s)) << s.toStdString();
                if (answers && q.next()) *answers << q.value(0).toString();
            }
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase("raw");
    };
    // An earlier build's folder: ids taken by plain INTEGER PRIMARY KEY.
    raw({"PRAGMA application_id=" + QString::number(data::Database::kApplicationId), "PRAGMA user_version=1",
         "CREATE TABLE events (id INTEGER PRIMARY KEY, event TEXT NOT NULL DEFAULT '', porder INTEGER NOT NULL DEFAULT "
         "0)",
         "CREATE INDEX events_ev ON events (event)", "INSERT INTO events (id, event, porder) VALUES (1, 'BAREBACK', 1)",
         "INSERT INTO events (id, event, porder) VALUES (2, 'GOAT TYING', 2)",
         "INSERT INTO events (id, event, porder) VALUES (7, 'POLE BENDING', 3)"});
    // The version, the table's definition, its rows in id order and whether its index exists:
    // enough to notice an upgrade that stopped halfway.
    const QStringList look{"PRAGMA user_version", "SELECT sql FROM sqlite_master WHERE name='events'",
                           "SELECT group_concat(id || event, ',') FROM (SELECT * FROM events ORDER BY id)",
                           "SELECT count(*) FROM sqlite_master WHERE name='events_ev'"};
    QStringList before;
    raw(look, &before);

    // Armed in this process, so it works on the Database opened just below; it must be cleared
    // again before the next open.
    data::armFaultPoint("schema-rebuild");
    {
        data::Database db;
        EXPECT_THROW(db.open(dir.path()), std::runtime_error);
    }
    data::armFaultPoint({});
    QStringList afterFailure;
    raw(look, &afterFailure);
    EXPECT_EQ(afterFailure, before);  // nothing half done

    {
        data::Database db;
        const data::Outcome opened = db.open(dir.path());
        ASSERT_TRUE(opened.ok()) << opened.message.toStdString();
    }
    QStringList after;
    raw(look, &after);
    // Stops here if a query gave no answer, since the indexing below relies on four entries.
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after[0], "2");
    EXPECT_TRUE(after[1].contains("AUTOINCREMENT")) << after[1].toStdString();
    // The ids survive with their gap, so whatever refers to event 7 still finds it.
    EXPECT_EQ(after[2], "1BAREBACK,2GOAT TYING,7POLE BENDING");
    // SQLite drops a table's indexes along with the table, so a rebuild has to create this one
    // again.
    EXPECT_EQ(after[3], "1");

    data::Database db;
    ASSERT_TRUE(db.open(dir.path()));
    data::Table ev(db, tbl::events);
    // With 7 gone the highest id left is 2. A plain INTEGER PRIMARY KEY would hand out 3 next;
    // AUTOINCREMENT remembers 7 and gives 8.
    ASSERT_TRUE(ev.remove(7));
    data::Record r = ev.blank();
    r.setText(fields::events::event, "TEAM ROPING");
    ASSERT_TRUE(ev.insert(r));
    EXPECT_EQ(r.id(), 8);  // the deleted highest id is not handed out again
}

// This process plays station A, with a view and a table source already loaded, while worker runs
// and direct SQL change the rows beneath them. Writes based on the old rows must be refused and
// must not land on another row.
TEST(Stations, StaleScreensNeverWriteAnotherStationsNewRow)
{
    DataFolder f;
    f.add("rodsess", {{"rodnum", 1}, {"perfname", "FRIDAY"}});
    f.add("rodsess", {{"rodnum", 1}, {"perfname", "SATURDAY"}});
    data::AppState st;
    // Set before the view opens, because the view takes its rodeo from this variable.
    st.set(vars::xrodnum, 1);
    data::View perfs(f.db, "perfview1");
    ASSERT_TRUE(perfs.open(st));
    ASSERT_EQ(perfs.size(), 2);
    f.add("events", {{"event", "BAREBACK"}});
    f.add("events", {{"event", "GOAT TYING"}});
    ui::TableSource events(f.db, tbl::events, "ev");
    ASSERT_EQ(events.size(), 2);

    // Station B deletes the last performance and adds one to another rodeo; the last event likewise.
    EXPECT_EQ(worker({"replace-last", f.path(), "rodsess", "rodnum", "2"}).code, 0);
    EXPECT_EQ(worker({"replace-last", f.path(), "events", "event", "TEAM ROPING"}).code, 0);
    // The new row carries the deleted one's name but belongs to rodeo 2, so a misdirected write
    // would be visible in it.
    const auto bPerf = f.rows("rodsess", "rodnum=2");
    ASSERT_EQ(bPerf.size(), 1);
    EXPECT_EQ(bPerf[0].text(fields::rodsess::perfname), "SATURDAY");

    // A still shows the deleted rows: its edit of the performance is refused whole.
    perfs.setValue(0, "ridmax", 30);
    perfs.setValue(1, "perfname", "SUNDAY");
    // Row 0 still exists and could be saved by itself, but one deleted row makes the whole commit
    // fail; ridmax therefore remains 0 below.
    EXPECT_FALSE(perfs.commit());
    EXPECT_EQ(perfs.lastError().message, data::deletedElsewhereMessage());
    EXPECT_EQ(f.rows("rodsess", "rodnum=2")[0].text(fields::rodsess::perfname), "SATURDAY");
    EXPECT_EQ(f.rows("rodsess", "rodnum=1")[0].integer(fields::rodsess::ridmax), 0);
    EXPECT_EQ(perfs.size(), 1);  // reloaded

    // ... and its Delete of the deleted event deletes nothing.
    auto rowOf = [&](const QString& name) {
        for (int i = 0; i < events.size(); ++i)
            if (events.row(i).text(fields::events::event) == name) return i;
        return -1;
    };
    const int goat = rowOf("GOAT TYING");
    ASSERT_GE(goat, 0);
    EXPECT_FALSE(events.removeRow(goat));
    EXPECT_EQ(events.lastError(), data::deletedElsewhereMessage());
    EXPECT_EQ(f.count("events", "event='TEAM ROPING'"), 1);
    EXPECT_EQ(events.size(), 2);  // reloaded: BAREBACK and TEAM ROPING

    // A row changed elsewhere since it was read is left alone too.
    ASSERT_TRUE(f.db.exec("UPDATE events SET porder=4 WHERE event='BAREBACK'"));
    ASSERT_TRUE(events.reload());
    const int bare = rowOf("BAREBACK");
    // A copy of the row as read with porder 4; the edit changes only the name.
    data::Record edit = events.row(bare);
    edit.setText(fields::events::event, "BAREBACK RIDING");
    // The screen is up to date at this point, so the refusal below can come only from the update
    // that follows.
    ASSERT_TRUE(events.reload());
    ASSERT_TRUE(f.db.exec("UPDATE events SET porder=5 WHERE event='BAREBACK'"));
    EXPECT_FALSE(events.updateRow(bare, edit));
    EXPECT_EQ(events.lastError(), data::changedElsewhereMessage());
    // The other change stands with its porder of 5, and nothing of the edit was written.
    EXPECT_EQ(f.count("events", "event='BAREBACK' AND porder=5"), 1);
}

TEST(Stations, TwoCopiesIntoOneEmptyRodeoWhileAMemberGoes)
{
    // Rodeo 1 holds two entries, each with a fee line, of members 1..25. Round i copies it
    // into the empty rodeo 100+i from two stations while a third deletes member i.
    constexpr int kRounds = 20, kMembers = 25;
    DataFolder f;
    // The source entries go up to 25 * 10 + 2 = 252, so counters from 1000 and 5000 keep new
    // numbers clear of them.
    ASSERT_TRUE(f.db.exec("UPDATE sysinfo SET scnum=1000, cnum=5000"));
    {
        // One transaction groups the many inserts, and the commit must come before the workers
        // start, or they would not see the rows.
        data::Transaction tx(f.db);
        f.add("rodeo", {{"rodnum", 1}, {"rname", "SOURCE"}});
        for (int m = 1; m <= kMembers; ++m) {
            f.add("rider", {{"ridnum", m}});
            for (const char* ev : {"BARREL", "GOAT TYING"}) {
                // Gives each entry its own number: member 3 has 31 for BARREL and 32 for GOAT
                // TYING.
                const qint64 scnum = m * 10 + (ev[0] == 'B' ? 1 : 2);
                f.add("scores", {{"scnum", scnum}, {"rodnum", 1}, {"ridnum", m}, {"event", ev}});
                f.add("feescore", {{"scnum", scnum}, {"rodnum", 1}, {"ridnum", m}, {"event", ev}, {"amt", "25.00"}});
            }
        }
        for (int i = 1; i <= kRounds; ++i) f.add("rodeo", {{"rodnum", 100 + i}, {"rname", "TARGET"}});
        ASSERT_TRUE(tx.commit());
    }
    // A prefix: the file go-1 starts round 1, go-2 round 2 and so on.
    const QString go = f.path() + "/go-";
    // The order matters, since the loop below takes the first two as the copying stations and the
    // third as the deleting one.
    const QList<QStringList> roles{{"race-copy", f.path(), go, QString::number(kRounds), "100"},
                                   {"race-copy", f.path(), go, QString::number(kRounds), "100"},
                                   {"race-delete", f.path(), go, QString::number(kRounds), "0"}};
    // A QProcess can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> procs;
    for (const QStringList& args : roles) {
        procs.push_back(std::make_unique<QProcess>());
        procs.back()->start(RD_WORKER, args);
    }
    // The next line a station says, within a while.
    auto say = [](QProcess& p) {
        // Waits until a whole line has arrived, as output may come in pieces. After a timeout or
        // the end of the process it gives an empty string, so the ASSERT at the caller fails
        // instead of hanging.
        while (!p.canReadLine())
            if (!p.waitForReadyRead(20000)) return QString();
        return QString::fromUtf8(p.readLine()).trimmed();
    };
    for (int i = 1; i <= kRounds; ++i) {
        SCOPED_TRACE(i);
        // All three must be ready before the go file appears; otherwise one station could finish
        // its step before the others begin.
        for (auto& p : procs) ASSERT_EQ(say(*p), QString("ready %1").arg(i));
        QFile start(go + QString::number(i));
        ASSERT_TRUE(start.open(QIODevice::WriteOnly));
        start.close();
        QStringList copies;
        // Read in a fixed order, whoever finishes first; lines from the others wait in their
        // pipes.
        for (int k = 0; k < 3; ++k) {
            const QString line = say(*procs[k]);
            ASSERT_TRUE(line.startsWith(QString("done %1 ").arg(i))) << line.toStdString();
            // The third word is the outcome, such as "ok" in "done 4 ok".
            if (k < 2)
                copies << line.section(' ', 2, 2);
            else
                EXPECT_EQ(line.section(' ', 2, 2), "ok") << line.toStdString();  // the delete
        }
        // Either station may win, so the answers are sorted: exactly one copy goes through and the
        // other is refused.
        copies.sort();
        EXPECT_EQ(copies, (QStringList{"ok", "refused"}));

        // The copy holds the source's entries of the members left, once, with their lines.
        const qint64 target = 100 + i;
        // By round i the members 1 to i are gone, leaving two entries for each of the rest: in
        // round 3 that is 2 * (25 - 3) = 44. The result must be the same whether the copy or the
        // delete came first.
        EXPECT_EQ(f.count("scores", "rodnum=?", {target}), 2 * (kMembers - i));
        EXPECT_EQ(f.count("scores", "rodnum=? AND ridnum<=?", {target, i}), 0);
        EXPECT_EQ(f.count("feescore", "rodnum=?", {target}), 2 * (kMembers - i));
        // Each entry has one fee line of 25.00, held as 2500 in totdue, so the totals were carried
        // over along with the lines.
        EXPECT_EQ(f.count("scores", "rodnum=? AND totdue=2500", {target}), 2 * (kMembers - i));
    }
    for (auto& p : procs) EXPECT_TRUE(p->waitForFinished(20000));
    // After 20 rounds members 1 to 20 must have no entries in any rodeo, the source included.
    EXPECT_EQ(f.count("scores", "ridnum<=?", {kRounds}), 0);
    // No entry number was issued twice.
    QSqlQuery dup = f.db.query("SELECT count(*) FROM (SELECT scnum FROM scores GROUP BY scnum HAVING count(*) > 1)");
    // Counts the numbers that occur more than once across all rodeos, which would show two
    // stations having drawn the same one.
    ASSERT_TRUE(dup.next());
    EXPECT_EQ(dup.value(0).toInt(), 0);
}
