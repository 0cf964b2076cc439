/*
 * Writes backup archives, a rodeo's scores file and floppy copies from a small filled database,
 * then reads the results back from disk. The archive tests compare three things: what the zip
 * holds, what its manifest says and what the live tables still contain. Other tests take away a
 * precondition, such as the zips folder or a free database connection, and check that the call
 * fails without harming earlier files.
 */
#include <QFileInfo>
#include <QJsonArray>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "data/names.h"
#include "data/owntable.h"
#include "data/settings.h"
#include "data/tableuse.h"
#include "exchange/archive.h"
#include "exchange/filecopy.h"
#include "exchange/rodeoscores.h"
#include "exchange_fixture.h"

using namespace exchange;
using extest::Folder;

namespace {

// The date makes the archive names, month, day and year in two digits each: 110912. The time of
// day does not show in them.
const QDateTime kNov9(QDate(2012, 11, 9), QTime(10, 30, 0));

// Puts rows in the tables that archives leave out as well as in those they keep. Rodeo 4 gets
// three entries numbered from 10 and rodeo 5 two from 20, so scores has five rows in all.
void fill(Folder& f)
{
    f.addRows("rider", 3);
    f.addRows("rodeo", 2, [](int i) { return QVariantMap{{"rodnum", 4 + i}, {"rname", QStringLiteral("R")}}; });
    f.addScores(4, 3, 10);
    f.addScores(5, 2, 20);
    f.addRows("feescore", 2);
    f.addRows("ridevent", 2);
    f.addRows("saleitems", 5);
    f.addRows("ritemlist", 4);
}

QStringList tablesIn(const QJsonObject& archive)
{
    return archive.value("tables").toObject().keys();
}

}  // namespace

TEST(ExchangeBackup, FullAndMasterArchivesHoldTheRightTables)
{
    Folder f;
    fill(f);

    const ArchiveResult full = writeBackup(f.db, ArchiveKind::Full, kNov9);
    ASSERT_TRUE(full.ok()) << full.outcome.message.toStdString();
    EXPECT_EQ(QFileInfo(full.path).fileName(), "DT110912.ZIP");
    const QJsonObject dt = extest::readArchive(full.path);
    EXPECT_EQ(dt.value("names").toArray().toVariantList(), (QVariantList{"manifest.json", "qv.db"}));
    EXPECT_TRUE(dt.value("bad").isNull());
    EXPECT_EQ(dt.value("application_id").toInt(), data::Database::kApplicationId);
    // The sum reported for the archive must match the one its own manifest states, which ties the
    // manifest to this data file.
    EXPECT_EQ(dt.value("sha256").toString(), dt.value("manifest").toObject().value("sha256").toString());
    const QStringList dtTables = tablesIn(dt);
    for (const char* gone : {"aaleaders", "ritemlist", "saleitems"}) EXPECT_FALSE(dtTables.contains(gone)) << gone;
    for (const char* kept : {"scores", "feescore", "ridevent", "rider", "rodeo", "sysinfo", "states"})
        EXPECT_TRUE(dtTables.contains(kept)) << kept;
    // Entries of both rodeos are in a full archive: 3 + 2 = 5.
    EXPECT_EQ(dt.value("tables").toObject().value("scores").toInt(), 5);
    // The manifest lists exactly what the data file holds, counted.
    const QJsonArray listed = dt.value("manifest").toObject().value("tables").toArray();
    // The sizes are compared as well because a listed name that the file lacks would read as 0
    // rows in the loop and could pass there as an empty table.
    EXPECT_EQ(listed.size(), dtTables.size());
    for (const QJsonValue& t : listed)
        EXPECT_EQ(t.toObject().value("rows").toInt(),
                  dt.value("tables").toObject().value(t.toObject().value("name").toString()).toInt());
    EXPECT_EQ(dt.value("manifest").toObject().value("kind").toString(), "full");

    // Same day, other prefix, so the two kinds do not overwrite each other. The master archive
    // drops scores but keeps feescore and ridevent.
    const ArchiveResult master = writeBackup(f.db, ArchiveKind::MasterData, kNov9);
    ASSERT_TRUE(master.ok()) << master.outcome.message.toStdString();
    EXPECT_EQ(QFileInfo(master.path).fileName(), "NS110912.ZIP");
    const QStringList nsTables = tablesIn(extest::readArchive(master.path));
    for (const char* gone : {"scores", "ritemlist", "saleitems"}) EXPECT_FALSE(nsTables.contains(gone)) << gone;
    for (const char* kept : {"feescore", "ridevent", "rider"}) EXPECT_TRUE(nsTables.contains(kept)) << kept;

    // The live data is untouched by taking the snapshot.
    EXPECT_EQ(f.count("saleitems"), 5);
    EXPECT_EQ(f.count("scores"), 5);
}

// A table that is not part of the program's own set must be missing from the archive, yet stay in
// the live database, and the archive must still pass its check.
TEST(ExchangeBackup, AReportsScratchTableStaysOutAndTheArchiveRestores)
{
    Folder f;
    fill(f);
    // what the event fees report leaves behind: a table of its own columns
    ASSERT_TRUE(f.db.exec("CREATE TABLE tmp99 (id INTEGER PRIMARY KEY, bal NUMERIC)"));
    ASSERT_TRUE(f.db.exec("INSERT INTO tmp99 (bal) VALUES (1.5)"));
    const ArchiveResult full = writeBackup(f.db, ArchiveKind::Full, kNov9);
    ASSERT_TRUE(full.ok()) << full.outcome.message.toStdString();
    EXPECT_FALSE(full.manifest.tableNames().contains("tmp99"));
    EXPECT_TRUE(full.manifest.tableNames().contains("scores"));
    // Working folder for the check, removed with its contents when the test ends.
    QTemporaryDir work;
    const CheckedArchive checked = checkArchive(full.path, work.path());
    EXPECT_TRUE(checked.ok()) << checked.outcome.message.toStdString();
    // next() must come first: it puts the query on its row, and value() has nothing to read before
    // that.
    QSqlQuery live = f.db.query("SELECT count(*) FROM tmp99");
    EXPECT_TRUE(live.next() && live.value(0).toInt() == 1) << "the live table is left alone";
}

TEST(ExchangeBackup, ASecondArchiveOfTheDayReplacesTheFirstAndAFailureKeepsIt)
{
    Folder f;
    fill(f);
    ASSERT_TRUE(writeBackup(f.db, ArchiveKind::Full, kNov9).ok());
    f.addRows("rider", 2);
    // An hour later is still the same day, so the name is again DT110912.ZIP. The rider count
    // tells the two archives apart: 3 + 2 = 5 shows that the second replaced the first.
    const ArchiveResult again = writeBackup(f.db, ArchiveKind::Full, kNov9.addSecs(3600));
    ASSERT_TRUE(again.ok()) << again.outcome.message.toStdString();
    EXPECT_EQ(extest::readArchive(again.path).value("tables").toObject().value("rider").toInt(), 5);
    // Nothing but the archive is left in zips (no temporary files, no work folders).
    EXPECT_EQ(QDir(f.zips()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"DT110912.ZIP"});

    // An archive that cannot be made leaves the earlier one of the day.
    const QByteArray before = extest::sha256Of(again.path);
    // The open transaction is what makes this backup fail. It is rolled back before the file is
    // compared, and the equal sum proves the earlier archive was not touched.
    ASSERT_TRUE(f.db.begin());
    const ArchiveResult inside = writeBackup(f.db, ArchiveKind::Full, kNov9);
    f.db.rollback();
    EXPECT_FALSE(inside.ok());
    EXPECT_EQ(extest::sha256Of(again.path), before);
}

TEST(ExchangeBackup, NoZipsFolderIsAnErrorAndWritesNothing)
{
    // The plain data folder is used here instead of the exchange fixture because it has no zips
    // folder. Both writers must name that folder in their message.
    testsupport::DataFolder f;
    const ArchiveResult r = writeBackup(f.db, ArchiveKind::Full, kNov9);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.outcome.message.contains("zips")) << r.outcome.message.toStdString();
    data::TableUse use(f.path());
    const RodeoScoresFile rod = writeRodeoScores(f.db, use, 4);
    EXPECT_FALSE(rod.ok());
    EXPECT_TRUE(rod.outcome.message.contains("zips"));
}

TEST(ExchangeBackup, RodeoScoresFileHoldsOneRodeosEntries)
{
    Folder f;
    fill(f);
    data::TableUse use(f.path());
    const RodeoScoresFile r = writeRodeoScores(f.db, use, 4);
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(r.path, f.zips("RODEO4.ROD"));
    // The file is read back with the layout of the scores table and its own kind, the way a reader
    // has to know it, not by looking at raw bytes.
    const data::OwnTableContents back =
        data::readOwnTable(r.path, data::OwnTableLayout::of(tbl::scores), data::kRodeoScoresKind);
    ASSERT_TRUE(back.ok()) << back.outcome.message.toStdString();
    ASSERT_EQ(back.rows.size(), 3);
    // Rodeo 5 has entries as well, so a missing filter would show up here and in the count of 3.
    for (const auto& row : back.rows) EXPECT_EQ(row.record.integer(fields::scores::rodnum), 4);
    EXPECT_EQ(back.rows[0].record.integer(fields::scores::scnum), 10);

    // A rodeo without entries (or rodeo 0 from an empty picker) gives a file without rows.
    const RodeoScoresFile none = writeRodeoScores(f.db, use, 0);
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.rows, 0);
    EXPECT_TRUE(QFileInfo::exists(f.zips("RODEO0.ROD")));
    // Both calls shared this table use, and neither may leave a table held after it returns.
    EXPECT_TRUE(use.held().isEmpty());
}

TEST(ExchangeBackup, FloppyTakesAtMostAFloppyfulAndCopiesNeverLandOnThemselves)
{
    Folder f;
    QTemporaryDir floppy;
    // Makes a file of an exact size and returns its path. The QFile closes when the lambda
    // returns, so all bytes are on disk before a copy starts. Calling it again with the same name
    // cuts the old file down to the new size.
    auto fileOf = [&](const char* name, qint64 size) {
        QFile out(f.zips(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(size, 'x'));
        return out.fileName();
    };
    // The two sides of the limit: one byte over is refused, exactly kFloppyBytes is still copied.
    const QString big = fileOf("BIG.ZIP", kFloppyBytes + 1), fits = fileOf("FITS.ZIP", kFloppyBytes);
    EXPECT_EQ(copyToFloppy(big, floppy.path()).result, FileCopy::TooLarge);
    EXPECT_FALSE(QFileInfo::exists(floppy.filePath("BIG.ZIP")));
    EXPECT_TRUE(copyToFloppy(fits, floppy.path()).ok());
    EXPECT_EQ(QFileInfo(floppy.filePath("FITS.ZIP")).size(), kFloppyBytes);
    // An older file of that name is replaced without asking.
    EXPECT_TRUE(copyToFloppy(fileOf("FITS.ZIP", 10), floppy.path()).ok());
    // The source was rewritten with 10 bytes just before, so the size shows that the full-size
    // copy on the floppy was really replaced.
    EXPECT_EQ(QFileInfo(floppy.filePath("FITS.ZIP")).size(), 10);
    const FileCopy noDrive = copyToFloppy(fits, floppy.filePath("missing"));
    EXPECT_EQ(noDrive.result, FileCopy::Failed);
    EXPECT_FALSE(noDrive.outcome.message.isEmpty());

    // The same file under another spelling of its path, so comparing the two path texts would not
    // notice it. The size of 10 afterwards shows that the source was not emptied by opening it as
    // the target.
    const FileCopy self = copyFileTo(fits, f.zips("./FITS.ZIP"));
    EXPECT_EQ(self.result, FileCopy::Failed);
    EXPECT_TRUE(self.outcome.message.contains("itself"));
    EXPECT_EQ(QFileInfo(fits).size(), 10);
    EXPECT_TRUE(copyFileTo(fits, floppy.filePath("other name.zip")).ok());
}
