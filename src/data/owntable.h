#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>

#include "data/outcome.h"
#include "data/record.h"
#include "data/tabledef.h"
#include "data/tempfile.h"

class QSqlQuery;

namespace data {

// Table files in the program's own format: an SQLite file holding one table,
// named as the source table, with the source table's fields in their order
// (never the hidden id) followed by any extra columns of the file's kind, plus
// a one-row `_meta` table (kind, format version, association). Every such file
// (new members, national members, one rodeo's scores) is written and read here,
// so one installation reads what another wrote.

// Table files carry their own application id, so that neither a table file nor
// qv.db can be taken for the other.
inline constexpr int kOwnTableApplicationId = 0x52444b54;  // "RDKT"
inline constexpr int kOwnTableFormatVersion = 1;
// Bounds of what the reader takes: no file the program writes comes near them.
inline constexpr qint64 kOwnTableMaxFileBytes = 256ll * 1024 * 1024;
inline constexpr qint64 kOwnTableMaxRowBytes = 1024 * 1024;

// The kinds of file the program writes.
inline const QString kNewMembersKind = QStringLiteral("newmembers");
inline const QString kNationalMembersKind = QStringLiteral("natmembers");
inline const QString kRodeoScoresKind = QStringLiteral("rodeoscores");

// The columns of a file: every field of `table` in order, then `extra`.
struct OwnTableLayout {
    const TableDef* table = nullptr;
    QList<FieldDef> extra;

    QList<FieldDef> columns() const;
    // Fails (nullptr table) when `tableName` is unknown.
    static OwnTableLayout of(const QString& tableName, QList<FieldDef> extra = {});
};

struct OwnTableMeta {
    QString kind;
    int version = kOwnTableFormatVersion;
    QString association;
};

// One row of a file: a record of the source table and the extra columns' values.
struct OwnTableRow {
    Record record;
    QVariantList extra;  // in the order of OwnTableLayout::extra; missing ones are blank
};

// Writes a file under a temporary name in the target's folder; nothing appears
// under the target name before publish(). Anything not published is removed
// when the writer goes away.
//
// Typical use: create, append..., finish, publish, settle. A caller that has
// more to do after the file is in place (stamping the exported rows) publishes,
// does its work, and then settles, or withdraws, which takes the new file away
// again and puts back the file it replaced.
class OwnTableWriter {
public:
    OwnTableWriter(OwnTableLayout layout, OwnTableMeta meta);
    ~OwnTableWriter();
    OwnTableWriter(const OwnTableWriter&) = delete;
    OwnTableWriter& operator=(const OwnTableWriter&) = delete;

    // `ownerOnly` makes the file readable and writable by its owner alone
    // (files with birth dates or social security numbers).
    bool create(const QString& targetPath, bool ownerOnly);
    bool append(const OwnTableRow& row);
    bool append(const Record& record, const QVariantList& extra = {});
    // Commits the rows and closes the temporary file, synced to disk.
    bool finish();
    // Renames the finished file into place, replacing a file of the same name;
    // the replaced file is kept aside until settle() or withdraw(). A published
    // file that is neither settled nor withdrawn is withdrawn with the writer.
    bool publish();
    void settle();
    void withdraw();

    int rowCount() const { return rows_; }
    QString targetPath() const { return target_; }
    QString error() const { return error_; }

private:
    bool fail(const QString& message);
    void dropTemp();

    OwnTableLayout layout_;
    OwnTableMeta meta_;
    QString target_, temp_, keptAside_;
    TempFileLock tempLock_;  // held while the temporary file is being written
    QString conn_;
    std::unique_ptr<QSqlQuery> insert_;
    int rows_ = 0;
    bool open_ = false, finished_ = false, published_ = false, settled_ = false;
    QString error_;
};

// Writes a whole file in one go (create, append, finish, publish, settle).
Outcome writeOwnTable(const QString& targetPath, const OwnTableLayout& layout, const OwnTableMeta& meta,
                      const QList<OwnTableRow>& rows, bool ownerOnly);

struct OwnTableContents {
    Outcome outcome = Outcome::refused({});  // not ok: why the file was refused, naming the file
    OwnTableMeta meta;
    QList<OwnTableRow> rows;  // in the file's stored order; records carry no id
    bool ok() const { return outcome.ok(); }
};

// Reads a file of `layout` and `kind`. Opens it read-only and refuses, before
// returning any row, a file that is not ours (header, application id), is
// damaged (quick_check), is of another kind or a newer format, or whose table
// or columns differ from the layout, or that holds a value its column cannot
// (wrong kind, more digits than the column, control characters outside memo
// line breaks and tabs), or that is over the size bounds above.
OwnTableContents readOwnTable(const QString& path, const OwnTableLayout& layout, const QString& kind);

}  // namespace data
