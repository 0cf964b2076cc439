/*
 * Checks the single-table SQLite files that carry records plus extra columns, from writing through
 * publishing to reading back. The Files fixture supplies an empty folder, a layout and the meta
 * data; good() writes a sound file, and tamper() changes it behind the reader's back. A writer is
 * used in the order create, append, finish, publish, and then either settle, which keeps the new
 * file, or withdraw, which restores the old one. The reader returns rows only when the file's
 * identity, columns and values all fit the layout, and otherwise a message naming the file and the
 * reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>

#include "data/names.h"
#include "data/owntable.h"
#include "support/qtprint.h"

using namespace data;

namespace {

// Runs statements on a file directly, as a program other than ours would.
void tamper(const QString& path, const QStringList& statements)
{
    // Qt keeps connections in one list by name, so a fresh name per call avoids replacing a
    // connection that is still in use.
    const QString conn = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", conn);
        db.setDatabaseName(path);
        // ASSERT leaves the function with a bare return, which is why this helper returns nothing.
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // A statement that fails is reported with its text, and the ones after it still run.
        for (const QString& s : statements) EXPECT_TRUE(q.exec(s)) << s.toStdString();
        q.finish();
        db.close();
    }
    // Comes after the block because the database handle and the query must be destroyed before
    // their connection is removed.
    QSqlDatabase::removeDatabase(conn);
}

// Returns the column names in the order they were created. It opens the file read-only, and uses
// EXPECT because ASSERT cannot be used in a function that returns a value.
QStringList fileColumns(const QString& path, const QString& table)
{
    QStringList cols;
    const QString conn = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", conn);
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QString("SELECT name FROM pragma_table_info('%1') ORDER BY cid").arg(table)));
        while (q.next()) cols << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(conn);
    return cols;
}

// Builds a member whose values are hard to keep intact: a negative amount with decimals, and a
// memo with a line break and trailing blanks.
Record member(int ridnum, const QString& last)
{
    Record r(findTable(tbl::rider));
    r.setInteger(fields::rider::ridnum, ridnum);
    r.setText(fields::rider::lname, last);
    r.setText(fields::rider::fullname, last + ", ANN");
    r.setDate(fields::rider::bday, QDate(1995, 2, 28));
    r.setText(fields::rider::ssn, "123-45-6789");
    r.setLogical(fields::rider::member, true);
    r.setInteger(fields::rider::memyear, 2011);
    r.setFixed(fields::rider::aapts, Fixed(-12345, 2));  // -123.45 stays exact
    r.setText(fields::rider::notes, "line one\nline two  ");
    return r;
}

struct Files : ::testing::Test {
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Lists files, folders and hidden entries alike, so anything the writer or reader leaves
    // behind breaks an exact comparison.
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // A good file of two members.
    QString good(const QString& name = "GOOD.NEW")
    {
        // ALPHA is stored as row 1 and BETA as row 2, with the same ridnum values. The row numbers
        // in the refusal messages below rely on that.
        const data::Outcome o = writeOwnTable(path(name), layout, meta,
                                              {{member(1, "ALPHA"), {"XY03"}}, {member(2, "BETA"), {"XY03"}}}, true);
        EXPECT_TRUE(o.ok()) << o.message.toStdString();
        return path(name);
    }

    // Each test gets its own fixture object and so its own folder, which is deleted with it.
    QTemporaryDir dir;
    // The layout is the rider table's fields followed by one extra text column. Its value travels
    // in the list beside each record.
    OwnTableLayout layout = OwnTableLayout::of("rider", {text("regionn", 4)});
    OwnTableMeta meta{kNewMembersKind, kOwnTableFormatVersion, "XY03"};
};

}  // namespace

TEST_F(Files, RowsComeBackAsWrittenWithColumnsInFieldOrder)
{
    Record a = member(7, "SMITH");
    Record b = member(8, "JONES");
    // An empty date and a false logical must come back as such, and this row is also written
    // without a value for regionn.
    b.setDate(fields::rider::bday, QDate());  // no date
    b.setLogical(fields::rider::member, false);
    const data::Outcome o = writeOwnTable(path("T.NEW"), layout, meta, {{a, {"XY03"}}, {b, {}}}, true);
    ASSERT_TRUE(o.ok()) << o.message.toStdString();

    QStringList expected = findTable(tbl::rider)->fieldNames();
    expected << "regionn";
    EXPECT_EQ(fileColumns(path("T.NEW"), "rider"), expected);

    const OwnTableContents c = readOwnTable(path("T.NEW"), layout, kNewMembersKind);
    ASSERT_TRUE(c.ok()) << c.outcome.message.toStdString();
    EXPECT_EQ(c.meta.kind, kNewMembersKind);
    EXPECT_EQ(c.meta.association, "XY03");
    EXPECT_EQ(c.meta.version, kOwnTableFormatVersion);
    ASSERT_EQ(c.rows.size(), 2);
    EXPECT_TRUE(c.rows[0].record == a);
    EXPECT_TRUE(c.rows[1].record == b);
    // integer() on a decimal field gives the amount without its point, so -123.45 reads as -12345.
    EXPECT_EQ(c.rows[0].record.integer(fields::rider::aapts), -12345);
    EXPECT_EQ(c.rows[0].record.text(fields::rider::notes), "line one\nline two  ");
    EXPECT_EQ(c.rows[1].record.text(fields::rider::bday), "");
    EXPECT_EQ(c.rows[0].extra, QVariantList{"XY03"});
    EXPECT_EQ(c.rows[1].extra, QVariantList{""});  // an extra left out is blank
    EXPECT_EQ(c.rows[0].record.id(), 0);           // the hidden id is not part of a file
}

TEST_F(Files, OwnerOnlyWhenAskedAndNoTemporaryLeft)
{
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(good("PRIVATE.NEW")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Writing no rows at all is allowed and still makes a file.
    ASSERT_TRUE(writeOwnTable(path("OPEN.ROD"), layout, meta, {}, false).ok());
    ASSERT_EQ(::stat(QFile::encodeName(path("OPEN.ROD")).constData(), &st), 0);
    // The process mask can be read only by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // Without the owner-only flag the usual rule applies: a mask of 022 gives 0666 & ~022 = 0644.
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);

    EXPECT_EQ(entries(), (QStringList{"OPEN.ROD", "PRIVATE.NEW"}));
}

TEST_F(Files, NothingAppearsBeforePublishAndWithdrawPutsTheOldFileBack)
{
    const QString target = good("SAME.NEW");
    // Kept as bytes, since withdraw must bring back the same file and not just equal rows.
    const QByteArray before = [&] {
        QFile f(target);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    {
        // The writer lives in its own block so that its destructor has run before the folder is
        // listed.
        OwnTableWriter w(layout, meta);
        ASSERT_TRUE(w.create(target, true));
        ASSERT_TRUE(w.append(member(3, "GAMMA"), {"XY03"}));
        ASSERT_TRUE(w.finish());
        // Unpublished: the old file is untouched; dropping the writer leaves nothing behind.
        EXPECT_EQ(readOwnTable(target, layout, kNewMembersKind).rows.size(), 2);
    }
    EXPECT_EQ(entries(), QStringList{"SAME.NEW"});
    {
        OwnTableWriter w(layout, meta);
        ASSERT_TRUE(w.create(target, true));
        ASSERT_TRUE(w.append(member(3, "GAMMA"), {"XY03"}));
        // && keeps publish from running when finish has failed.
        ASSERT_TRUE(w.finish() && w.publish());
        // After publish the target already holds the new single row, so withdraw has a real
        // replacement to undo.
        EXPECT_EQ(readOwnTable(target, layout, kNewMembersKind).rows.size(), 1);
        w.withdraw();
    }
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(entries(), QStringList{"SAME.NEW"});

    // Published and settled: the new file stands and nothing else is left.
    OwnTableWriter w(layout, meta);
    // No append here: a file finished without rows can be published too.
    ASSERT_TRUE(w.create(target, true) && w.finish() && w.publish());
    // settle makes the new file final. The list below shows that no copy of the old one remains.
    w.settle();
    EXPECT_EQ(readOwnTable(target, layout, kNewMembersKind).rows.size(), 0);
    EXPECT_EQ(entries(), QStringList{"SAME.NEW"});
}

TEST_F(Files, AFolderInTheWayFailsAndLeavesNothing)
{
    // The folder takes the target's name, so the finished file cannot be moved there. It must
    // still be the only entry afterwards.
    ASSERT_TRUE(QDir(dir.path()).mkdir("BUSY.NEW"));
    const data::Outcome busy = writeOwnTable(path("BUSY.NEW"), layout, meta, {{member(1, "A"), {}}}, true);
    EXPECT_FALSE(busy.ok());
    const QString err = busy.message;
    EXPECT_TRUE(err.contains("BUSY.NEW")) << err.toStdString();
    EXPECT_EQ(entries(), QStringList{"BUSY.NEW"});
    // A missing parent folder is an error; the writer does not create it.
    EXPECT_FALSE(writeOwnTable(path("nofolder/X.NEW"), layout, meta, {}, true).ok());
}

TEST_F(Files, ForeignOrDamagedFilesAreRefused)
{
    // spoil receives the path of a fresh good file and damages it. message need only be part of
    // the refusal, so the wording around it may change.
    struct Case {
        const char* what;
        std::function<void(const QString&)> spoil;
        const char* message;  // part of the refusal
    };
    // Rows are counted from 1 in stored order, so a change limited to ridnum=2 is reported as row
    // 2. One without a WHERE hits both rows and is reported for row 1, as with lname.
    const QList<Case> cases = {
        {"wrong application id", [](const QString& p) { tamper(p, {"PRAGMA application_id=12345"}); },
         "not a RodeoDesk table file"},
        {"missing column", [](const QString& p) { tamper(p, {"ALTER TABLE rider DROP COLUMN ssn"}); },
         "column ssn is missing"},
        {"missing extra column", [](const QString& p) { tamper(p, {"ALTER TABLE rider DROP COLUMN regionn"}); },
         "column regionn is missing"},
        {"unknown column", [](const QString& p) { tamper(p, {"ALTER TABLE rider ADD COLUMN extra TEXT"}); },
         "column extra that does not belong"},
        {"column of another kind",
         [](const QString& p) {
             // SQLite cannot change a column's type in place, so the column is dropped and added
             // again. NOT NULL needs a default here because the table already has rows.
             tamper(p,
                    {"ALTER TABLE rider DROP COLUMN age", "ALTER TABLE rider ADD COLUMN age TEXT NOT NULL DEFAULT ''"});
         },
         "column age is of the wrong kind"},
        {"text in a number", [](const QString& p) { tamper(p, {"UPDATE rider SET ridnum='7; DROP' WHERE ridnum=2"}); },
         "row 2 holds a value that does not fit the column ridnum"},
        {"text too long", [](const QString& p) { tamper(p, {"UPDATE rider SET st='TEXAS'"}); }, "fit the column st"},
        {"number over its digits", [](const QString& p) { tamper(p, {"UPDATE rider SET age=100 WHERE ridnum=2"}); },
         "row 2 holds a number with more digits than the column age"},
        {"negative number over its digits", [](const QString& p) { tamper(p, {"UPDATE rider SET aapts=-1000000000"}); },
         "more digits than the column aapts"},
        {"control character in text",
         [](const QString& p) { tamper(p, {"UPDATE rider SET lname='AL' || char(27) || 'PHA'"}); },
         "row 1 holds a control character in the column lname"},
        {"line break in text", [](const QString& p) { tamper(p, {"UPDATE rider SET city='A' || char(10) || 'B'"}); },
         "control character in the column city"},
        {"control character in a memo", [](const QString& p) { tamper(p, {"UPDATE rider SET notes='a' || char(7)"}); },
         "control character in the column notes"},
        {"row over the size bound",
         [](const QString& p) { tamper(p, {"UPDATE rider SET notes=printf('%.*c', 1100000, 'x') WHERE ridnum=2"}); },
         "row 2 is larger"},
        {"file over the size bound",
         [](const QString& p) {
             // Only the length changes, to one byte over the limit; the database at the start
             // stays whole, so size alone must cause the refusal.
             QFile f(p);
             f.open(QIODevice::ReadWrite);
             f.resize(kOwnTableMaxFileBytes + 1);  // sparse
         },
         "larger than any file"},
        {"write-ahead log file", [](const QString& p) { tamper(p, {"PRAGMA journal_mode=WAL"}); },
         "not a RodeoDesk table file"},
        {"no date", [](const QString& p) { tamper(p, {"UPDATE rider SET bday='02/28/1995'"}); }, "fit the column bday"},
        {"logical not 0/1", [](const QString& p) { tamper(p, {"UPDATE rider SET member=2"}); },
         "fit the column member"},
        {"other kind of file", [](const QString& p) { tamper(p, {"UPDATE _meta SET kind='rodeoscores'"}); },
         "another kind"},
        {"newer format", [](const QString& p) { tamper(p, {"UPDATE _meta SET version=99"}); }, "newer version"},
        {"no meta", [](const QString& p) { tamper(p, {"DROP TABLE _meta"}); }, "not a RodeoDesk table file"},
        {"another table inside", [](const QString& p) { tamper(p, {"CREATE TABLE scores (x)"}); }, "table scores"},
        {"no table", [](const QString& p) { tamper(p, {"ALTER TABLE rider RENAME TO riders"}); }, "no table rider"},
        {"garbage",
         [](const QString& p) {
             // Replaces the whole content with one repeated byte, so there is no SQLite header to
             // recognize.
             QFile f(p);
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write(QByteArray(4096, '\x5a'));
         },
         "not a RodeoDesk table file"},
        {"truncated",
         [](const QString& p) {
             // Enough rows for several pages, then the file cut short.
             QStringList many{"BEGIN"};
             // 200 rows with 300 characters each come to about 60,000 bytes. Their numbers run
             // from 100 to 299, clear of the two good rows.
             for (int i = 0; i < 200; ++i)
                 many << QString("INSERT INTO rider (ridnum, notes) VALUES (%1, '%2')")
                             .arg(100 + i)
                             .arg(QString(300, 'n'));
             tamper(p, many << "COMMIT");
             QFile f(p);
             f.open(QIODevice::ReadWrite);
             // The front half keeps the SQLite header, so the file still looks like a database and
             // the damage shows only further in. Hence a different message from the garbage case.
             f.resize(f.size() / 2);
         },
         "cannot be used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString p = good();
        c.spoil(p);
        const OwnTableContents r = readOwnTable(p, layout, kNewMembersKind);
        EXPECT_FALSE(r.ok());
        // A sound first row must not be handed out when a later one is refused: the caller gets
        // all rows or none.
        EXPECT_TRUE(r.rows.isEmpty());
        EXPECT_TRUE(r.outcome.message.contains("GOOD.NEW")) << r.outcome.message.toStdString();
        EXPECT_TRUE(r.outcome.message.contains(c.message)) << r.outcome.message.toStdString();
        // Once the file is removed the folder must be empty. This catches companion files SQLite
        // may create, as in the write-ahead log case.
        QFile::remove(p);
        EXPECT_TRUE(entries().isEmpty()) << entries().join(' ').toStdString();  // nothing left beside it
    }
}

TEST_F(Files, AFileIsReadOnlyAsTheLayoutItWasWrittenFor)
{
    const QString p = good();
    // Carriage return, line feed and tab are accepted in the memo, unlike the char(7) refused
    // above, and a ridnum of seven digits still fits.
    tamper(p,
           {"UPDATE rider SET notes='one' || char(13) || char(10) || char(9) || 'two', ridnum=9999999 WHERE ridnum=1"});
    const OwnTableContents kept = readOwnTable(p, layout, kNewMembersKind);
    ASSERT_TRUE(kept.ok()) << kept.outcome.message.toStdString();
    EXPECT_EQ(kept.rows[0].record.text(fields::rider::notes), "one\r\n\ttwo");
    EXPECT_EQ(kept.rows[0].record.integer(fields::rider::ridnum), 9999999);
    // Without the extra column the file's columns are not the layout's.
    EXPECT_FALSE(readOwnTable(p, OwnTableLayout::of("rider"), kNewMembersKind).ok());
    // The file holds rider, so asking for another table fails, as does a path with no file in the
    // next check.
    EXPECT_FALSE(readOwnTable(p, OwnTableLayout::of("scores"), kNewMembersKind).ok());
    EXPECT_FALSE(readOwnTable(path("none.NEW"), layout, kNewMembersKind).ok());
    // The reader changes nothing: the file reads the same again.
    EXPECT_EQ(readOwnTable(p, layout, kNewMembersKind).rows.size(), 2);
    EXPECT_EQ(entries(), QStringList{"GOOD.NEW"});
}
