/*
 * Exercises the export that writes a season's members without a sent date to a file named after
 * association and day, then stamps that day on their rows. Apart from the file name test, each
 * test works on an Office, a temporary data folder with three member rows, and calls run() on it.
 * It then compares the returned result, the file and the rows left in the table. The failure tests
 * block the name, the file, the commit or the tables in turn, and expect file and stamps to
 * succeed or fail together.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QSqlQuery>

#include "data/names.h"
#include "data/owntable.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "settings/newmembers.h"
#include "support/tempfolder.h"

using namespace settings;

namespace {

// One fixed day feeds both the file name (0315) and the stamp (2011-03-15), so no expectation
// depends on the clock.
const QDate kToday(2011, 3, 15);
constexpr int kSeason = 2011;

// State XY, association 3; A (season 2011, not yet sent, not a member), B
// (season 2010), C (season 2011, sent 03/01/2011).
struct Office : testsupport::DataFolder {
    Office()
    {
        // The association settings supply the front of the file name: XY and 3 become XY03.
        data::Settings s(db);
        EXPECT_TRUE(s.writeField("rstate", "XY"));
        EXPECT_TRUE(s.writeField("regnum", 3));
        // A is the one row that meets both conditions. B has no sent date but the wrong season,
        // and C has the right season but was already sent.
        add(1, "A", 2011, QDate(), false);
        add(2, "B", 2010, QDate(), true);
        add(3, "C", 2011, QDate(2011, 3, 1), true);
    }
    // The number also ends the social security number and serves as the day of birth, so keep it
    // between 1 and 9: 4 gives 555-12-0004 and June 4, 1994.
    void add(int ridnum, const QString& name, int memyear, const QDate& sent, bool memberFlag)
    {
        data::Record r = rider.blank();
        r.setInteger(fields::rider::ridnum, ridnum);
        r.setText(fields::rider::lname, name);
        r.setText(fields::rider::fullname, name + ", KID");
        r.setInteger(fields::rider::memyear, memyear);
        r.setDate(fields::rider::stateinfo, sent);
        r.setLogical(fields::rider::member, memberFlag);
        r.setText(fields::rider::ssn, "555-12-000" + QString::number(ridnum));
        r.setDate(fields::rider::bday, QDate(1994, 6, ridnum));
        EXPECT_TRUE(rider.insert(r));
    }
    // Looks the row up again on each call, so a record kept from an earlier call serves as the
    // state before the run.
    data::Record byNum(int ridnum) { return testsupport::foundRow(rider.first("ridnum=?", {ridnum}), "rider"); }
    QString file(const QString& name) const { return QDir(path()).filePath(name); }
    // Hidden files are included so that a leftover temporary file with a dot name would show.
    // Folders are left out, so .locks does not appear here.
    QStringList folderFiles() const { return QDir(path()).entryList(QDir::Files | QDir::Hidden); }
    NewMembersResult run() { return exportNewMembers(db, use, kSeason, kToday); }
    // Passes the export's own layout and kind, so a file written with other columns or another
    // kind comes back as a failed outcome.
    data::OwnTableContents readBack(const QString& name) const
    {
        return data::readOwnTable(file(name), newMembersLayout(), data::kNewMembersKind);
    }

    // Both members are built from the base class, which is constructed first, and both exist
    // before the constructor body calls add().
    data::Table rider{db, tbl::rider};
    data::TableUse use{path()};
};

}  // namespace

TEST(NewMembers, ExportsTheSeasonsUnsentMembersAndStampsThem)
{
    Office f;
    // Copies from before the run: B and C must match them afterwards, while A's copy is compared
    // with the row in the file.
    const data::Record b = f.byNum(2), c = f.byNum(3);
    const data::Record aBefore = f.byNum(1);

    const NewMembersResult r = f.run();
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(r.fileName, "XY03-0315.NEW");
    EXPECT_EQ(r.path, f.file("XY03-0315.NEW"));
    EXPECT_EQ(r.exported, 1);
    EXPECT_EQ(r.outcome.message, "PROCESS COMPLETE...File XY03-0315.NEW has been generated!");
    EXPECT_EQ(r.outcome.seconds, 5);
    EXPECT_TRUE(r.outcome.bell);

    const data::OwnTableContents file = f.readBack("XY03-0315.NEW");
    ASSERT_TRUE(file.ok()) << file.outcome.message.toStdString();
    ASSERT_EQ(file.rows.size(), 1);
    // The file holds the member as it was before the stamp, every field of it.
    EXPECT_TRUE(file.rows[0].record == aBefore);
    EXPECT_EQ(file.rows[0].extra, QVariantList{"XY03"});
    EXPECT_EQ(file.meta.association, "XY03");

    EXPECT_EQ(f.byNum(1).text(fields::rider::stateinfo), "2011-03-15");
    EXPECT_TRUE(f.byNum(2) == b);
    EXPECT_TRUE(f.byNum(3) == c);

    // Birth dates and social security numbers: readable by the owner only.
    struct stat st {};
    // encodeName gives the 8-bit path that stat needs, and the 0777 mask below drops the file type
    // bits.
    ASSERT_EQ(::stat(QFile::encodeName(r.path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The exact list also proves that no temporary or backup file stays behind. QDir sorts by name
    // without regard to case, so qv.db comes first.
    EXPECT_EQ(f.folderFiles(), QStringList{"qv.db"} << "XY03-0315.NEW");

    // The same day again: the file is replaced by one with no rows, nothing is stamped.
    const data::Record aStamped = f.byNum(1);
    const NewMembersResult again = f.run();
    ASSERT_TRUE(again.outcome.ok()) << again.outcome.message.toStdString();
    // The first run stamped A, so no row qualifies now. That still counts as success and still
    // writes a valid file.
    EXPECT_EQ(again.exported, 0);
    EXPECT_EQ(again.outcome.message, r.outcome.message);
    const data::OwnTableContents empty = f.readBack("XY03-0315.NEW");
    ASSERT_TRUE(empty.ok()) << empty.outcome.message.toStdString();
    EXPECT_TRUE(empty.rows.isEmpty());
    EXPECT_TRUE(f.byNum(1) == aStamped);
    EXPECT_TRUE(f.byNum(2) == b);
    EXPECT_TRUE(f.byNum(3) == c);
}

TEST(NewMembers, FileColumnsAreEveryMemberFieldThenRegion)
{
    Office f;
    ASSERT_TRUE(f.run().outcome.ok());
    // A named connection leaves Qt's default connection alone, and the read-only option keeps this
    // look from changing the file.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "peek");
    {
        db.setDatabaseName(f.file("XY03-0315.NEW"));
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // cid is the column's position in the table, so this order is the order the columns were
        // created in.
        ASSERT_TRUE(q.exec("SELECT name FROM pragma_table_info('rider') ORDER BY cid"));
        QStringList cols;
        while (q.next()) cols << q.value(0).toString();
        EXPECT_EQ(cols, data::findTable(tbl::rider)->fieldNames() << "regionn");
    }
    // The query has ended with its block. This handle must let go of the connection too, or
    // removeDatabase warns that it is still in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("peek");
}

TEST(NewMembers, FileName)
{
    struct Case {
        const char* rstate;
        int regnum;
        QDate today;
        const char* name;
    };
    // The number is padded to two digits (3 gives 03, 12 stays 12), and the blank in " Q" is
    // dropped, so that case starts with Q00.
    for (const Case& c : {Case{"XY", 3, kToday, "XY03-0315.NEW"}, Case{"XY", 12, kToday, "XY12-0315.NEW"},
                          Case{" Q", 0, QDate(2011, 1, 5), "Q00-0105.NEW"}, Case{"T7", 7, kToday, "T707-0315.NEW"}}) {
        data::Record s(data::findTable(tbl::sysinfo));
        s.setText(fields::sysinfo::rstate, c.rstate);
        s.setInteger(fields::sysinfo::regnum, c.regnum);
        const data::Result<QString> n = newMembersFileName(s, c.today);
        EXPECT_TRUE(n.ok()) << n.outcome.message.toStdString();
        EXPECT_EQ(n.value, c.name);
    }
}

TEST(NewMembers, AStateCodeThatIsNoNameRefusesAndWritesNothing)
{
    // Path separators, the two dot names and an empty code: none of these may become part of a
    // file name.
    for (const char* rstate : {"X/", "..", "", ".", "X\\"}) {
        SCOPED_TRACE(rstate);
        Office f;
        // Sets the code by SQL, without going through Settings::writeField.
        ASSERT_TRUE(f.db.exec("UPDATE sysinfo SET rstate=?", {QString(rstate)}));
        const NewMembersResult r = f.run();
        EXPECT_FALSE(r.outcome.ok());
        EXPECT_FALSE(r.outcome.message.isEmpty());
        EXPECT_FALSE(r.outcome.ok());
        EXPECT_EQ(f.byNum(1).text(fields::rider::stateinfo), "");
        EXPECT_EQ(f.folderFiles(), QStringList{"qv.db"});
        // Checks folders as well, since a code with a separator could point into a subfolder. The
        // lock folder is the only one expected.
        EXPECT_TRUE(QDir(f.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden) ==
                    QStringList{".locks"});
    }
}

TEST(NewMembers, StoredOrderAndOnlyTheSeason)
{
    Office f;
    f.add(4, "D", 2011, QDate(), true);
    f.add(5, "E", 2012, QDate(), true);
    ASSERT_TRUE(f.rider.remove(f.byNum(1).id()));  // deleted: neither exported nor stamped
    f.add(6, "F", 2011, QDate(), false);
    const NewMembersResult r = f.run();
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.message.toStdString();
    const data::OwnTableContents file = f.readBack(r.fileName);
    ASSERT_EQ(file.rows.size(), 2);
    // D (4) and F (6) are left: A was removed, B and C do not qualify, and E belongs to 2012.
    EXPECT_EQ(file.rows[0].record.integer(fields::rider::ridnum), 4);
    EXPECT_EQ(file.rows[1].record.integer(fields::rider::ridnum), 6);
    EXPECT_EQ(f.byNum(4).text(fields::rider::stateinfo), "2011-03-15");
    EXPECT_EQ(f.byNum(6).text(fields::rider::stateinfo), "2011-03-15");
    EXPECT_EQ(f.byNum(5).text(fields::rider::stateinfo), "");
}

TEST(NewMembers, AFileThatCannotBeWrittenStampsNothing)
{
    Office f;
    // A folder that already has the target name cannot be replaced by a file, which forces the
    // write to fail.
    ASSERT_TRUE(QDir(f.path()).mkdir("XY03-0315.NEW"));
    const NewMembersResult r = f.run();
    EXPECT_FALSE(r.outcome.ok());
    EXPECT_TRUE(r.outcome.message.contains("XY03-0315.NEW")) << r.outcome.message.toStdString();
    EXPECT_FALSE(r.outcome.ok());
    EXPECT_EQ(f.byNum(1).text(fields::rider::stateinfo), "");
    EXPECT_EQ(f.folderFiles(), QStringList{"qv.db"});
}

TEST(NewMembers, StampsThatCannotBeStoredTakeTheFileBack)
{
    Office f;
    ASSERT_TRUE(f.run().outcome.ok());  // A is in this morning's file
    f.add(4, "D", 2011, QDate(), true);
    // The bytes of the first file, to be compared after the failed second run.
    const QByteArray morning = [&] {
        QFile m(f.file("XY03-0315.NEW"));
        m.open(QIODevice::ReadOnly);
        return m.readAll();
    }();

    // Another station reads the data and keeps reading while the stamps are committed.
    data::Database other;
    ASSERT_TRUE(other.open(f.path()));
    // A plain BEGIN takes no lock in SQLite. The read starts when the SELECT steps to its first
    // row, and the open transaction then holds it until the ROLLBACK.
    ASSERT_TRUE(other.exec("BEGIN"));
    QSqlQuery hold = other.query("SELECT count(*) FROM rider");
    ASSERT_TRUE(hold.next());

    const NewMembersResult r = f.run();
    EXPECT_FALSE(r.outcome.ok());
    EXPECT_TRUE(r.outcome.isRefused());
    EXPECT_EQ(r.outcome.message, data::dataInUseMessage());
    // Ends the open SELECT first, so no statement is pending when the transaction is rolled back.
    hold.finish();
    ASSERT_TRUE(other.exec("ROLLBACK"));

    EXPECT_EQ(f.byNum(4).text(fields::rider::stateinfo), "");
    QFile m(f.file("XY03-0315.NEW"));
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    // Equal bytes show that the earlier file is back, not a new one with similar rows.
    EXPECT_EQ(m.readAll(), morning);
    EXPECT_EQ(f.folderFiles(), QStringList{"qv.db"} << "XY03-0315.NEW");

    // Once the other station has finished, the export goes through.
    const NewMembersResult later = f.run();
    ASSERT_TRUE(later.outcome.ok()) << later.outcome.message.toStdString();
    // Only D is counted, because A has carried its stamp since the first run.
    EXPECT_EQ(later.exported, 1);
    EXPECT_EQ(f.byNum(4).text(fields::rider::stateinfo), "2011-03-15");
}

TEST(NewMembers, MemberTableHeldElsewhereStopsBeforeAnything)
{
    // The export needs both tables, so a hold on either one has to stop it.
    for (const char* table : {"rider", "sysinfo"}) {
        SCOPED_TRACE(table);
        Office f;
        // A second TableUse on the same folder plays the other station.
        data::TableUse otherStation(f.path());
        ASSERT_TRUE(otherStation.useExclusive(table));
        const NewMembersResult r = f.run();
        EXPECT_FALSE(r.outcome.ok());
        EXPECT_TRUE(r.outcome.isRefused());
        EXPECT_EQ(r.outcome.message, data::dataInUseMessage());
        EXPECT_EQ(f.byNum(1).text(fields::rider::stateinfo), "");
        EXPECT_EQ(f.folderFiles(), QStringList{"qv.db"});
        // A refused run must also give back whatever it took before it met the held table, or the
        // retry below would start with tables still held.
        EXPECT_TRUE(f.use.held().isEmpty());
        otherStation.closeAll();
        EXPECT_TRUE(f.run().outcome.ok());
        EXPECT_TRUE(f.use.held().isEmpty());
    }
}
