/*
 * Checks splitting a rodeo's entries by the state of their riders. scanStates fills the work
 * tables with the states found and a folder for each; the tests then put their own folders into
 * statedir, and copyStates writes the table files there. A scan has to come before the copy, and
 * since it starts the lists again, folders must be set after it.
 */
#include <QFile>

#include "data/names.h"
#include "data/owntable.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "exchange/statesep.h"
#include "exchange_fixture.h"

using namespace exchange;
using extest::Folder;

namespace {

// Entries are numbered 1 to 6 in the order of the list. In rodeo 9, entries 1, 2 and 4 belong to
// TX and 3 to OK; entry 5 names rider 4, who doesn't exist, and so falls under the empty state.
// Entry 6 is the one of rodeo 8.
struct Separation : Folder {
    Separation()
    {
        add("rodeo", {{"rodnum", 8}, {"rname", "EARLY"}});
        add("rodeo", {{"rodnum", 9}, {"rname", "LATE"}});
        add("rodeofee", {{"rodnum", 9}, {"event", "ROPING"}});
        add("rodsess", {{"rodnum", 9}, {"perfname", "SAT"}});
        add("rider", {{"ridnum", 1}, {"ropinst", "TX"}});
        add("rider", {{"ridnum", 2}, {"ropinst", "TX"}});
        add("rider", {{"ridnum", 3}, {"ropinst", "OK"}});
        for (const auto& [rod, who] : QList<QPair<int, int>>{{9, 1}, {9, 1}, {9, 3}, {9, 2}, {9, 4}, {8, 2}})
            add("scores", {{"scnum", ++scnum}, {"rodnum", rod}, {"ridnum", who}, {"event", "ROPING"}});
    }
    void setFolder(const char* state, const QString& folder)
    {
        // Changes a row that a scan has already made; without one, the update would succeed and do
        // nothing.
        ASSERT_TRUE(db.exec("UPDATE statedir SET stdir=? WHERE state=?", {folder, QString::fromLatin1(state)}));
    }
    QList<data::Record> fileRows(const QString& folder, const char* file, const char* table)
    {
        const data::OwnTableContents c =
            data::readOwnTable(QDir(folder).filePath(file), data::OwnTableLayout::of(table), kStateFolderKind);
        EXPECT_TRUE(c.ok()) << c.outcome.message.toStdString();
        QList<data::Record> r;
        for (const auto& row : c.rows) r << row.record;
        return r;
    }
    // Initialised before the constructor body runs, so the first entry gets number 1.
    int scnum = 0;
};

}  // namespace

TEST(ExchangeStateSep, EntriesAreCountedByTheirMembersState)
{
    Separation s;
    data::TableUse use(s.path());
    const StateScan scan = scanStates(s.db, use, 9);
    ASSERT_TRUE(scan.ok()) << scan.outcome.message.toStdString();
    ASSERT_EQ(scan.states.size(), 3);
    EXPECT_EQ(scan.states[0].state, "TX");
    EXPECT_EQ(scan.states[0].entries, 3);
    EXPECT_EQ(scan.states[1].state, "OK");
    EXPECT_EQ(scan.states[1].entries, 1);
    EXPECT_EQ(scan.states[2].state, "");
    EXPECT_EQ(scan.states[2].entries, 1);
    QDir parent(s.path());
    parent.cdUp();
    // Default folders lie beside the data folder and are named VOLQ plus the state, so entries
    // without a state get plain VOLQ.
    EXPECT_EQ(scan.states[0].folder, parent.filePath("VOLQTX"));
    EXPECT_EQ(scan.states[2].folder, parent.filePath("VOLQ"));
    EXPECT_EQ(s.count("sfnound"), 3);
    EXPECT_EQ(s.count("statedir"), 3);
    // All five entries of rodeo 9 and not the one of rodeo 8.
    EXPECT_EQ(s.count("scortemp"), 5);
    EXPECT_EQ(s.count("scortemp", "st='TX'"), 3);
    // A state text that would change the path gets no default folder.
    EXPECT_EQ(defaultStateFolder(s.path(), "../"), "");
    // A second scan starts the lists again.
    ASSERT_TRUE(scanStates(s.db, use, 9).ok());
    EXPECT_EQ(s.count("sfnound"), 3);
    EXPECT_TRUE(use.held().isEmpty());
}

TEST(ExchangeStateSep, EachStateFolderGetsItsMembersAndEntries)
{
    Separation s;
    data::TableUse use(s.path());
    QTemporaryDir tx;
    // Rodeo 8 is copied first so that the files in the TX folder already hold an entry which the
    // later copy of rodeo 9 must keep.
    ASSERT_TRUE(scanStates(s.db, use, 8).ok());
    s.setFolder("TX", tx.path());
    ASSERT_TRUE(copyStates(s.db, use, 8).ok());

    ASSERT_TRUE(scanStates(s.db, use, 9).ok());
    s.setFolder("TX", tx.path());
    s.setFolder("OK", "");  // the folder dialog was cancelled: passed over
    // The second round shows that copying again replaces the rodeo's rows in the files and doesn't
    // double them.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        s.setFolder("", "");
        const StateCopy c = copyStates(s.db, use, 9);
        ASSERT_TRUE(c.ok()) << c.outcome.message.toStdString();
        EXPECT_EQ(c.copied, QStringList{"TX"});
        // Rodeo 8 from the earlier copy and rodeo 9 from this one.
        EXPECT_EQ(s.fileRows(tx.path(), "RODEO.tbl", "rodeo").size(), 2);
        EXPECT_EQ(s.fileRows(tx.path(), "RODEOFEE.tbl", "rodeofee").size(), 1);
        EXPECT_EQ(s.fileRows(tx.path(), "RODSESS.tbl", "rodsess").size(), 1);
        QList<qint64> members;
        for (const auto& m : s.fileRows(tx.path(), "RIDER.tbl", "rider")) members << m.integer(fields::rider::ridnum);
        EXPECT_EQ(members, (QList<qint64>{1, 2}));
        QList<qint64> entries;
        for (const auto& e : s.fileRows(tx.path(), "SCORES.tbl", "scores")) entries << e.integer(fields::scores::scnum);
        EXPECT_EQ(entries, (QList<qint64>{6, 1, 2, 4}));  // rodeo 8's entry kept, rodeo 9's TX entries once
    }

    // The data folder itself is never written into; the states before it stay copied.
    s.setFolder("", s.path());
    const QByteArray before = extest::sha256Of(s.db.path());
    const StateCopy refused = copyStates(s.db, use, 9);
    EXPECT_FALSE(refused.ok());
    // TX is handled before the empty state, so its copy is complete when the refusal comes.
    EXPECT_EQ(refused.copied, QStringList{"TX"});
    EXPECT_TRUE(refused.outcome.message.contains("data folder")) << refused.outcome.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(s.path()).filePath("RIDER.tbl")));
    EXPECT_EQ(extest::sha256Of(s.db.path()), before);
    EXPECT_TRUE(use.held().isEmpty());
}

TEST(ExchangeStateSep, AMissingFolderOrAFileNotOursStops)
{
    Separation s;
    data::TableUse use(s.path());
    ASSERT_TRUE(scanStates(s.db, use, 9).ok());
    QTemporaryDir tx;
    // An empty folder means passed over, which leaves TX as the only state that can cause a
    // failure.
    s.setFolder("OK", "");
    s.setFolder("", "");
    s.setFolder("TX", tx.filePath("missing"));
    const StateCopy missing = copyStates(s.db, use, 9);
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.outcome.message.contains("does not exist"));

    s.setFolder("TX", tx.path());
    // Takes the name of a file the copy would write. The copy must stop, leave these bytes alone
    // and not go on to the scores.
    QFile stranger(tx.filePath("RIDER.tbl"));
    ASSERT_TRUE(stranger.open(QIODevice::WriteOnly));
    stranger.write("not a table file");
    stranger.close();
    const StateCopy notOurs = copyStates(s.db, use, 9);
    EXPECT_FALSE(notOurs.ok());
    EXPECT_FALSE(QFileInfo::exists(tx.filePath("SCORES.tbl")));
    stranger.open(QIODevice::ReadOnly);
    EXPECT_EQ(stranger.readAll(), QByteArray("not a table file"));
}
