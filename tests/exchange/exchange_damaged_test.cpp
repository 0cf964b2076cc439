// Archives and rodeo data files whose numbers, settings or values would leave
// the season unable to go on.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstring>

#include "data/names.h"
#include "data/owntable.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "exchange/archive.h"
#include "exchange/rodeoscores.h"
#include "exchange_fixture.h"

using namespace exchange;
using extest::Folder;

namespace {

const QDateTime kNov9(QDate(2012, 11, 9), QTime(10, 30, 0));

// sha256 of every table's rows, by table.
QMap<QString, QByteArray> tableHashes(data::Database& db)
{
    QMap<QString, QByteArray> r;
    for (const data::TableDef& def : data::allTables()) {
        QCryptographicHash h(QCryptographicHash::Sha256);
        // The digest depends on row order, and SQL promises none without ORDER BY.
        QSqlQuery q = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(data::quoteName(def.name)));
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i) {
                h.addData(q.value(i).toString().toUtf8());
                // The separator keeps neighbouring values apart: without it "ab" and "c" would
                // hash like "a" and "bc".
                h.addData(QByteArrayView("\x1f", 1));
            }
        r.insert(def.name, h.result().toHex());
    }
    return r;
}

// The tables whose rows differ from `before`.
QStringList changedTables(const QMap<QString, QByteArray>& before, data::Database& db)
{
    QStringList r;
    const QMap<QString, QByteArray> now = tableHashes(db);
    for (auto it = now.begin(); it != now.end(); ++it)
        if (before.value(it.key()) != it.value()) r << it.key();
    return r;
}

// What an entry save does with its numbers: takes the pair inside its own
// transaction and stores the entry with them. Returns the entry number, 0 when refused.
qint64 saveEntry(Folder& f, qint64 rodnum)
{
    // The number pair and the entry belong together, so the returns that give 0 leave without a
    // successful commit.
    data::Transaction tx(f.db);
    if (!tx.ok()) return 0;
    // The counters hold the last numbers issued, so a counter at 124 gives 125; `value` becomes
    // the entry number and `second` the confirmation number.
    const data::NextNum n = data::Settings(f.db).nextnumPairJoined();
    if (!n.ok()) return 0;
    data::Table scores(f.db, tbl::scores);
    data::Record e = scores.blank();
    e.set(fields::scores::scnum, n.value);
    e.set(fields::scores::cnum, n.second);
    e.set(fields::scores::rodnum, rodnum);
    // 0 can stand for a refusal because entry numbers start at 1.
    if (!scores.insert(e) || !tx.commit()) return 0;
    return n.value;
}

QStringList restoreLeftovers(const QString& folder)
{
    QStringList r;
    // The names begin with a dot, which makes them hidden on Unix, so without QDir::Hidden the
    // list would be empty whatever was left.
    QDirIterator it(folder, {".restore-*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) r << it.next();
    return r;
}

}  // namespace

// Writes the same three good rows to a file for each case with one field spoiled, and expects the
// import to refuse it and leave the live tables as they were. Afterwards a file holding the
// highest permitted number must still come in.
TEST(ExchangeDamaged, RodeoFilesWithNumbersThatWouldStopTheSeasonAreRefused)
{
    Folder secretary;
    secretary.addScores(12, 3, 9001);
    const QList<data::Record> good = secretary.rows("scores");

    Folder live;
    live.addScores(12, 2, 1);
    live.addScores(7, 2, 50);  // entries 50 and 51, confirmations 50 and 51
    // With the entry counter at 124 the next save must give 125, which the check after the loop
    // uses to show that refusals spend no number.
    live.setCounter("scnum", 124);
    live.setCounter("cnum", 124);
    data::TableUse use(live.path());
    const QMap<QString, QByteArray> before = tableHashes(live.db);

    struct Case {
        const char* name;
        // Messages count rows from 1, so row 1 here is reported as "row 2".
        int row;  // 0-based row of the file changed
        const char* field;
        qint64 value;
        const char* says;
    };
    // Entry and confirmation numbers must lie between 1 and 9999998 and be unique within the file
    // and against other rodeos. In "entry number twice" the third row's 9003 becomes 9001, which
    // the first row already has; 51 clashes because rodeo 7 owns entries 50 and 51. The other
    // fields are refused for being below zero.
    const Case cases[] = {
        {"no-entry number", 1, "scnum", data::Settings::kNoEntry,
         "row 2 holds 9999999 in the field scnum, which must lie between 1 and 9999998"},
        {"entry number zero", 0, "scnum", 0, "row 1 holds 0 in the field scnum"},
        {"confirmation past the limit", 2, "cnum", 123456789, "row 3 holds 123456789 in the field cnum"},
        {"entry number twice", 2, "scnum", 9001, "row 3 holds 9001 in the field scnum, as row 1 does"},
        {"confirmation twice", 1, "cnum", 9001, "row 2 holds 9001 in the field cnum, as row 1 does"},
        {"negative entry number", 0, "scnum", -5, "row 1 holds -5 in the field scnum"},
        {"negative confirmation", 2, "cnum", -1, "row 3 holds -1 in the field cnum"},
        {"negative money", 1, "amtpaid", -2500, "row 2 holds a value below zero in the field amtpaid"},
        {"negative payout", 0, "payoutavg", -1, "row 1 holds a value below zero in the field payoutavg"},
        {"negative time", 2, "tyme1", -15250, "row 3 holds a value below zero in the field tyme1"},
        {"negative score", 0, "score", -10, "in the field score"},
        {"negative points", 1, "aapts", -100, "in the field aapts"},
        {"negative place", 1, "estand2", -1, "in the field estand2"},
        {"another rodeo's entry number", 1, "scnum", 51,
         "row 2 holds 51 in the field scnum, as an entry of rodeo 7 does"},
        {"another rodeo's confirmation", 0, "cnum", 50,
         "row 1 holds 50 in the field cnum, as an entry of rodeo 7 does"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<data::OwnTableRow> rows;
        for (const data::Record& rec : good) rows.append({rec, {}});
        rows[c.row].record.setInteger(QString::fromLatin1(c.field), c.value);
        const QString file = secretary.zips("RODEO12.ROD");
        // The writer has to accept the bad value, or the case would stop here and not reach the
        // import's own checks.
        ASSERT_TRUE(data::writeOwnTable(file, data::OwnTableLayout::of(tbl::scores), {data::kRodeoScoresKind, 1, ""},
                                        rows, false)
                        .ok());
        const RodeoScoresImport r = importRodeoScores(live.db, use, file);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.outcome.message.contains(QString::fromLatin1(c.says))) << r.outcome.message.toStdString();
        EXPECT_TRUE(r.outcome.message.endsWith("Nothing was imported.")) << r.outcome.message.toStdString();
        EXPECT_EQ(changedTables(before, live.db), QStringList());
    }
    EXPECT_TRUE(use.held().isEmpty());
    // 124 + 1: the refused imports took no number. This save adds an entry, so `before` no longer
    // describes the live folder from here on.
    EXPECT_EQ(saveEntry(live, 12), 125);

    // The highest numbers a file may carry still come in.
    QList<data::OwnTableRow> top;
    for (const data::Record& rec : good) top.append({rec, {}});
    top[0].record.setInteger(fields::scores::cnum, 9999998);
    const QString file = secretary.zips("RODEO12.ROD");
    ASSERT_TRUE(
        data::writeOwnTable(file, data::OwnTableLayout::of(tbl::scores), {data::kRodeoScoresKind, 1, ""}, top, false)
            .ok());
    const RodeoScoresImport r = importRodeoScores(live.db, use, file);
    EXPECT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(live.counter("cnum"), 9999998);
    // The import raised the entry counter from 125 to 9003, the file's highest, so the next is
    // 9004. The save must also succeed with the confirmation counter at its top value.
    EXPECT_EQ(saveEntry(live, 12), 9004);
}

TEST(ExchangeDamaged, CountersBelowTheArchivesRowsRiseAboveThemOnRestore)
{
    Folder made;
    ASSERT_TRUE(made.db.begin());
    made.addScores(3, 428, 1);
    made.add("feescore", {{"scnum", 428}, {"rodnum", 3}});
    ASSERT_TRUE(made.db.commit());
    // Entries run from 1 to 428, so a counter of 10 would next issue 11, which is already in use.
    made.setCounter("scnum", 10);
    made.setCounter("cnum", 10);
    const ArchiveResult dt = writeBackup(made.db, ArchiveKind::Full, kNov9);
    ASSERT_TRUE(dt.ok()) << dt.outcome.message.toStdString();

    Folder live;
    // The live counter is below 428 as well, so the 428 expected after the restore can come from
    // neither counter, just from the rows.
    live.setCounter("scnum", 5);
    data::TableUse use(live.path());
    const RestoreResult r = restoreArchive(live.db, use, dt.path, kNov9);
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(live.counter("scnum"), 428);
    QSet<qint64> issued;
    // Expected to yield 429 to 448. A refused save returns 0 and fails the comparison with 428,
    // and a repeated number would leave the set short of 20.
    for (int i = 0; i < 20; ++i) {
        const qint64 n = saveEntry(live, 3);
        EXPECT_GT(n, 428);
        issued.insert(n);
    }
    EXPECT_EQ(issued.size(), 20);
    QSqlQuery shared =
        live.db.query("SELECT count(*) FROM (SELECT scnum FROM scores GROUP BY scnum HAVING count(*) > 1)");
    ASSERT_TRUE(shared.next());
    EXPECT_EQ(shared.value(0).toInt(), 0);
}

// Runs SQL on copies of one good archive to damage each in one way, then expects the restore to
// refuse it before it alters a table, writes an archive or leaves work files behind.
TEST(ExchangeDamaged, ArchivesWithValuesTheirColumnsCannotHoldChangeNothing)
{
    Folder made;
    made.addRows("rider", 3, [](int i) { return QVariantMap{{"ridnum", i + 1}}; });
    made.addScores(3, 2, 1);
    const ArchiveResult good = writeBackup(made.db, ArchiveKind::Full, kNov9);
    ASSERT_TRUE(good.ok()) << good.outcome.message.toStdString();

    struct Case {
        const char* sql;
        const char* says;
    };
    // SQLite lets text or a blob stand in a column of another type, so these statements go through
    // and the restore has to catch the values. 12345678 is an integer but above the highest entry
    // number, 9999998; 2012-02-30 has the right form but is no real day. The last two cases break
    // the rule that sysinfo holds exactly one row.
    const Case cases[] = {
        {"UPDATE rider SET ridnum='abc' WHERE id=(SELECT max(id) FROM rider)",
         "row 3 of the table rider holds a value that does not fit the column ridnum"},
        {"UPDATE scores SET tyme='fast'", "row 1 of the table scores holds a value that does not fit the column tyme"},
        {"UPDATE scores SET scnum=12345678 WHERE id=(SELECT max(id) FROM scores)",
         "row 2 of the table scores holds a value that does not fit the column scnum"},
        {"UPDATE scores SET payout=1.5", "the column payout"},
        {"UPDATE scores SET chkdate='2012-02-30'", "the column chkdate"},
        {"UPDATE scores SET chkdate='11/09/2012'", "the column chkdate"},
        {"UPDATE scores SET mto=2", "the column mto"},
        {"UPDATE rider SET lname=x'00ff'", "row 1 of the table rider holds a value that does not fit the column lname"},
        {"INSERT INTO sysinfo (regname) VALUES ('SECOND')", "its settings table holds 2 rows instead of one"},
        {"DELETE FROM sysinfo", "its settings table holds 0 rows instead of one"},
    };
    QTemporaryDir crafted;
    Folder live;
    live.addRows("rider", 7);
    live.setCounter("scnum", 40);
    data::TableUse use(live.path());
    const QMap<QString, QByteArray> before = tableHashes(live.db);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString bad = crafted.filePath(QStringLiteral("BAD%1.ZIP").arg(++n));
        // The temporary std::string lives until the call ends, so the pointer from c_str() stays
        // valid throughout it.
        extest::craftArchive(good.path, bad, (std::string("sql:") + c.sql).c_str());
        const RestoreResult r = restoreArchive(live.db, use, bad, kNov9);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.outcome.message.contains(QString::fromLatin1(c.says))) << r.outcome.message.toStdString();
        EXPECT_EQ(changedTables(before, live.db), QStringList());
        EXPECT_TRUE(QDir(live.zips()).entryList(QDir::Files).isEmpty());  // no PRE archive either
        EXPECT_TRUE(restoreLeftovers(live.path()).isEmpty());
    }
    EXPECT_TRUE(use.held().isEmpty());
}

TEST(ExchangeDamaged, ControlCharactersInArchivedTextAreRestoredAsBlanks)
{
    Folder made;
    made.addRows("rider", 2, [](int i) { return QVariantMap{{"ridnum", i + 1}, {"fname", "ANN"}, {"lname", "LEE"}}; });
    const ArchiveResult good = writeBackup(made.db, ArchiveKind::Full, kNov9);
    ASSERT_TRUE(good.ok()) << good.outcome.message.toStdString();
    QTemporaryDir crafted;
    const QString odd = crafted.filePath("ODD.ZIP");
    // In the SQL, 27 is escape, 13 and 10 the line break, 9 the tab, 7 the bell, and 133 a control
    // character beyond ASCII.
    extest::craftArchive(
        good.path, odd,
        "sql:UPDATE rider SET fname='AN'||char(27)||'N', lname='LE'||char(13)||char(10)||'E' WHERE ridnum=1;"
        "UPDATE rider SET lname='LEE'||char(0)||char(133), notes='one'||char(13)||char(10)||char(9)||'two'||char(7)"
        " WHERE ridnum=2;"
        "UPDATE sysinfo SET offemail='office@example.org'||char(10)||'second@example.org'");

    Folder live;
    data::TableUse use(live.path());
    const RestoreResult r = restoreArchive(live.db, use, odd, kNov9);
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    const QList<data::Record> riders = live.rows("rider");
    ASSERT_EQ(riders.size(), 2);
    // Each control character becomes one blank, so the CR and LF in the last name leave two.
    EXPECT_EQ(riders[0].text(fields::rider::fname), "AN N");
    EXPECT_EQ(riders[0].text(fields::rider::lname), "LE  E");
    EXPECT_EQ(riders[1].text(fields::rider::lname), "LEE");  // blanks at the end go, as with every stored text
    // The line break and tab survive in the memo; the bell becomes a blank, and that one stays at
    // the end.
    EXPECT_EQ(riders[1].text(fields::rider::notes), "one\r\n\ttwo ");
    // A memo's line breaks are its own and are no change.
    EXPECT_EQ(r.blankedColumns, QStringList({"rider.fname", "rider.lname", "rider.notes"}));
    EXPECT_EQ(r.notice(),
              "Control characters in these columns were restored as blanks: rider.fname, rider.lname, rider.notes.");
    EXPECT_EQ(live.rows("sysinfo").first().text(fields::sysinfo::offemail), "office@example.org\nsecond@example.org");

    const RestoreResult plain = restoreArchive(live.db, use, good.path, kNov9);
    ASSERT_TRUE(plain.ok()) << plain.outcome.message.toStdString();
    EXPECT_TRUE(plain.notice().isEmpty());
}

// Restores an archive whose data file unpacks to far more than it declares. The restore runs in a
// child process with a file size limit, so writing out the excess would end the child instead of
// filling the disk.
TEST(ExchangeDamaged, AnEntryInflatingPastItsDeclaredSizeIsRefusedBeforeItFillsTheDisk)
{
    Folder made;
    made.addRows("rider", 3);
    const ArchiveResult good = writeBackup(made.db, ArchiveKind::Full, kNov9);
    ASSERT_TRUE(good.ok()) << good.outcome.message.toStdString();
    const qint64 declared = good.manifest.bytes;
    QTemporaryDir crafted;
    const QString bomb = crafted.filePath("DT110912.ZIP");
    extest::craftArchive(good.path, bomb, "bomb:209715200");  // 200 MB past the real data file

    Folder live;
    live.addRows("rider", 7);
    const QByteArray before = extest::sha256Of(live.db.path());
    const QString folder = live.path();
    // An SQLite connection must not be carried across a fork, so the parent's is closed first.
    live.db.close();

    // The restore runs in a child whose files cannot grow much past the declared size.
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(out[0]);
        // Leaves 65536 bytes above the declared size, while the excess is 200 MB. A write past the
        // limit raises SIGXFSZ, which by default ends the process.
        const rlim_t cap = static_cast<rlim_t>(declared + 64 * 1024);
        const rlimit lim{cap, cap};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        // Outlives the inner block, whose end destroys the database and the table use; the _exit
        // below runs no destructors.
        QByteArray said;
        {
            data::Database db;
            if (const data::Outcome opened = db.open(folder); !opened.ok()) {
                said = "cannot open: " + opened.message.toUtf8();
            } else {
                data::TableUse use(folder);
                const RestoreResult r = restoreArchive(db, use, bomb, kNov9);
                said = r.ok() ? QByteArray("restored") : r.outcome.message.toUtf8();
            }
        }
        const ssize_t ignored = ::write(out[1], said.constData(), static_cast<size_t>(said.size()));
        (void)ignored;
        ::_exit(0);
    }
    ::close(out[1]);
    QByteArray said;
    char buf[4096];
    // The parent has closed its own write end, so read returns 0 once the child is gone and the
    // loop ends.
    ssize_t got;
    while ((got = ::read(out[0], buf, sizeof buf)) > 0) said.append(buf, got);
    ::close(out[0]);
    int status = 0;
    // Waiting comes after reading, since a child blocked on a full pipe would not exit.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? ::strsignal(WTERMSIG(status)) : "?");
    const QString error = QString::fromUtf8(said);
    EXPECT_TRUE(error.contains("holds more than its archive declares") || error.contains("checksum"))
        << error.toStdString();
    // Also rules out "restored" and "cannot open: ", the other texts the child can send.
    EXPECT_TRUE(error.startsWith("The file ")) << error.toStdString();
    EXPECT_TRUE(restoreLeftovers(folder).isEmpty()) << restoreLeftovers(folder).join(", ").toStdString();
    EXPECT_TRUE(QDir(QDir(folder).filePath("zips")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(extest::sha256Of(QDir(folder).filePath("qv.db")), before);
}
