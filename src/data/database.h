#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "data/outcome.h"
#include "data/record.h"
#include "data/tabledef.h"

namespace data {

// A database failure as the user is told it. SQL and driver text never go in
// here: the database writes them to the log (category "rodeodesk.data").
struct DbError {
    enum Kind {
        None,
        InUse,
        Failed,
        Limit,
        ReadOnly,
        DiskFull,
        Stale /* the row changed or went at another station */,
        Refused /* a value the field does not take */
    };
    DbError() = default;
    DbError(Kind k, QString m, QString t = {}) : kind(k), message(std::move(m)), table(std::move(t)) {}
    Kind kind = None;
    QString message;  // a sentence saying what could not be done, and in which table
    QString table;    // the table the failing statement worked on, when known
    explicit operator bool() const { return kind != None; }

    // The data-in-use message for a busy or held table, the read-only sentence
    // for a read-only data folder, the disk-full sentence for a write that lacked
    // room, else the message (or a general sentence).
    QString userMessage() const;
};

// "The data folder is read-only, so nothing could be stored."
QString readOnlyMessage();
// True when this user can change nothing in `folder` (a read-only mount, no write permission).
bool folderIsReadOnly(const QString& folder);

// "The disk holding the data folder is full; nothing was stored."
QString diskFullMessage();
// A SQLite result (primary or extended) that means a write lacked room: SQLITE_FULL,
// or an I/O error whose system error was ENOSPC.
bool isDiskFull(int sqliteCode, int systemErrno);

// The message shown whenever another station holds what an operation needs.
QString dataInUseMessage();
// A row read earlier is gone, or was changed, when this station writes it.
QString deletedElsewhereMessage();
QString changedElsewhereMessage();

// The one SQLite file qv.db of a data folder. Each instance is its own connection.
class Database {
public:
    static constexpr int kDefaultBusyTimeoutMs = 180000;
    static constexpr int kSchemaVersion = 2;           // 2: ids never reused
    static constexpr int kApplicationId = 0x52444b31;  // "RDK1"
    // Tests lower the lock retry time; it applies to databases opened afterwards.
    static void setBusyTimeoutMs(int ms);
    static int busyTimeoutMs();

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (or, when missing, creates) qv.db in `folder`, sets the pragmas and
    // brings the schema up to date. A file that is not our database is refused
    // and left untouched; any failure leaves the database closed and says why.
    [[nodiscard]] Outcome open(const QString& folder);
    void close();
    bool isOpen() const;
    // Refuses, without changing it, a qv.db that is not ours, was made by a newer
    // version or is plainly damaged; judged from its header alone.
    static Outcome checkHeader(const QString& file);
    static QString notOursMessage(const QString& file);
    static QString newerMessage(const QString& file);
    static QString damagedMessage(const QString& file);
    bool createdNow() const { return createdNow_; }
    // The settings row was missing and was made again at this open (counters at
    // the highest numbers the tables hold); the settings must be entered again.
    bool settingsRemade() const { return settingsRemade_; }
    // The settings table held more than one row at this open: the first row was
    // kept with its counters raised to the highest of every row and table, and
    // the others were deleted.
    bool settingsMerged() const { return settingsMerged_; }
    QString folder() const { return folder_; }
    QString path() const;
    QSqlDatabase& sql() { return db_; }

    // Runs one statement with bound values; on failure records lastError().
    [[nodiscard]] bool exec(const QString& sql, const QVariantList& binds = {});
    // Prepares and runs a query; check ok.
    QSqlQuery query(const QString& sql, const QVariantList& binds = {}, bool* ok = nullptr);
    // While set, statements are only prepared, never run, and each one that does
    // not prepare is added to `failures` as "statement: reason". It checks the
    // statements callers build (Table's) without touching a row.
    void setPrepareOnly(QStringList* failures) { prepareOnly_ = failures; }
    DbError lastError() const { return lastError_; }
    void setError(DbError e) { lastError_ = std::move(e); }
    void clearError() { lastError_ = {}; }

    // Transactions nest: the outermost is BEGIN IMMEDIATE, inner ones savepoints.
    bool begin();
    bool commit();
    void rollback();
    // Rolls back every transaction still open (an action that ended by an exception).
    void rollbackAll();
    int transactionDepth() const { return depth_; }

    bool tableExists(const QString& name);
    // Creates missing tables (with the rows delivered with them), columns and indexes.
    bool ensureSchema();
    bool schemaCurrent();
    bool ensureTable(const TableDef& def);
    // Drops and recreates the named index tags of a table.
    bool reindex(const TableDef& def);
    bool vacuum();
    // Raises each counter of the settings row to the highest number the other
    // tables hold, so that it never issues a number some row already has.
    bool raiseCountersToRowsHeld();

private:
    DbError errorFrom(const QSqlError& e, const QString& sql) const;
    int systemErrno() const;  // of the last failed call on this connection
    bool schemaLooksCurrent();
    bool ensureTable(const TableDef& def, bool exists);
    // Adds what is missing, in one write transaction.
    bool updateSchema();
    bool deliverRows(const TableDef& def);
    bool mergeSettingsRows();
    bool giveIdsNeverReused();

    QSqlDatabase db_;
    QString connName_;
    QString folder_;
    bool createdNow_ = false;
    bool settingsRemade_ = false;
    bool settingsMerged_ = false;
    int depth_ = 0;
    DbError lastError_;
    QStringList* prepareOnly_ = nullptr;
};

// RAII transaction: rolls back unless commit() was called.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db), ok_(db.begin()) {}
    ~Transaction()
    {
        if (ok_ && !done_) db_.rollback();
    }
    bool ok() const { return ok_; }
    bool commit()
    {
        if (!ok_ || done_) return false;
        done_ = true;
        return db_.commit();
    }

private:
    Database& db_;
    bool ok_;
    bool done_ = false;
};

QString quoteName(const QString& name);
QString sqlType(const FieldDef& f);
QString sqlDefault(const FieldDef& f);

}  // namespace data
