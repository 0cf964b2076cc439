#pragma once

#include <optional>

#include "data/database.h"
#include "data/names.h"
#include "data/record.h"

namespace data {

enum class Counter { ridnum, rodnum, scnum, cnum, stnum, rodfee };
QString counterName(Counter c);

struct NextNum {
    DbError error;      // set when no number was issued
    qint64 value = 0;   // single counter, or scnum of a pair
    qint64 second = 0;  // cnum of a pair
    bool ok() const { return !error; }
};

// The settings record (the one sysinfo row) with typed access to what the
// program reads most. Every field stays reachable through record() for screens
// bound by field name.
class SettingsRow {
public:
    SettingsRow();  // blank
    explicit SettingsRow(Record r);

    static const TableDef& def();

    Record& record() { return rec_; }
    const Record& record() const { return rec_; }
    qint64 id() const { return rec_.id(); }

    // The association
    QString regname() const { return rec_.text(fields::sysinfo::regname); }
    int regnum() const { return static_cast<int>(rec_.integer(fields::sysinfo::regnum)); }
    QString rtype() const { return rec_.text(fields::sysinfo::rtype); }
    QString homepage() const { return rec_.text(fields::sysinfo::homepage); }

    // The season
    int curryear() const { return static_cast<int>(rec_.integer(fields::sysinfo::curryear)); }
    int numrod() const { return static_cast<int>(rec_.integer(fields::sysinfo::numrod)); }
    int tktcnt() const { return static_cast<int>(rec_.integer(fields::sysinfo::tktcnt)); }
    int aarequire() const { return static_cast<int>(rec_.integer(fields::sysinfo::aarequire)); }
    QString ropest() const { return rec_.text(fields::sysinfo::ropest); }
    bool dolltrack() const { return rec_.logical(fields::sysinfo::dolltrack); }
    bool tristate() const { return rec_.logical(fields::sysinfo::tristate); }
    Fixed fbpts() const { return rec_.fixed(fields::sysinfo::fbpts); }

    // Pictures
    QString logoname() const { return rec_.text(fields::sysinfo::logoname); }
    QString backgr() const { return rec_.text(fields::sysinfo::backgr); }
    QString btnup() const { return rec_.text(fields::sysinfo::btnup); }
    QString btndn() const { return rec_.text(fields::sysinfo::btndn); }
    QString picname() const { return rec_.text(fields::sysinfo::picname); }

    // Mail and the web site (the FTP password is read through Settings::readFtpPassword)
    QString offemail() const { return rec_.text(fields::sysinfo::offemail); }
    QString emname() const { return rec_.text(fields::sysinfo::emname); }
    QString smtpname() const { return rec_.text(fields::sysinfo::smtpname); }
    bool confmail() const { return rec_.logical(fields::sysinfo::confmail); }
    QString ftphost() const { return rec_.text(fields::sysinfo::ftphost); }
    QString ftpuser() const { return rec_.text(fields::sysinfo::ftpuser); }
    QString sealedFtpPassword() const { return rec_.text(fields::sysinfo::ftppass); }

    // The last number each counter issued.
    qint64 counter(Counter c) const { return rec_.integer(counterName(c)); }

private:
    Record rec_;
};

// The settings record: exactly one row of sysinfo.
class Settings {
public:
    explicit Settings(Database& db) : db_(db) {}

    std::optional<Record> read();
    std::optional<SettingsRow> row();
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
