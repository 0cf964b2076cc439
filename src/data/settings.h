#pragma once

#include "data/database.h"
#include "data/record.h"

#include <optional>

namespace data {

enum class Counter { ridnum, rodnum, scnum, cnum, stnum, rodfee };
QString counterName(Counter c);

struct NextNum {
    DbError error;        // set when no number was issued
    qint64 value = 0;     // single counter, or scnum of a pair
    qint64 second = 0;    // cnum of a pair
    bool ok() const { return !error; }
};

// The settings record: exactly one row of sysinfo.
class Settings {
public:
    explicit Settings(Database& db) : db_(db) {}

    std::optional<Record> read();
    // Writes one field of the row alone. Counters are not writable this way,
    // nor `ftppass` (use writeFtpPassword).
    bool writeField(const QString& field, const QVariant& value);
    static bool isWritable(const QString& field);

    // Raises one counter by one as its own committed step and returns the new
    // value. Refused inside a transaction. A save failing after it leaves a gap.
    NextNum nextnum(Counter c);
    // Raises scnum and cnum together by `count` (1 for one entry); returns the
    // first number of each block.
    NextNum nextnumPair(int count = 1);
    // The joined forms, for a save that stores the number in its own transaction:
    // they run only inside the caller's transaction (its outermost BEGIN IMMEDIATE)
    // and raise the counter there, so a rolled-back save leaves the counter as it
    // was and its number goes to the next save. Refused outside a transaction.
    // Nothing in that transaction may wait for the user: it holds the write lock
    // every station shares.
    NextNum nextnumJoined(Counter c);
    NextNum nextnumPairJoined(int count = 1);

    bool writeFtpPassword(const QString& plain);
    QString readFtpPassword();  // empty when none or unreadable
    // A password is stored but the folder's key cannot open it (key missing,
    // unreadable or damaged): it must be typed again, and is then sealed under a new key.
    bool ftpPasswordLost();

    static constexpr qint64 kNoEntry = 9999999;  // scnum value that stands for no entry
    static constexpr qint64 kMaxRodeo = 999999;

private:
    NextNum raise(const QStringList& counters, int count, bool joined);
    Database& db_;
};

// Protected storage of a secret under the data folder's key file ".qvkey".
class Secrets {
public:
    explicit Secrets(const QString& folder) : folder_(folder) {}
    // Returns base64 of nonce + secretbox; empty on failure.
    QString seal(const QString& plain);
    // Returns false when the text cannot be opened with this folder's key.
    bool open(const QString& sealed, QString* plain);
    QString keyPath() const;

private:
    bool loadKey(QByteArray* key, bool create);
    QString folder_;
};

// The row a new data folder receives.
Record deliveredSysinfo();

}  // namespace data
