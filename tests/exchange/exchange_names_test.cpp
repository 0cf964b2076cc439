/*
 * Checks how the names of archives and rodeo score files are put together.
 */
#include <gtest/gtest.h>

#include "exchange/names.h"

using namespace exchange;

TEST(ExchangeNames, ArchivesAreNamedByKindAndDay)
{
    // Single digits show the padding: month, day and year give 020311, and the pre-restore name
    // adds 070509 for the time.
    const QDateTime feb3(QDate(2011, 2, 3), QTime(7, 5, 9));
    EXPECT_EQ(archiveFileName(ArchiveKind::Full, feb3), QStringLiteral("DT020311.ZIP"));
    EXPECT_EQ(archiveFileName(ArchiveKind::MasterData, feb3), QStringLiteral("NS020311.ZIP"));
    EXPECT_EQ(archiveFileName(ArchiveKind::PreRestore, feb3), QStringLiteral("PRE020311070509.ZIP"));
    EXPECT_EQ(rodeoScoresFileName(7), QStringLiteral("RODEO7.ROD"));
    EXPECT_EQ(rodeoScoresFileName(0), QStringLiteral("RODEO0.ROD"));
}
