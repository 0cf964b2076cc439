/*
 * Joins Qt's database layer to the SQLite C API and turns C result codes into the program's
 * DbError kinds. sqliteHandle borrows the handle of a connection Qt still owns, while RawDb opens
 * and closes one of its own. RawDb's open must succeed before exec, scalar or column is called,
 * since they pass the handle straight on.
 */
#include "data/rawsqlite.h"

#include <sqlite3.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>

namespace data {

sqlite3* sqliteHandle(Database& db)
{
    return sqliteHandle(db.sql());
}

sqlite3* sqliteHandle(const QSqlDatabase& sql)
{
    const QVariant v = sql.isValid() && sql.driver() ? sql.driver()->handle() : QVariant();
    // The driver's handle comes as a variant known only by its type name; the cast below reads its
    // storage as a pointer, so another driver's handle must stop here.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

DbError::Kind sqliteErrorKind(int sqliteCode, int systemErrno, const QString& text)
{
    // Extended codes carry the primary code in the low byte: 261 & 0xff is 5, SQLITE_BUSY.
    const int primary = sqliteCode & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED ||
        text.contains(QLatin1String("locked"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("busy"), Qt::CaseInsensitive))
        return DbError::InUse;
    if (primary == SQLITE_READONLY || text.contains(QLatin1String("readonly database"), Qt::CaseInsensitive))
        return DbError::ReadOnly;
    if (isDiskFull(sqliteCode, systemErrno)) return DbError::DiskFull;
    return DbError::Failed;
}

DbError sqliteError(sqlite3* h, int rc, const QString& otherwise)
{
    const DbError::Kind kind = sqliteErrorKind(rc, h ? sqlite3_system_errno(h) : 0);
    return {kind, kind == DbError::Failed ? otherwise : DbError(kind, {}).userMessage()};
}

RawDb::~RawDb()
{
    // SQLite can hand back a handle even when opening failed, so it is closed in that case too.
    if (h_) sqlite3_close_v2(h_);
}

bool RawDb::open(const QString& path, bool readOnly)
{
    const int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h_, flags, nullptr) != SQLITE_OK) return false;
    sqlite3_extended_result_codes(h_, 1);
    return true;
}

QString RawDb::error() const
{
    return h_ ? QString::fromUtf8(sqlite3_errmsg(h_)) : QStringLiteral("cannot open");
}

bool RawDb::exec(const QString& sql)
{
    return sqlite3_exec(h_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<QString> RawDb::scalar(const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) return std::nullopt;
    std::optional<QString> r;
    if (sqlite3_step(st) == SQLITE_ROW)
        r = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return r;
}

std::optional<QStringList> RawDb::column(const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) return std::nullopt;
    QStringList r;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    // An error part way drops the rows already gathered; a query without rows gives an empty list,
    // not nullopt.
    if (rc != SQLITE_DONE) return std::nullopt;
    return r;
}

}  // namespace data
