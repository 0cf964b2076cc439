/*
 * Runs the data layer against real database files in temporary folders, covering start-up, tables,
 * views, settings, locking between processes, and storage that is read-only or full. Each test
 * builds its own folder, so none depends on rows another test left behind. Several tests start the
 * RD_WORKER program as a second station, because locks and counters have to hold between processes
 * and not just between objects. Where the worker must hold a lock first, the test waits for its
 * first output before acting. Refusals are checked twice over: by the error reported, and by
 * reading the data afterwards to see that it did not change.
 */
#include "data/database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "app/startup.h"
#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/outcome.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "data/tableuse.h"
#include "data/view.h"
#include "support/privatemount.h"
#include "support/tempfolder.h"

using testsupport::DataFolder;

// Blocks until the worker ends, then returns its standard output as one entry per line. Skipping
// empty parts drops the piece after the final newline, so the size of the list equals the number
// of lines printed. The wait is an EXPECT because gtest's ASSERT macros need a function returning
// void.
static QStringList runWorker(const QStringList& args)
{
    QProcess p;
    p.start(RD_WORKER, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromLatin1(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

TEST(Startup, FirstStartCreatesAndSecondChangesNothing)
{
    QTemporaryDir dir;
    {
        // The inner scope destroys the first database and state before the second start, so that
        // start can only find what reached the disk.
        data::Database db;
        data::AppState st;
        const auto r = app::startUp(dir.path(), db, st);
        ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
        EXPECT_TRUE(db.createdNow());
        data::Table sys(db, tbl::sysinfo);
        EXPECT_EQ(sys.count(), 1);
        data::Table states(db, tbl::states);
        EXPECT_GT(states.count(), 60);
        // Asserted first because the next line dereferences the result, which would be invalid if
        // no row matched.
        ASSERT_TRUE(states.first("code=?", {"ON"}));
        EXPECT_EQ(states.first("code=?", {"ON"})->text(fields::states::state), "Ontario");
        EXPECT_TRUE(QDir(dir.path()).exists("export"));
        EXPECT_EQ(st.integer(vars::xcurryear), 2027);
        EXPECT_EQ(st.integer(vars::xlastyear), 2026);
        EXPECT_EQ(st.str(vars::xregion), "1");
    }
    data::Database db;
    data::AppState st;
    ASSERT_TRUE(app::startUp(dir.path(), db, st).ok());
    EXPECT_FALSE(db.createdNow());
    // A second start that seeded again would leave two rows here.
    EXPECT_EQ(data::Table(db, tbl::sysinfo).count(), 1);
}

TEST(Startup, ForeignFileIsRefusedAndLeftAlone)
{
    QTemporaryDir dir;
    // The file must carry the database's own name, or start-up would create a new one beside it
    // and succeed.
    QFile f(dir.filePath("qv.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a database at all, just some text that is long enough");
    f.close();
    data::Database db;
    data::AppState st;
    const auto r = app::startUp(dir.path(), db, st);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.outcome.message.isEmpty());
    QFile g(dir.filePath("qv.db"));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    // Read back through a new handle after the refusal: a start that recreated or initialised the
    // file would have replaced this text.
    EXPECT_TRUE(g.readAll().startsWith("this is not a database"));
}

TEST(Startup, OlderSchemaGainsMissingColumnsAndKeepsRows)
{
    QTemporaryDir dir;
    {
        // An earlier build's folder: the events table with only two of its columns.
        QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "old");
        // The separate connection name keeps this hand-made file apart from the connection the
        // tested class opens later.
        old.setDatabaseName(dir.filePath("qv.db"));
        ASSERT_TRUE(old.open());
        QSqlQuery q(old);
        // Marks the file with the application's id, so that it is taken for an older data file and
        // not for a foreign one as in the test above.
        ASSERT_TRUE(q.exec("PRAGMA application_id=" + QString::number(data::Database::kApplicationId)));
        ASSERT_TRUE(q.exec("CREATE TABLE events (id INTEGER PRIMARY KEY, event TEXT NOT NULL DEFAULT '')"));
        ASSERT_TRUE(q.exec("INSERT INTO events (event) VALUES ('BAREBACK')"));
        q.finish();
        old.close();
    }
    // Qt wants a connection removed only after the QSqlDatabase and QSqlQuery objects using it are
    // gone, hence the scope that closes just before.
    QSqlDatabase::removeDatabase("old");
    data::Database db;
    ASSERT_TRUE(db.open(dir.path()));
    data::Table ev(db, tbl::events);
    const auto rows = ev.select();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].text(fields::events::event), "BAREBACK");
    // The porder column was not in the old table; the existing row reads 0 in it once the column
    // is added.
    EXPECT_EQ(rows[0].integer(fields::events::porder), 0);
    // The old file had no sysinfo table at all, so opening has to create it together with its
    // single row.
    EXPECT_EQ(data::Table(db, tbl::sysinfo).count(), 1);
}

TEST(Startup, AColumnSpelledInAnotherCaseCountsAsThere)
{
    QTemporaryDir dir;
    {
        data::Database db;
        ASSERT_TRUE(db.open(dir.path()));
        // SQLite treats column names as equal regardless of case. A comparison that minded case
        // would think the column missing and try to add it, which SQLite rejects as a duplicate.
        ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE events RENAME COLUMN \"%1\" TO \"%2\"")
                                .arg(fields::events::event, QString(fields::events::event).toUpper())));
    }
    data::Database db;
    ASSERT_TRUE(db.open(dir.path()));
    EXPECT_TRUE(db.schemaCurrent());
}

TEST(Table, TextCutToWidthAndSeekLandsOnNextHigherKey)
{
    DataFolder f;
    data::Table ev(f.db, tbl::events);
    for (const char* n : {"BAREBACK RIDING", "GOAT TYING", "TEAM ROPING THAT IS FAR TOO LONG"}) {
        data::Record r = ev.blank();
        r.setText(fields::events::event, n);
        ASSERT_TRUE(ev.insert(r));
    }
    const auto rows = ev.ordered("ev");
    ASSERT_EQ(rows.size(), 3);
    // The first 20 characters end with the space after IS; trimming that leaves 19.
    EXPECT_EQ(rows[2].text(fields::events::event), "TEAM ROPING THAT IS");  // 20 characters, right-trimmed
    auto s = ev.seek("ev", {"GOAT TYING"});
    EXPECT_TRUE(s.found);
    // C sorts after BAREBACK RIDING and before GOAT TYING, so there is no exact match but the next
    // higher row is still handed back.
    s = ev.seek("ev", {"C"});
    EXPECT_FALSE(s.found);
    ASSERT_TRUE(s.record);
    EXPECT_EQ(s.record->text(fields::events::event), "GOAT TYING");
    // Nothing sorts at or after ZZZ, so the record is empty as well; callers must test the record
    // and not just the found flag.
    s = ev.seek("ev", {"ZZZ"});
    EXPECT_FALSE(s.found);
    EXPECT_FALSE(s.record);
}

TEST(Table, ReplaceAllTakesFieldsByNameAndAFailedRowKeepsTheOldRows)
{
    DataFolder f;
    data::Table ev(f.db, tbl::events);
    data::Record old = ev.blank();
    old.setText(fields::events::event, "GOAT TYING");
    ASSERT_TRUE(ev.insert(old));

    // rows of another table: only the fields the events table has come over
    data::Table sc(f.db, tbl::scores);
    data::Record a = sc.blank(), b = sc.blank();
    a.setText(fields::scores::event, "BAREBACK RIDING");
    // The events table takes no rider from this record: fields are matched by name, so the extra
    // one does not make the replacement fail.
    a.setText(fields::scores::rider, "SMITH, AMY");
    b.setText(fields::scores::event, "TIE DOWN ROPING");
    ASSERT_TRUE(ev.replaceAll({a, b}));
    const auto rows = ev.ordered("ev");
    // Two rows and not three: the GOAT TYING row inserted earlier was replaced.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].text(fields::events::event), "BAREBACK RIDING");
    EXPECT_EQ(rows[1].text(fields::events::event), "TIE DOWN ROPING");

    // a row the table refuses: the replacement leaves nothing of itself
    data::Record bad = ev.blank();
    // The control character 0x1B makes the table refuse the row. It comes second in the list,
    // after a row that is acceptable, so the failure strikes partway through.
    bad.setText(fields::events::event, QString("BAD") + QChar(0x1B));
    EXPECT_FALSE(ev.replaceAll({a, bad}));
    EXPECT_EQ(ev.count(), 2);
    // A failed replacement has to end its own transaction; one left open would swallow later
    // writes.
    EXPECT_EQ(f.db.transactionDepth(), 0);
}

TEST(View, CommitWritesOnlyChangedColumnsOfItsRowsAndRevertLeavesTable)
{
    DataFolder f;
    data::Table fee(f.db, tbl::rodeofee);
    for (int rod : {5, 5, 6}) {
        data::Record r = fee.blank();
        r.setInteger(fields::rodeofee::rodnum, rod);
        r.setText(fields::rodeofee::event, rod == 6 ? "OTHER" : "EVENT");
        r.setFixed(fields::rodeofee::fee, data::Fixed::parse("10.00", 2));
        ASSERT_TRUE(fee.insert(r));
    }
    // The question mark in the filter is filled from the state variable xrodnum when the view
    // opens, so that variable must be set first. With 5 it picks two of the three rows inserted
    // above.
    data::registerView({"testfeeview", "rodeofee", "rodnum=?", {"xrodnum"}, "id"});
    data::AppState st;
    st.set(vars::xrodnum, 5);
    data::View v(f.db, "testfeeview");
    ASSERT_TRUE(v.open(st));
    ASSERT_EQ(v.size(), 2);

    v.setValue(0, "fee", QVariant::fromValue(data::Fixed::parse("20.00", 2)));
    v.revert();
    // Money is stored as whole hundredths, so 20.00 appears as 2000 in a raw condition.
    EXPECT_EQ(fee.select("rodnum=5 AND fee=2000").size(), 0);

    // Another station changes a column of the same row meanwhile: the whole commit is refused
    // (the append and the delete too) and the view reloads.
    ASSERT_TRUE(f.db.exec("UPDATE rodeofee SET event='CHANGED' WHERE id=?", {v.row(0).id()}));
    v.setValue(0, "fee", QVariant::fromValue(data::Fixed::parse("20.00", 2)));
    // The returned index addresses the new row. It needs rodnum 5 to belong to the view's filter.
    int added = v.append(fee.blank());
    v.setValue(added, "rodnum", 5);
    v.remove(1);
    EXPECT_FALSE(v.commit());
    EXPECT_EQ(v.lastError().message, data::changedElsewhereMessage());
    // Still two rows: had just the append gone through there would be three, and with just the
    // delete, one.
    EXPECT_EQ(fee.count("rodnum=5"), 2);
    EXPECT_EQ(fee.count("fee=2000"), 0);
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(v.row(0).text(fields::rodeofee::event), "CHANGED");
    // The reload discards the pending edits, so they have to be entered again before the next
    // commit.
    EXPECT_FALSE(v.isDirty());

    // On the rows as they are now it writes only the changed columns.
    ASSERT_TRUE(f.db.exec("UPDATE rodeofee SET stcharge=300 WHERE id=?", {v.row(0).id()}));
    // Exempts stcharge from the conflict check. Without this the outside change just made would
    // refuse the commit, as happened above.
    v.setOthersMayChange({"stcharge"});
    v.setValue(0, "fee", QVariant::fromValue(data::Fixed::parse("20.00", 2)));
    added = v.append(fee.blank());
    v.setValue(added, "rodnum", 5);
    v.remove(1);
    ASSERT_TRUE(v.commit());
    const auto five = fee.select("rodnum=5");
    ASSERT_EQ(five.size(), 2);
    EXPECT_EQ(five[0].fixed(fields::rodeofee::fee).toString(), "20.00");
    EXPECT_EQ(five[0].text(fields::rodeofee::event), "CHANGED");
    // The other station's 300 hundredths survive because the commit wrote fee and left this column
    // alone.
    EXPECT_EQ(five[0].fixed(fields::rodeofee::stcharge).toString(), "3.00");
    // The second row is now the appended blank one, with no fee; the original second row was
    // removed.
    EXPECT_EQ(five[1].fixed(fields::rodeofee::fee).toString(), "0.00");
    EXPECT_EQ(fee.count("rodnum=6"), 1);  // not in the view, untouched
}

TEST(Settings, CountersAndFieldWrites)
{
    DataFolder f;
    data::Settings s(f.db);
    ASSERT_TRUE(f.db.exec("UPDATE sysinfo SET ridnum=41, scnum=100, cnum=500"));
    // The counter stores the last number issued: 41 becomes 42, and 42 is both returned and
    // stored.
    EXPECT_EQ(s.nextnum(data::Counter::ridnum).value, 42);
    EXPECT_EQ(s.read()->integer(fields::sysinfo::ridnum), 42);
    EXPECT_EQ(s.nextnum(data::Counter::rodnum).value, 1);  // a counter at 0 issues 1
    // Reserves three numbers in each of two counters and returns the first of each. From 100 and
    // 500 the caller gets 101 and 501, owns 101 to 103 and 501 to 503, and the row keeps 103 and
    // 503.
    const auto pair = s.nextnumPair(3);
    EXPECT_EQ(pair.value, 101);
    EXPECT_EQ(pair.second, 501);
    EXPECT_EQ(s.read()->integer(fields::sysinfo::scnum), 103);
    EXPECT_EQ(s.read()->integer(fields::sysinfo::cnum), 503);

    // Counters and the password are refused by the general write; they change through nextnum and
    // writeFtpPassword.
    EXPECT_FALSE(s.writeField(fields::sysinfo::ridnum, 5));
    EXPECT_FALSE(s.writeField(fields::sysinfo::ftppass, "x"));
    ASSERT_TRUE(s.writeField(fields::sysinfo::regname, "SOUTH PLAINS HIGH SCHOOL RODEO ASSOCIATION"));
    EXPECT_EQ(s.read()->text(fields::sysinfo::regname), "SOUTH PLAINS HIGH SCHOOL RODEO");
    EXPECT_EQ(s.read()->integer(fields::sysinfo::ridnum), 42);

    ASSERT_TRUE(f.db.exec("UPDATE sysinfo SET scnum=9999998, rodnum=999999"));
    EXPECT_EQ(s.nextnumPair().error.kind, data::DbError::Limit);
    EXPECT_EQ(s.nextnum(data::Counter::rodnum).error.kind, data::DbError::Limit);
    // A call refused at the limit must leave the counter as it was, not advanced or wrapped.
    EXPECT_EQ(s.read()->integer(fields::sysinfo::scnum), 9999998);
}

TEST(Settings, TypedFaceReadsTheRowAndFeedsTheCopies)
{
    DataFolder f;
    data::Settings s(f.db);
    ASSERT_TRUE(s.writeField(fields::sysinfo::regname, "HILL COUNTRY"));
    ASSERT_TRUE(s.writeField(fields::sysinfo::ftphost, "ftp.example.org"));
    ASSERT_TRUE(s.writeField(fields::sysinfo::regnum, 4));
    ASSERT_EQ(s.nextnum(data::Counter::ridnum).value, 1);
    const auto row = s.row();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->regname(), "HILL COUNTRY");
    EXPECT_EQ(row->ftphost(), "ftp.example.org");
    EXPECT_EQ(row->curryear(), 2027);  // the delivered values otherwise
    EXPECT_EQ(row->numrod(), 10);
    EXPECT_EQ(row->aarequire(), 2);
    EXPECT_TRUE(row->dolltrack());
    EXPECT_EQ(row->btnup(), "btnup.gif");
    EXPECT_EQ(row->counter(data::Counter::ridnum), 1);
    EXPECT_EQ(row->record().text(fields::sysinfo::rtype), row->rtype());

    data::AppState st;
    // Copies the row into the state variables. The last year is derived, 2027 less 1, and the
    // region number 4 arrives as text.
    st.loadSettingsCopies(*row);
    EXPECT_EQ(st.str(vars::xregname), "HILL COUNTRY");
    EXPECT_EQ(st.integer(vars::xlastyear), 2026);
    EXPECT_EQ(st.str(vars::xregion), "4");

    const data::SettingsRow blank;
    // Compares addresses: a row built from nothing shares the one table definition, and its values
    // are zero, not the delivered ones.
    EXPECT_EQ(blank.record().def(), &data::SettingsRow::def());
    EXPECT_EQ(blank.curryear(), 0);
}

TEST(Settings, FtpPasswordIsSealedUnderAPrivateKey)
{
    DataFolder f;
    data::Settings s(f.db);
    ASSERT_TRUE(s.writeFtpPassword("s3cret-Pass"));
    EXPECT_FALSE(s.read()->text(fields::sysinfo::ftppass).contains("s3cret"));
    EXPECT_EQ(s.readFtpPassword(), "s3cret-Pass");
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(data::Secrets(f.path()).keyPath()).constData(), &st), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner and
    // nothing for anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Another folder's key cannot open it.
    QTemporaryDir other;
    QString plain;
    EXPECT_FALSE(data::Secrets(other.path()).open(s.read()->text(fields::sysinfo::ftppass), &plain));
}

TEST(Stations, TwoProcessesTakeDistinctNumbersWithoutGaps)
{
    DataFolder f;
    QProcess a, b;
    a.start(RD_WORKER, {"nextnum", f.path(), "ridnum", "40"});
    // Both workers are started before either is waited for, so that their runs can overlap.
    b.start(RD_WORKER, {"nextnum", f.path(), "ridnum", "40"});
    ASSERT_TRUE(a.waitForFinished(60000));
    ASSERT_TRUE(b.waitForFinished(60000));
    QSet<qint64> seen;
    for (QProcess* p : {&a, &b})
        for (const auto& line : QString::fromLatin1(p->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            seen.insert(line.toLongLong());
    // Each worker takes 40 numbers. A number issued twice would collapse in the set and give fewer
    // than 80; the loop then rules out gaps.
    EXPECT_EQ(seen.size(), 80);
    for (qint64 i = 1; i <= 80; ++i) EXPECT_TRUE(seen.contains(i)) << i;

    // The dash fills the place where the other command takes a counter name. Both counters start
    // at 0, so three calls print 1 1 up to 3 3.
    const QStringList pairs = runWorker({"nextpair", f.path(), "-", "3"});
    ASSERT_EQ(pairs.size(), 3);
    EXPECT_EQ(pairs[0], "1 1");
    EXPECT_EQ(pairs[2], "3 3");
}

TEST(Stations, LockHeldPastTheTimeoutChangesNoCounter)
{
    DataFolder f;
    QProcess holder;
    holder.start(RD_WORKER, {"hold-write", f.path(), "4000"});
    // The worker's first output signals that the lock is held; asking for a number earlier could
    // succeed.
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    data::Settings s(f.db);
    const auto r = s.nextnum(data::Counter::ridnum);  // the test busy timeout is 2 s
    EXPECT_EQ(r.error.kind, data::DbError::InUse);
    EXPECT_EQ(r.error.message, data::dataInUseMessage());
    // The hold of 4000 ms outlasts the timeout, so the worker must end before the write below can
    // succeed.
    holder.waitForFinished(20000);
    EXPECT_EQ(s.read()->integer(fields::sysinfo::ridnum), 0);
    // The refused call used up no number: the first one issued is still 1.
    EXPECT_EQ(s.nextnum(data::Counter::ridnum).value, 1);
}

TEST(Stations, ExclusiveUseRefusedWhileAnotherHoldsShared)
{
    DataFolder f;
    QProcess holder;
    holder.start(RD_WORKER, {"hold-shared", f.path(), "scores", "1500"});
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    ASSERT_EQ(holder.readLine().trimmed(), "held");
    data::TableUse use(f.path());
    EXPECT_TRUE(use.useShared(tbl::scores));
    EXPECT_FALSE(use.useExclusive(tbl::scores));
    EXPECT_TRUE(use.holdsShared("scores"));  // our own shared hold survives the refusal
    // A list is taken whole or not at all. Nobody holds feescore, but scores is held elsewhere, so
    // feescore must not stay locked either.
    EXPECT_FALSE(use.useExclusive(QStringList{"feescore", "scores"}));
    EXPECT_FALSE(use.holdsExclusive("feescore"));
    holder.waitForFinished(20000);
    // With the worker gone, our own shared hold does not stand in the way of the exclusive one.
    EXPECT_TRUE(use.useExclusive(tbl::scores));
    // While we hold it exclusive, another station is refused even a shared hold.
    EXPECT_EQ(runWorker({"hold-shared", f.path(), "scores", "0"}), QStringList{"refused"});
    use.closeAll();
    EXPECT_EQ(runWorker({"hold-shared", f.path(), "scores", "0"}), QStringList{"held"});
}

TEST(Stations, StartingWhileAnotherStationWritesNeedsNoLock)
{
    DataFolder f;
    QProcess holder;
    holder.start(RD_WORKER, {"hold-write", f.path(), "3000"});
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    data::Database second;
    // With the test busy timeout of 2 s, an open that needed the write lock would run out of time
    // during the 3000 ms hold.
    const data::Outcome opened = second.open(f.path());
    EXPECT_TRUE(opened.ok()) << opened.message.toStdString();
    holder.waitForFinished(20000);
}

TEST(Stations, OnAReadOnlyFolderSharedHoldsStillKeepWritersOutAndWritesSayReadOnly)
{
    DataFolder f;
    f.add("rider", {{"ridnum", 5}});
    // A station with write access to the lock files, its lock file opened beforehand.
    data::TableUse writer(f.path());
    // Taking and releasing the hold while the folder is still writable gives the writer its lock
    // file. Its later refusal is then due to the other station's hold and not to the folder being
    // read-only.
    ASSERT_TRUE(writer.useShared(tbl::rider));
    writer.release("rider");
    ASSERT_TRUE(writer.useShared(tbl::rider));
    f.db.close();

    // Must stay in scope for the rest of the test, since the folder is meant to be read-only as
    // long as this object lives.
    const testsupport::ReadOnlyFolder readOnly(f.path());
    RecordProperty("read_only_by", readOnly.how());
    data::Database db;
    const data::Outcome opened = db.open(f.path());
    ASSERT_TRUE(opened.ok()) << opened.message.toStdString();
    EXPECT_TRUE(data::folderIsReadOnly(f.path()));
    data::TableUse use(f.path());
    EXPECT_TRUE(use.useShared(tbl::rider));
    EXPECT_FALSE(writer.useExclusive(tbl::rider)) << "the read-only station's hold keeps the writer out";
    EXPECT_EQ(writer.lastRefusal(), data::TableUse::Refusal::InUse);
    EXPECT_FALSE(use.useExclusive(tbl::rider));
    // The reason matters: waiting helps when a table is in use, but not when the folder cannot be
    // written.
    EXPECT_EQ(use.lastRefusal(), data::TableUse::Refusal::ReadOnly);
    EXPECT_EQ(use.lastRefusalMessage(), data::readOnlyMessage());
    EXPECT_TRUE(use.holdsShared("rider"));
    // A table without a lock file: nobody holds it, reading goes on, an exclusive hold is refused as read-only.
    ASSERT_FALSE(QFile::exists(f.path() + "/.locks/rodeo.lock"));
    const data::TableHold shared(use, tbl::rodeo, data::TableHold::Mode::Shared);
    // The hold is false because none was obtained, yet reading is allowed; callers have to ask
    // readsWithoutHold before treating false as a refusal.
    EXPECT_FALSE(shared);
    EXPECT_TRUE(shared.readsWithoutHold());
    const data::TableHold exclusive(use, tbl::rodeo, data::TableHold::Mode::Exclusive);
    EXPECT_EQ(exclusive.refusal(), data::TableUse::Refusal::ReadOnly);
    EXPECT_EQ(exclusive.refusalMessage(), data::readOnlyMessage());

    EXPECT_EQ(data::Table(db, tbl::rider).count(), 1);
    EXPECT_FALSE(db.exec("UPDATE rider SET lname='X'"));
    EXPECT_EQ(db.lastError().kind, data::DbError::ReadOnly);
    EXPECT_EQ(db.lastError().userMessage(), data::readOnlyMessage());
}

TEST(DiskFull, AWriteThatLacksRoomSaysTheDiskIsFullAndChangesNothing)
{
    testsupport::FullFolder f;
    // Checked before the database is touched, as mounting may not be possible on the machine
    // running the test.
    if (!f.ok()) GTEST_SKIP() << "no small file system can be mounted here: " << f.error.toStdString();
    data::Table rider(f.db, tbl::rider);
    data::Record r = rider.blank();
    r.setInteger(fields::rider::ridnum, 1);
    r.setText(fields::rider::lname, "ADAMS");
    ASSERT_TRUE(rider.insert(r));
    f.fill();

    data::Record more = rider.blank();
    more.setInteger(fields::rider::ridnum, 2);
    more.setText(fields::rider::lname, QString(30, 'B'));
    // Long enough that the row cannot fit into space the database file already has and needs new
    // room on the disk.
    more.setText(fields::rider::notes, QString(20000, 'x'));
    EXPECT_FALSE(rider.insert(more));
    EXPECT_EQ(f.db.lastError().kind, data::DbError::DiskFull);
    EXPECT_EQ(f.db.lastError().userMessage(), "The disk holding the data folder is full; nothing was stored.");
    // An update of an existing row must fail the same way as an insert, and with the same message.
    EXPECT_FALSE(f.db.exec("UPDATE sysinfo SET regname=?", {QString(40, 'Z')}));
    EXPECT_EQ(f.db.lastError().message, data::diskFullMessage());
    EXPECT_EQ(data::Outcome::fromError(f.db.lastError()).message, data::diskFullMessage());
    EXPECT_EQ(f.db.transactionDepth(), 0);

    f.makeRoom();
    EXPECT_EQ(rider.count(), 1);
    EXPECT_NE(data::Settings(f.db).read()->text(fields::sysinfo::regname), QString(40, 'Z'));
    // The very record refused before is inserted again, which shows the failure left neither the
    // record nor the connection unusable.
    EXPECT_TRUE(rider.insert(more)) << "room again, the same write goes in";
}
