#pragma once

#include <QString>

#include "data/database.h"

namespace data {

// The program's own options in `rdoption`, one row per name.
class Options {
public:
    explicit Options(Database& db) : db_(db) {}
    // The stored value, trimmed; `fallback` when the option has no row.
    QString value(const QString& name, const QString& fallback = {});
    // Stores the option's one row, in one transaction. False with the database error.
    bool setValue(const QString& name, const QString& value);

private:
    Database& db_;
};

// Whether a peer's connection is encrypted: always (a server without TLS is
// refused), when the server offers it, or never. Whenever it is encrypted the
// server's certificate is verified.
enum class Encryption { Required, Offered, Off };

inline const QString kFtpEncryption = QStringLiteral("ftp_encryption");
inline const QString kSmtpEncryption = QStringLiteral("smtp_encryption");

// "required", "offered", "off": as stored.
QString encryptionText(Encryption e);
// "Required", "When offered", "Off": as the settings editor shows them.
QString encryptionCaption(Encryption e);
// The choice's name as the settings editor shows it: "FTP Encryption", "Mail Encryption".
QString encryptionChoiceName(const QString& option);
// No row, or a value this program does not know: Offered.
Encryption encryptionOption(Database& db, const QString& option);
bool setEncryptionOption(Database& db, const QString& option, Encryption e);

}  // namespace data
