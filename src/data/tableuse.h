#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace data {

// Table use across stations: a shared hold while a screen has a table open,
// an exclusive hold for operations that need the table to themselves. Holds are
// open-file-description locks on <folder>/.locks/<table>.lock: a refused upgrade
// keeps the shared hold, a downgrade never waits, and they die with the process.
class TableUse {
public:
    explicit TableUse(const QString& folder);
    ~TableUse();
    TableUse(const TableUse&) = delete;
    TableUse& operator=(const TableUse&) = delete;

    // Both are refused at once (false) when another station holds the table
    // in a way that conflicts.
    bool useShared(const QString& table);
    bool useExclusive(const QString& table);
    // Takes every table exclusive, or none.
    bool useExclusive(const QStringList& tables);
    void release(const QString& table);           // one shared hold
    void releaseExclusive(const QString& table);  // one exclusive hold (back to shared if still held so)
    void closeAll();                              // every hold of this station
    // How many times closeAll() has run: a hold taken before the last one is gone.
    quint64 closings() const { return closings_; }

    // Why the last refused hold was refused: InUse when another station holds the
    // table; ReadOnly when an exclusive hold is asked on a read-only folder;
    // NoLockFile when the folder is read-only or not writable by this user and
    // holds no lock file for the table (screens that only read go on without a
    // hold: nobody can be kept out); Failed for every other cause (a missing
    // permission, a full disk, a file system without these locks).
    enum class Refusal { None, InUse, ReadOnly, NoLockFile, Failed };
    Refusal lastRefusal() const { return refusal_; }
    // The message for the last refusal (the data-in-use message for InUse).
    QString lastRefusalMessage() const { return refusalMessage_; }

    bool holdsShared(const QString& table) const;
    bool holdsExclusive(const QString& table) const;
    QStringList held() const;

private:
    struct Hold {
        int fd = -1;
        int shared = 0;
        int exclusive = 0;
        int readOnlyWhy = 0;  // EROFS or EACCES when the lock file is open for reading only
    };
    int openFd(const QString& table, bool exclusive, int* readOnlyWhy);
    Hold* holdFor(const QString& table, bool exclusive);  // with its lock file open; nullptr when it cannot be
    bool lock(const QString& table, Hold& h, short type);
    void drop(const QString& table);
    void settle(const QString& table);
    void refuse(Refusal why, const QString& message);
    QString folder_;
    Refusal refusal_ = Refusal::None;
    QString refusalMessage_;
    QHash<QString, Hold> holds_;
    quint64 closings_ = 0;
};

}  // namespace data
