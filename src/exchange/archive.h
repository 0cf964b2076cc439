#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "data/outcome.h"
#include "exchange/names.h"

namespace data {
class Database;
class TableUse;
class WorkFolder;
}  // namespace data

namespace exchange {

// An archive is a zip file with two entries: manifest.json and qv.db, a
// consistent snapshot of the data file with some tables left out.
inline const QString kManifestEntry = QStringLiteral("manifest.json");
inline const QString kDataEntry = QStringLiteral("qv.db");
inline constexpr int kArchiveFormat = 1;
inline const QString kFullKind = QStringLiteral("full");
inline const QString kMasterKind = QStringLiteral("master");

// Tables no archive holds (the sales items, the financial-items template and
// the all-around work table stay with their installation).
QStringList tablesNeverArchived();

struct ArchiveTable {
    QString name;
    qint64 rows = 0;
};

struct ArchiveManifest {
    int format = kArchiveFormat;
    QString kind;  // kFullKind or kMasterKind
    QString made;  // ISO date and time
    int schema = 0;
    QList<ArchiveTable> tables;
    qint64 bytes = 0;  // of the qv.db entry
    QString sha256;    // of the qv.db entry, hex

    QStringList tableNames() const;
    qint64 rowsOf(const QString& table) const;  // -1 when not held
    QByteArray toJson() const;
    // Refuses anything that is not a manifest of a known format.
    static data::Result<ArchiveManifest> fromJson(const QByteArray& json);
};

struct ArchiveResult {
    data::Outcome outcome = data::Outcome::failed({});
    QString path;
    ArchiveManifest manifest;
    bool ok() const { return outcome.ok(); }
};

// Writes an archive of the open database to `targetPath`: a snapshot taken with
// SQLite's backup API, `leaveOut` dropped from it, zipped under a temporary
// name, read back and checked, then renamed over the target. On any failure
// the file at the target (an earlier archive of the day) stays as it was.
ArchiveResult writeArchive(data::Database& db, const QString& targetPath, const QString& kind,
                           const QStringList& leaveOut, const QDateTime& when);

// The backup archives into the data folder's "zips": Full (DT), MasterData (NS,
// also without scores) and PreRestore (a full archive named PRE).
ArchiveResult writeBackup(data::Database& db, ArchiveKind kind, const QDateTime& when);

// The folder "zips" of the data folder; refused when it is missing.
data::Result<QString> zipsFolder(const data::Database& db);

inline constexpr qint64 kDefaultMaxDataBytes = qint64(4) * 1024 * 1024 * 1024;

// An archive read and checked, its database extracted into a private folder
// that goes away with the object.
class CheckedArchive {
public:
    CheckedArchive();
    ~CheckedArchive();
    CheckedArchive(CheckedArchive&&) noexcept;
    CheckedArchive& operator=(CheckedArchive&&) noexcept;

    data::Outcome outcome = data::Outcome::refused({});
    ArchiveManifest manifest;
    bool ok() const { return outcome.ok(); }
    QString folder() const;    // holds the extracted qv.db
    QString dataPath() const;  // the extracted qv.db

private:
    friend CheckedArchive checkArchive(const QString&, const QString&, qint64);
    std::unique_ptr<data::WorkFolder> dir_;
};

// Reads an archive without extracting anything over anything: exactly the two
// entries (plain names), sizes within `maxDataBytes`, the checksum, the data
// file's header, application id, integrity and schema version (newer than this
// program: refused), and every table of the manifest known and counted as the
// manifest says. The data file goes into a new temp folder under `workFolder`.
CheckedArchive checkArchive(const QString& archivePath, const QString& workFolder,
                            qint64 maxDataBytes = kDefaultMaxDataBytes);

struct RestoreResult {
    data::Outcome outcome = data::Outcome::failed({});
    bool inUse = false;      // another station holds a table
    QString preRestorePath;  // the archive taken right before
    ArchiveManifest manifest;
    // "table.column" of each column whose control characters were restored as blanks.
    QStringList blankedColumns;
    // What the user is told beside the success; empty when nothing was changed.
    QString notice() const;
    bool ok() const { return outcome.ok(); }
};

// Restores an archive into the open database: checked first, an older schema
// brought up to date in the extracted copy, every table taken exclusive, a full
// PRE archive written, then exactly the manifest's tables replaced in one
// transaction. Counters keep the higher of the live and the archived value and
// rise to the highest number held; an archived FTP password this folder's key
// cannot open leaves the live one. A value its column cannot hold refuses the
// archive; control characters in text are restored as blanks.
RestoreResult restoreArchive(data::Database& db, data::TableUse& use, const QString& archivePath, const QDateTime& when,
                             qint64 maxDataBytes = kDefaultMaxDataBytes);

}  // namespace exchange
