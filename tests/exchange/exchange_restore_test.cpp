/*
 * Checks restoring archives and importing the score file of a single rodeo. Most tests build two
 * folders, one that makes the file and one that receives it, and compare the receiver before and
 * after. A restore replaces the tables the archive carries, saves the live data in a PRE archive
 * first and moves counters forward only. A refused file or a held table must leave the receiving
 * folder as it was, with no table still held by the TableUse.
 */
#include <QDirIterator>
#include <QFileInfo>
#include <QSqlQuery>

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

// A fixed time makes the names of the archives predictable.
const QDateTime kNov9(QDate(2012, 11, 9), QTime(10, 30, 0));

// Every file under a folder, with its checksum, but the archives folder.
QMap<QString, QByteArray> filesOf(const QString& folder)
{
    QMap<QString, QByteArray> r;
    // Hidden files are included so that leftovers whose names begin with a dot also show up in a
    // comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        // Archives are checked separately, and lock files may come and go with any use of the
        // tables, so neither belongs in the comparison.
        if (p.contains("/zips/") || p.contains("/.locks/")) continue;
        r.insert(p, extest::sha256Of(p));
    }
    return r;
}

}  // namespace

TEST(ExchangeRestore, MasterArchiveReplacesItsTablesAndKeepsTheRest)
{
    // The office that made the archive.
    Folder state;
    state.addRows("rider", 100);
    // The index starts at 0, which gives rodeos 1 to 3.
    state.addRows("rodeo", 3, [](int i) { return QVariantMap{{"rodnum", i + 1}}; });
    // The counters are set on both sides of the live ones: scnum is behind (850 against 900),
    // ridnum ahead (5000 against 10), and the check number behind (200 against 300).
    state.setCounter("scnum", 850);
    state.setCounter("ridnum", 5000);
    ASSERT_TRUE(state.db.exec("UPDATE chkcount SET chkcnt=200"));
    const ArchiveResult ns = writeBackup(state.db, ArchiveKind::MasterData, kNov9);
    ASSERT_TRUE(ns.ok()) << ns.outcome.message.toStdString();

    // The rodeo secretary's installation.
    Folder live;
    // Scores, sale items and the other tables filled here besides rider are not part of a master
    // archive, so their row counts must survive the restore.
    live.addScores(1, 50, 1);
    live.addRows("rider", 120);
    live.addRows("saleitems", 5);
    live.addRows("ritemlist", 4);
    const bool leaders = data::findTable(tbl::aaleaders) != nullptr;
    if (leaders) live.addRows("aaleaders", 7);
    live.setCounter("scnum", 900);
    live.setCounter("ridnum", 10);
    ASSERT_TRUE(live.db.exec("UPDATE chkcount SET chkcnt=300"));
    const QList<data::Record> scoresBefore = live.rows("scores");

    data::TableUse use(live.path());
    // One minute after the backup, 10:31:00, which is where the 103100 in the name of the PRE
    // archive comes from.
    const RestoreResult r = restoreArchive(live.db, use, ns.path, kNov9.addSecs(60));
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(live.count("rider"), 100);
    EXPECT_EQ(live.count("rodeo"), 3);
    EXPECT_EQ(live.count("scores"), 50);
    // An equal count could also come from replaced rows; comparing an entry number shows that the
    // old rows are still there.
    EXPECT_EQ(live.rows("scores").first().integer(fields::scores::scnum),
              scoresBefore.first().integer(fields::scores::scnum));
    EXPECT_EQ(live.count("saleitems"), 5);
    EXPECT_EQ(live.count("ritemlist"), 4);
    if (leaders) {
        EXPECT_EQ(live.count("aaleaders"), 7);
    }
    // Counters never go back, and go forward where the archive is ahead.
    EXPECT_EQ(live.counter("scnum"), 900);
    EXPECT_EQ(live.counter("ridnum"), 5000);
    QSqlQuery checks = live.db.query("SELECT chkcnt FROM chkcount");
    ASSERT_TRUE(checks.next());
    EXPECT_EQ(checks.value(0).toLongLong(), 300);
    EXPECT_EQ(live.count("sysinfo"), 1);
    // The live data was archived before it was replaced.
    ASSERT_FALSE(r.preRestorePath.isEmpty());
    EXPECT_EQ(QFileInfo(r.preRestorePath).fileName(), "PRE110912103100.ZIP");
    // 120 is the number of riders before the restore, so the PRE archive was written before the
    // tables were replaced.
    EXPECT_EQ(extest::readArchive(r.preRestorePath).value("tables").toObject().value("rider").toInt(), 120);
    EXPECT_TRUE(use.held().isEmpty());
}

TEST(ExchangeRestore, AFullArchiveRestoresFromAPathWithBlanksAndQuotes)
{
    Folder made;
    made.addScores(3, 4, 1);
    made.addRows("rider", 2);
    QTemporaryDir outside;
    const QString odd = outside.filePath("a b \"c\"");
    ASSERT_TRUE(QDir().mkpath(odd));
    // Written with writeArchive because writeBackup takes no path, and this test is about the
    // path.
    const ArchiveResult dt = writeArchive(made.db, odd + "/DT020311.ZIP", kFullKind, tablesNeverArchived(), kNov9);
    ASSERT_TRUE(dt.ok()) << dt.outcome.message.toStdString();

    Folder live;
    // Rodeo 7 doesn't occur in the archive. A full restore must remove its nine entries, not add
    // the four archived ones to them.
    live.addScores(7, 9, 100);
    data::TableUse use(live.path());
    const RestoreResult r = restoreArchive(live.db, use, dt.path, kNov9);
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(live.count("scores"), 4);
    EXPECT_EQ(live.count("scores", "rodnum=7"), 0);
    EXPECT_EQ(live.count("rider"), 2);
    // Nothing unpacked is left lying in the data folder.
    EXPECT_EQ(QDir(live.path()).entryList({".restore-*"}, QDir::AllEntries | QDir::Hidden).size(), 0);
}

// Each mode spoils a copy of one good archive in a single way, and says is a part of the message
// that must come back. The reason for the refusal is checked as well as the refusal itself.
TEST(ExchangeRestore, ArchivesThatAreNotOursChangeNothing)
{
    Folder made;
    made.addRows("rider", 3);
    const ArchiveResult good = writeBackup(made.db, ArchiveKind::Full, kNov9);
    ASSERT_TRUE(good.ok());

    struct Case {
        const char* mode;
        const char* says;
    };
    const Case cases[] = {
        {"dotdot", "not ours"},        {"absolute", "not ours"},         {"extra", "not ours"},
        {"nomanifest", "no manifest"}, {"foreignid", "not a RodeoDesk"}, {"truncate", "not a readable archive"},
        {"checksum", "checksum"},      {"newer", "newer version"},
    };
    QTemporaryDir crafted;
    Folder live;
    live.addRows("rider", 7);
    data::TableUse use(live.path());
    // A member whose name climbs out of the data folder would end up here, beyond what filesOf
    // looks at.
    const QString parent = QFileInfo(live.path()).absolutePath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const QString bad = crafted.filePath(QString::fromLatin1(c.mode) + ".ZIP");
        extest::craftArchive(good.path, bad, c.mode);
        // Taken anew for each case, after the archive is crafted. Comparing the maps shows added,
        // missing and altered files alike.
        const QMap<QString, QByteArray> before = filesOf(live.path());
        const RestoreResult r = restoreArchive(live.db, use, bad, kNov9);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.outcome.message.contains(QString::fromLatin1(c.says))) << r.outcome.message.toStdString();
        EXPECT_EQ(filesOf(live.path()), before);
        EXPECT_FALSE(QFileInfo::exists(QDir(parent).filePath("qv.db")));
        EXPECT_TRUE(QDir(live.zips()).entryList(QDir::Files).isEmpty());  // no PRE archive either
    }
    EXPECT_FALSE(QFileInfo::exists("/tmp/evil"));
    EXPECT_EQ(live.count("rider"), 7);

    // A data file that inflates past the bound is refused while it is read.
    const QByteArray before = extest::sha256Of(live.db.path());
    // The good archive again, so the bound of 4096 bytes is the sole reason to refuse it.
    const RestoreResult big = restoreArchive(live.db, use, good.path, kNov9, 4096);
    EXPECT_FALSE(big.ok());
    EXPECT_TRUE(big.outcome.message.contains("larger")) << big.outcome.message.toStdString();
    EXPECT_EQ(extest::sha256Of(live.db.path()), before);
    EXPECT_TRUE(use.held().isEmpty());
}

// The refusal has to come before the PRE archive is written: the folder for archives stays empty
// and the seven riders remain.
TEST(ExchangeRestore, ATableHeldAtAnotherStationStopsTheRestore)
{
    Folder made;
    made.addRows("rider", 3);
    const ArchiveResult good = writeBackup(made.db, ArchiveKind::Full, kNov9);
    ASSERT_TRUE(good.ok());
    Folder live;
    live.addRows("rider", 7);
    extest::OtherStation other;
    other.hold(live.path(), "rider");
    data::TableUse use(live.path());
    const RestoreResult r = restoreArchive(live.db, use, good.path, kNov9);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.inUse);
    EXPECT_EQ(r.outcome.message, data::dataInUseMessage());
    EXPECT_EQ(live.count("rider"), 7);
    EXPECT_TRUE(QDir(live.zips()).entryList(QDir::Files).isEmpty());
}

// A stored password can be opened only in the folder that wrote it. Restoring elsewhere therefore
// keeps the receiver's own password, while the other data is still restored.
TEST(ExchangeRestore, AnFtpPasswordThisFolderCannotOpenKeepsTheLiveOne)
{
    Folder made;
    ASSERT_TRUE(data::Settings(made.db).writeFtpPassword("theirs"));
    const ArchiveResult dt = writeBackup(made.db, ArchiveKind::Full, kNov9);
    ASSERT_TRUE(dt.ok());
    Folder live;
    ASSERT_TRUE(data::Settings(live.db).writeFtpPassword("ours"));
    data::TableUse use(live.path());
    ASSERT_TRUE(restoreArchive(live.db, use, dt.path, kNov9).ok());
    EXPECT_EQ(data::Settings(live.db).readFtpPassword(), "ours");

    // Restored where it was made, the archived password comes back.
    ASSERT_TRUE(data::Settings(made.db).writeFtpPassword("changed"));
    data::TableUse madeUse(made.path());
    ASSERT_TRUE(restoreArchive(made.db, madeUse, dt.path, kNov9).ok());
    EXPECT_EQ(data::Settings(made.db).readFtpPassword(), "theirs");
}

TEST(ExchangeImport, ARodeoFileReplacesThatRodeosEntriesOnly)
{
    Folder secretary;
    // Thirty entries numbered 9001 to 9030, clear of all the numbers used in the live folder.
    secretary.addScores(12, 30, 9001);
    data::TableUse secUse(secretary.path());
    const RodeoScoresFile file = writeRodeoScores(secretary.db, secUse, 12);
    ASSERT_TRUE(file.ok()) << file.outcome.message.toStdString();

    Folder live;
    // Rodeo 12 holds 1 to 25 and rodeo 7 holds 50 to 89. Only the first group may be exchanged.
    live.addScores(12, 25, 1);
    live.addScores(7, 40, 50);
    live.addRows("feescore", 6, [](int i) { return QVariantMap{{"rodnum", 12}, {"scnum", i + 1}}; });
    live.setCounter("scnum", 124);
    live.setCounter("cnum", 124);
    data::TableUse use(live.path());
    // Importing the same file again must give the same result: 30 entries and not 60, with the
    // counters still at 9030.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const RodeoScoresImport r = importRodeoScores(live.db, use, file.path);
        ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
        EXPECT_EQ(r.rodnum, 12);
        EXPECT_EQ(live.count("scores", "rodnum=12"), 30);
        EXPECT_EQ(live.count("scores", "rodnum=12 AND scnum BETWEEN 9001 AND 9030"), 30);
        EXPECT_EQ(live.count("scores", "rodnum=7"), 40);
        // The fee rows belong to rodeo 12 too, but the import deals with scores and leaves them.
        EXPECT_EQ(live.count("feescore"), 6);
        // Both counters rise from 124 to the highest imported number, so that new entries don't
        // reuse one.
        EXPECT_EQ(live.counter("scnum"), 9030);
        EXPECT_EQ(live.counter("cnum"), 9030);
    }
    EXPECT_TRUE(use.held().isEmpty());
}

TEST(ExchangeImport, MixedOrClashingFilesAreRefusedWhole)
{
    Folder secretary;
    secretary.addScores(12, 2, 9001);
    secretary.addScores(13, 1, 9100);
    const QString mixed = secretary.zips("MIXED.ROD");
    QList<data::OwnTableRow> rows;
    for (const auto& rec : secretary.rows("scores")) rows.append({rec, {}});
    // Written directly, since writeRodeoScores takes a single rodeo and couldn't produce a file
    // with two.
    ASSERT_TRUE(
        data::writeOwnTable(mixed, data::OwnTableLayout::of(tbl::scores), {data::kRodeoScoresKind, 1, ""}, rows, false)
            .ok());

    Folder live;
    live.addScores(12, 3, 1);
    live.addScores(7, 2, 9002);  // rodeo 7 already holds entry 9002
    data::TableUse use(live.path());
    const RodeoScoresImport m = importRodeoScores(live.db, use, mixed);
    EXPECT_FALSE(m.ok());
    EXPECT_TRUE(m.outcome.message.contains("12, 13")) << m.outcome.message.toStdString();

    const QString clashing = secretary.zips("RODEO12.ROD");
    // Drops the entry of rodeo 13, which leaves rodeo 12 with 9001 and 9002. The file is no longer
    // mixed, but 9002 belongs to rodeo 7 in the live folder.
    rows.removeLast();
    ASSERT_TRUE(data::writeOwnTable(clashing, data::OwnTableLayout::of(tbl::scores), {data::kRodeoScoresKind, 1, ""},
                                    rows, false)
                    .ok());
    const RodeoScoresImport c = importRodeoScores(live.db, use, clashing);
    EXPECT_FALSE(c.ok());
    EXPECT_TRUE(c.outcome.message.contains("9002")) << c.outcome.message.toStdString();
    EXPECT_EQ(live.count("scores", "rodnum=12"), 3);

    // A file that is not a rodeo data file, and scores held elsewhere.
    const RodeoScoresImport notOurs = importRodeoScores(live.db, use, live.db.path());
    EXPECT_FALSE(notOurs.ok());
    extest::OtherStation other;
    other.hold(live.path(), "scores");
    // Entry 9001 alone clashes with nothing, so the held table is the one reason left for a
    // refusal.
    QList<data::OwnTableRow> one{rows.first()};
    ASSERT_TRUE(data::writeOwnTable(clashing, data::OwnTableLayout::of(tbl::scores), {data::kRodeoScoresKind, 1, ""},
                                    one, false)
                    .ok());
    const RodeoScoresImport held = importRodeoScores(live.db, use, clashing);
    EXPECT_TRUE(held.inUse);
    // Three entries of rodeo 12 and two of rodeo 7, unchanged after four refused imports.
    EXPECT_EQ(live.count("scores"), 5);
    EXPECT_TRUE(use.held().isEmpty());
}
