/*
 * Checks how the encryption options are stored in rdoption and how they travel with a full backup.
 * Reading falls back to Offered when a row is missing or its text is unknown, so callers get a
 * usable setting in either case.
 */
#include "data/options.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "exchange/archive.h"
#include "exchange_fixture.h"

using extest::Folder;

TEST(ProgramOptions, AMissingOrUnknownEncryptionReadsAsWhenOfferedAndOneRowIsKept)
{
    Folder f;
    EXPECT_EQ(f.count("rdoption"), 0);
    EXPECT_EQ(data::encryptionOption(f.db, data::kFtpEncryption), data::Encryption::Offered);
    ASSERT_TRUE(data::setEncryptionOption(f.db, data::kFtpEncryption, data::Encryption::Off));
    // Setting the same option twice must replace its row: Off and then Required leave one row that
    // reads "required".
    ASSERT_TRUE(data::setEncryptionOption(f.db, data::kFtpEncryption, data::Encryption::Required));
    EXPECT_EQ(f.count("rdoption", "name='ftp_encryption'"), 1);
    EXPECT_EQ(data::encryptionOption(f.db, data::kFtpEncryption), data::Encryption::Required);
    EXPECT_EQ(data::encryptionOption(f.db, data::kSmtpEncryption), data::Encryption::Offered);
    // Writing through Options skips the enum and so can store a text that encryptionOption doesn't
    // know.
    ASSERT_TRUE(data::Options(f.db).setValue(data::kSmtpEncryption, "sometimes"));
    EXPECT_EQ(data::encryptionOption(f.db, data::kSmtpEncryption), data::Encryption::Offered);
    EXPECT_EQ(data::Options(f.db).value(data::kFtpEncryption), "required");
}

TEST(ProgramOptions, TheOptionsGoWithTheFullBackupAndComeBackWithItsRestore)
{
    const QDateTime when(QDate(2027, 5, 2), QTime(9, 0));
    Folder made;
    ASSERT_TRUE(data::setEncryptionOption(made.db, data::kFtpEncryption, data::Encryption::Off));
    ASSERT_TRUE(data::setEncryptionOption(made.db, data::kSmtpEncryption, data::Encryption::Required));
    const exchange::ArchiveResult full = exchange::writeBackup(made.db, exchange::ArchiveKind::Full, when);
    ASSERT_TRUE(full.ok()) << full.outcome.message.toStdString();
    EXPECT_EQ(full.manifest.rowsOf("rdoption"), 2);

    Folder live;
    // Differs from the archived Off, so the restore has to overwrite it. SMTP is left unset here
    // and must arrive as a new row, making two in all.
    ASSERT_TRUE(data::setEncryptionOption(live.db, data::kFtpEncryption, data::Encryption::Required));
    data::TableUse use(live.path());
    const exchange::RestoreResult r = exchange::restoreArchive(live.db, use, full.path, when.addSecs(60));
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(data::encryptionOption(live.db, data::kFtpEncryption), data::Encryption::Off);
    EXPECT_EQ(data::encryptionOption(live.db, data::kSmtpEncryption), data::Encryption::Required);
    EXPECT_EQ(live.count("rdoption"), 2);
}
