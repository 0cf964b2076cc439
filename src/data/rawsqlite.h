#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "data/database.h"

class QSqlDatabase;
struct sqlite3;

namespace data {

// The SQLite C API where Qt Sql offers no way: the online backup, prepared
// statements of the calculation, plain connections to files that are no data
// folder. Every error found here is mapped by the rules of Database's own.

// The open connection's own handle; nullptr when it is not open.
sqlite3* sqliteHandle(Database& db);
sqlite3* sqliteHandle(const QSqlDatabase& db);

// What a failed SQLite result (primary or extended) stands for: busy or locked
// is InUse, a read-only file ReadOnly, a write that lacked room DiskFull, any
// other Failed. `text` is the driver's text where a code may be missing.
DbError::Kind sqliteErrorKind(int sqliteCode, int systemErrno, const QString& text = {});

// A failed call on `h` (result `rc`): the data-in-use, read-only or disk-full
// sentence, else `otherwise`.
DbError sqliteError(sqlite3* h, int rc, const QString& otherwise);

// A plain connection to one SQLite file that closes itself.
class RawDb {
public:
    RawDb() = default;
    ~RawDb();
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    bool open(const QString& path, bool readOnly);
    sqlite3* handle() const { return h_; }
    QString error() const;
    bool exec(const QString& sql);
    // First column of the first row, as text; nullopt on error.
    std::optional<QString> scalar(const QString& sql);
    // First column of every row, as text; nullopt on error.
    std::optional<QStringList> column(const QString& sql);

private:
    sqlite3* h_ = nullptr;
};

}  // namespace data
