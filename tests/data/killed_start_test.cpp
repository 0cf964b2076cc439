// First starts that die before they are done: the next start must open the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "app/startup.h"
#include "data/appstate.h"
#include "data/database.h"

namespace {

// The quint8 casts matter where char is signed: a byte such as 0xd9 would otherwise widen to a
// negative number and set the higher bits. The caller must make sure that four bytes exist from
// `at` on.
quint32 be32(const QByteArray& b, int at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8) |
           quint32(quint8(b[at + 3]));
}

void putBe32(QByteArray& b, int at, quint32 v)
{
    // The shift runs 24, 16, 8, 0, so the highest byte comes first: 1 is stored as 00 00 00 01,
    // the order be32 reads.
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (24 - 8 * i)) & 0xff);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because the ASSERT macros need that; a failure here leaves this helper but does not
// by itself stop the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The first start of the program in `folder`, in this process.
app::StartupResult startHere(const QString& folder)
{
    data::Database db;
    data::AppState state;
    return app::startUp(folder, db, state);
}

// -1 stands for a folder that does not open or a query without an answer, which keeps those apart
// from a table with no rows.
int settingsRows(const QString& folder)
{
    data::Database db;
    if (!db.open(folder)) return -1;
    QSqlQuery q = db.query("SELECT count(*) FROM sysinfo");
    return q.next() ? q.value(0).toInt() : -1;
}

}  // namespace

TEST(KilledFirstStart, EmptyFileBesideTheJournalOfAFirstStartOpensAsNew)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("qv.db"), journal = db + "-journal";
    QProcess p;
    p.start(RD_WORKER, {"start", dir.path(), "first-start-journal"});
    ASSERT_TRUE(p.waitForFinished(60000));
    // A crash exit proves that the worker died on the way; a start that ran to its end would exit
    // normally and test nothing.
    ASSERT_EQ(p.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(QFileInfo(db).size(), 0);
    const QByteArray written = readAll(journal);
    // One 512-byte sector holding just the journal header; the offsets read below are those of
    // SQLite's rollback journal format.
    ASSERT_EQ(written.size(), 512);
    EXPECT_EQ(be32(written, 8), 0u);   // pages recorded
    EXPECT_EQ(be32(written, 16), 0u);  // original size in pages

    const app::StartupResult r = startHere(dir.path());
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(settingsRows(dir.path()), 1);
    EXPECT_FALSE(QFile::exists(journal));

    // Beside any other journal the empty file is still refused, and both stay as they are.
    const QByteArray magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    struct Case {
        const char* name;
        std::function<void(QByteArray&)> change;
    };
    // The control must stay first, because the loop recognises it by its address.
    const QList<Case> cases{
        {"the same journal once synced", [&](QByteArray& j) { j.replace(0, 8, magic); }},  // control: taken over
        {"an original size of one page", [](QByteArray& j) { putBe32(j, 16, 1); }},
        {"one page recorded",
         [&](QByteArray& j) {
             j.replace(0, 8, magic);
             // The accepted control carries the same first eight bytes, so the count of 1 instead
             // of 0 is what must cause the refusal.
             putBe32(j, 8, 1);
         }},
        {"a page record after the header", [](QByteArray& j) { j.append(QByteArray(4096 + 8, '\x11')); }},
        {"padding that is not blank", [](QByteArray& j) { j[300] = 'x'; }},
        {"another file's bytes", [](QByteArray& j) { j.fill('\x5a'); }},
        {"a header cut short", [](QByteArray& j) { j.truncate(20); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir other;
        // Every case changes its own copy, so `written` stays as the worker left it.
        QByteArray j = written;
        c.change(j);
        writeFile(other.filePath("qv.db"), {});
        writeFile(other.filePath("qv.db-journal"), j);
        const app::StartupResult again = startHere(other.path());
        // The list is const, so front() and the loop refer to the same elements and comparing
        // addresses works.
        if (&c == &cases.front()) {
            EXPECT_TRUE(again.ok()) << again.outcome.message.toStdString();
            continue;
        }
        EXPECT_FALSE(again.ok());
        EXPECT_EQ(again.outcome.message, data::Database::notOursMessage(other.filePath("qv.db")));
        EXPECT_EQ(QFileInfo(other.filePath("qv.db")).size(), 0);
        // The refused start must neither roll the journal back nor delete it.
        EXPECT_EQ(readAll(other.filePath("qv.db-journal")), j);
    }
}

TEST(KilledFirstStart, FirstStartsKilledAtRandomAlwaysStartAgain)
{
    const quint32 seed = QRandomGenerator::global()->generate();
    // The seed appears in any failure message, so the same series of delays can be set again.
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator rnd(seed);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        QTemporaryDir dir;
        QProcess p;
        p.start(RD_WORKER, {"start", dir.path()});
        ASSERT_TRUE(p.waitForStarted(20000));
        // Waits 0 to 299 ms, so across the rounds the kill can land at different stages of the
        // start, or after it.
        QThread::msleep(rnd.bounded(300));
        p.kill();
        // The worker must be gone before this process opens the folder. Its exit status is not
        // checked, since it may have finished before the kill.
        ASSERT_TRUE(p.waitForFinished(20000));
        const app::StartupResult r = startHere(dir.path());
        ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
        EXPECT_EQ(settingsRows(dir.path()), 1);
    }
}
