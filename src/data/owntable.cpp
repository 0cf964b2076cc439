/*
 * Writes and reads SQLite files that hold the rows of one table plus a one-row `_meta` table
 * saying what the file is. The writer runs create(), append() for each row, finish() and publish()
 * in that order, filling a temporary file that publish() renames over the target. After that the
 * caller chooses settle() to keep the new file or withdraw() to bring back the old state; the
 * destructor withdraws if neither was called. The reader checks a file from the outside in, from
 * header to single values, and refuses it whole at the first misfit.
 */
#include "data/owntable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <limits>

#include "data/database.h"
#include "data/table.h"

namespace data {

namespace {

// Holds the file's kind, format version and association; the reader requires exactly one row in
// it.
const QString kMetaTable = QStringLiteral("_meta");

// Qt keeps connections in one registry by name, and adding a name again replaces the earlier
// connection. A fresh UUID lets several writers and readers exist at once.
QString uniqueConnection()
{
    return QStringLiteral("owntable-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// errno belongs to the last failed system call, so this must be called before anything else can
// change it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The POSIX calls take bytes, so the path is encoded the way QFile encodes file names.
QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Flushes a file (or a folder, after a rename in it) to disk.
bool syncPath(const QString& path, bool folder)
{
    // A folder cannot be opened for writing, so it is opened read-only; fsync works on that
    // descriptor too.
    const int fd = ::open(native(path).constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The name lies in the target's own folder, because a hard link or a rename cannot cross file
// systems. For scores.db and "old" it is .scores.db.<12 hex digits>.old, hidden by the leading
// dot.
QString sideName(const QFileInfo& target, const char* what)
{
    return target.absoluteDir().filePath(
        QStringLiteral(".%1.%2.%3")
            .arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(12), QLatin1String(what)));
}

QVariant columnDefault(const FieldDef& f)
{
    return Record::blank(f);
}

// Why a value was turned down; readOpen() gives each reason its own sentence.
enum class Misfit { None, Kind, Digits, Control };

bool hasControl(const QString& s, bool lineBreaksAllowed)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (lineBreaksAllowed && (u == u'\n' || u == u'\r' || u == u'\t')) continue;
        // Covers the C0 controls, DELETE and the C1 controls 0x80 to 0x9f; 0xa0, the no-break
        // space, passes.
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0)) return true;
    }
    return false;
}

// Checks a value read from a file against its column and returns it in stored form.
Misfit storedValue(const FieldDef& f, const QVariant& v, const QString& type, QVariant* out)
{
    // `type` is SQLite's typeof() of the value. SQLite can keep a value of another type than its
    // column declares, so the value's own type is tested before converting; a NULL has type "null"
    // and fits no column.
    switch (f.kind) {
        case FieldKind::Number: {
            if (type != QLatin1String("integer")) return Misfit::Kind;
            const qint64 x = v.toLongLong();
            qint64 limit = 1;
            // Builds 10 to the power of the width: width 3 gives 1000, so -999 to 999 pass and
            // 1000 is Digits. The loop stops at 10^18 at the latest, since one more factor of ten
            // would overflow qint64.
            for (int i = 0; i < f.width && limit <= std::numeric_limits<qint64>::max() / 10; ++i) limit *= 10;
            if (x >= limit || x <= -limit) return Misfit::Digits;
            *out = x;
            return Misfit::None;
        }
        case FieldKind::Logical: {
            if (type != QLatin1String("integer")) return Misfit::Kind;
            const qint64 x = v.toLongLong();
            // Only 0 and 1 are truth values; a 2 is refused rather than read as true.
            if (x != 0 && x != 1) return Misfit::Kind;
            *out = x == 1;
            return Misfit::None;
        }
        case FieldKind::Real:
            // A whole number is taken as well and becomes a double.
            if (type != QLatin1String("real") && type != QLatin1String("integer")) return Misfit::Kind;
            *out = v.toDouble();
            return Misfit::None;
        case FieldKind::Text: {
            if (type != QLatin1String("text")) return Misfit::Kind;
            const QString s = v.toString();
            // The width is counted in UTF-16 units, so a character outside the basic plane takes
            // two.
            if (s.size() > f.width) return Misfit::Kind;
            if (hasControl(s, false)) return Misfit::Control;
            *out = s;
            return Misfit::None;
        }
        case FieldKind::Date: {
            if (type != QLatin1String("text")) return Misfit::Kind;
            const QString s = v.toString();
            // Empty text is a blank date. Otherwise both tests are needed: 2024-02-30 has ten
            // characters but is no real day.
            if (!s.isEmpty() && (s.size() != 10 || !QDate::fromString(s, Qt::ISODate).isValid())) return Misfit::Kind;
            *out = s;
            return Misfit::None;
        }
        case FieldKind::Memo: {
            if (type != QLatin1String("text")) return Misfit::Kind;
            const QString s = v.toString();
            // Memos may hold line breaks and tabs and have no width of their own; the row size
            // limit in readOpen() bounds them.
            if (hasControl(s, true)) return Misfit::Control;
            *out = s;
            return Misfit::None;
        }
    }
    return Misfit::Kind;
}

}  // namespace

// Table fields come first, then the extra ones. append() binds and readOpen() splits rows by this
// order, so it must not change in one place alone.
QList<FieldDef> OwnTableLayout::columns() const
{
    QList<FieldDef> c;
    if (table) c = table->fields;
    c += extra;
    return c;
}

// A null table is not reported here but by create() and readOwnTable().
OwnTableLayout OwnTableLayout::of(const QString& tableName, QList<FieldDef> extra)
{
    return {findTable(tableName), std::move(extra)};
}

// ---- writer ----

OwnTableWriter::OwnTableWriter(OwnTableLayout layout, OwnTableMeta meta)
    : layout_(std::move(layout)), meta_(std::move(meta)), conn_(uniqueConnection())
{
}

OwnTableWriter::~OwnTableWriter()
{
    // A published file that nobody settled counts as abandoned, so an early return in the caller
    // restores what was there before.
    if (published_ && !settled_) withdraw();
    dropTemp();
}

// A failure reported through here ends the write: the connection is closed and the unpublished
// temporary file deleted.
bool OwnTableWriter::fail(const QString& message)
{
    error_ = message;
    dropTemp();
    return false;
}

void OwnTableWriter::dropTemp()
{
    // The prepared statement uses the connection, so it goes first.
    insert_.reset();
    if (open_) {
        {
            // The inner block destroys this handle before removeDatabase(), which warns about a
            // connection still in use while a handle exists.
            QSqlDatabase db = QSqlDatabase::database(conn_, false);
            if (db.isOpen()) db.close();
        }
        QSqlDatabase::removeDatabase(conn_);
        open_ = false;
    }
    // After publish() the file carries the target's name and is no longer temporary; undoing that
    // is the work of withdraw().
    if (!temp_.isEmpty() && !published_) {
        QFile::remove(temp_);
        QFile::remove(temp_ + QStringLiteral("-journal"));
        temp_.clear();
    }
    tempLock_.release();
}

// Leaves a transaction open for append() to fill; finish() commits it. With ownerOnly the file is
// requested with mode 0600, readable and writable by its owner alone.
bool OwnTableWriter::create(const QString& targetPath, bool ownerOnly)
{
    if (!layout_.table) return fail(QStringLiteral("The table of the file %1 is unknown.").arg(targetPath));
    if (open_ || !temp_.isEmpty() || published_) {
        // Does not go through fail(), which would delete the temporary file of the write already
        // under way.
        error_ = QStringLiteral("The file %1 is already being written.").arg(target_);
        return false;
    }
    const QFileInfo target(targetPath);
    target_ = target.absoluteFilePath();
    const QString name = target.fileName();
    if (!target.absoluteDir().exists())
        return fail(QStringLiteral("The folder of the file %1 does not exist.").arg(name));

    if (const Outcome made = tempLock_.create(target_, ownerOnly ? 0600 : 0666); !made.ok())
        return fail(QStringLiteral("The file %1 cannot be written: %2.").arg(name, made.message));
    temp_ = tempLock_.path();

    QString why;
    QStringList cols, names, marks;
    // The three lists grow in step, one entry per column, so names and placeholders match in
    // number and order.
    for (const FieldDef& f : layout_.columns()) {
        cols << QStringLiteral("%1 %2 NOT NULL DEFAULT %3").arg(quoteName(f.name), sqlType(f), sqlDefault(f));
        names << quoteName(f.name);
        marks << QStringLiteral("?");
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn_);
        // Records that the connection is registered, not that it opened, so dropTemp() also
        // removes it when db.open() fails.
        open_ = true;
        db.setDatabaseName(temp_);
        if (!db.open()) {
            why = db.lastError().text();
        } else {
            QSqlQuery q(db);
            auto run = [&](const QString& sql, const QVariantList& binds = {}) {
                if (!q.prepare(sql)) return false;
                for (int i = 0; i < binds.size(); ++i) q.bindValue(i, binds[i]);
                const bool ok = q.exec();
                q.finish();
                return ok;
            };
            // A null string is bound as NULL, which the NOT NULL column would reject.
            const QString association = meta_.association.isNull() ? QStringLiteral("") : meta_.association;
            // The chain stops at the first statement that fails, so q.lastError() describes that
            // one. The journal is kept in memory, so no journal file appears beside the temporary
            // file. BEGIN puts the tables and all rows into one transaction, which spares a commit
            // per row.
            const bool ok =
                run(QStringLiteral("PRAGMA journal_mode=MEMORY")) &&
                run(QStringLiteral("PRAGMA application_id=%1").arg(kOwnTableApplicationId)) &&
                run(QStringLiteral("BEGIN")) &&
                run(QStringLiteral(
                        "CREATE TABLE %1 (kind TEXT NOT NULL, version INTEGER NOT NULL, association TEXT NOT NULL)")
                        .arg(quoteName(kMetaTable))) &&
                run(QStringLiteral("INSERT INTO %1 (kind, version, association) VALUES (?, ?, ?)")
                        .arg(quoteName(kMetaTable)),
                    {meta_.kind, meta_.version, association}) &&
                run(QStringLiteral("CREATE TABLE %1 (%2)")
                        .arg(quoteName(layout_.table->name), cols.join(QStringLiteral(", "))));
            if (!ok) {
                why = q.lastError().text();
            } else {
                // Prepared once and executed again for each row; it also marks the writer as ready
                // for append().
                insert_ = std::make_unique<QSqlQuery>(db);
                if (!insert_->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(quoteName(layout_.table->name), names.join(QStringLiteral(", ")),
                                               marks.join(QStringLiteral(", "))))) {
                    why = insert_->lastError().text();
                    insert_.reset();
                }
            }
        }
    }
    // Fails only here, outside the block, because fail() removes the connection and the handle and
    // queries above must be gone by then.
    if (!why.isEmpty()) return fail(QStringLiteral("The file %1 cannot be written: %2.").arg(name, why));
    rows_ = 0;
    return true;
}

bool OwnTableWriter::append(const OwnTableRow& row)
{
    return append(row.record, row.extra);
}

bool OwnTableWriter::append(const Record& record, const QVariantList& extra)
{
    const QString name = QFileInfo(target_).fileName();
    if (!insert_ || finished_) return fail(QStringLiteral("The file %1 is not open for writing.").arg(name));
    // Compares definitions by address, so the record must have been made from the very definition
    // the layout points to.
    if (record.def() != layout_.table)
        return fail(QStringLiteral("A row of another table cannot be written into the file %1.").arg(name));
    // Runs on through both loops: with 5 table fields, the first extra column is bound at position
    // 5.
    int col = 0;
    const QList<FieldDef>& fields = layout_.table->fields;
    for (int i = 0; i < fields.size(); ++i)
        insert_->bindValue(col++, bindValue(fields[i], Record::normalise(fields[i], record.raw(i))));
    for (int i = 0; i < layout_.extra.size(); ++i) {
        const FieldDef& f = layout_.extra[i];
        // Extra values missing at the end of the list get the column's default; surplus ones are
        // ignored.
        const QVariant v = i < extra.size() ? extra[i] : columnDefault(f);
        insert_->bindValue(col++, bindValue(f, Record::normalise(f, v)));
    }
    if (!insert_->exec())
        return fail(QStringLiteral("The file %1 cannot be written: %2.").arg(name, insert_->lastError().text()));
    ++rows_;
    return true;
}

// Commits the rows, closes the database and flushes the file, but leaves the target untouched
// until publish().
bool OwnTableWriter::finish()
{
    const QString name = QFileInfo(target_).fileName();
    if (!insert_ || finished_) return fail(QStringLiteral("The file %1 is not open for writing.").arg(name));
    // The insert statement must be gone before its connection is closed and removed.
    insert_.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(conn_, false);
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("COMMIT")))
            return fail(QStringLiteral("The file %1 cannot be written: %2.").arg(name, q.lastError().text()));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(conn_);
    open_ = false;
    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file.
    if (!syncPath(temp_, false))
        return fail(QStringLiteral("The file %1 cannot be written: %2.").arg(name, systemError()));
    finished_ = true;
    return true;
}

bool OwnTableWriter::publish()
{
    const QFileInfo target(target_);
    const QString name = target.fileName();
    if (!finished_ || published_) return fail(QStringLiteral("The file %1 is not ready.").arg(name));
    // exists() follows links and is false for a dangling one, so links are asked about separately.
    if (target.exists() || target.isSymLink()) {
        if (!target.isFile() || target.isSymLink())
            return fail(QStringLiteral("The file %1 cannot be written: a folder or link of that name is in the way.")
                            .arg(name));
        // Keep the file being replaced until the caller settles, so a withdraw can put it back.
        keptAside_ = sideName(target, "old");
        // A hard link gives the old file a second name without moving it, so the target never goes
        // missing. Where the file system has no hard links, a copy serves instead.
        if (::link(native(target_).constData(), native(keptAside_).constData()) != 0 &&
            !QFile::copy(target_, keptAside_)) {
            keptAside_.clear();
            return fail(QStringLiteral("The file %1 cannot be replaced: %2.").arg(name, systemError()));
        }
    }
    // rename() replaces the target in one step: other programs see either the old file or the
    // complete new one.
    if (::rename(native(temp_).constData(), native(target_).constData()) != 0) {
        // Taken before the remove below, which may change errno.
        const QString why = systemError();
        if (!keptAside_.isEmpty()) QFile::remove(keptAside_);
        keptAside_.clear();
        return fail(QStringLiteral("The file %1 cannot be written: %2.").arg(name, why));
    }
    // The path now belongs to the target, so there is no temporary file left to delete.
    temp_.clear();
    tempLock_.release();
    published_ = true;
    // Makes the rename itself durable; its result is not checked, as the new file is already in
    // place.
    syncPath(target.absolutePath(), true);
    return true;
}

// Makes the new file final by giving up the old one; withdraw() does nothing afterwards.
void OwnTableWriter::settle()
{
    if (!published_ || settled_) return;
    settled_ = true;
    if (!keptAside_.isEmpty()) QFile::remove(keptAside_);
    keptAside_.clear();
}

void OwnTableWriter::withdraw()
{
    if (!published_ || settled_) return;
    // Set first, so neither a second call nor the destructor undoes anything again.
    settled_ = true;
    // With an old file kept aside, the rename puts it back over the new one. Without one there was
    // no target before, so the new file is removed.
    if (!keptAside_.isEmpty())
        ::rename(native(keptAside_).constData(), native(target_).constData());
    else
        QFile::remove(target_);
    keptAside_.clear();
    syncPath(QFileInfo(target_).absolutePath(), true);
}

// Does the whole sequence for rows already in memory and settles at once. A caller that must be
// able to take the file back uses the writer itself.
Outcome writeOwnTable(const QString& targetPath, const OwnTableLayout& layout, const OwnTableMeta& meta,
                      const QList<OwnTableRow>& rows, bool ownerOnly)
{
    OwnTableWriter w(layout, meta);
    bool ok = w.create(targetPath, ownerOnly);
    // `ok` is part of the loop condition, so the first failing row ends the loop and error() keeps
    // its message.
    for (int i = 0; ok && i < rows.size(); ++i) ok = w.append(rows[i]);
    ok = ok && w.finish() && w.publish();
    if (ok) w.settle();
    return ok ? Outcome::done() : Outcome::failed(w.error());
}

// ---- reader ----

namespace {

OwnTableContents readOpen(QSqlDatabase& db, const QString& name, const OwnTableLayout& layout, const QString& kind)
{
    OwnTableContents r;
    // Drops the rows read so far, so a refused file never hands over part of its contents.
    auto refuse = [&](const QString& why) {
        r.outcome = Outcome::refused(QStringLiteral("The file %1 cannot be used: %2").arg(name, why));
        r.rows.clear();
        return r;
    };
    const QString notOurs = QStringLiteral("it is not a RodeoDesk table file.");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA application_id")) || !q.next()) return refuse(notOurs);
    // create() stamps this number into the file; it tells these files from other SQLite databases
    // before any table is looked at.
    if (q.value(0).toInt() != kOwnTableApplicationId) return refuse(notOurs);
    q.finish();

    // quick_check gives the single row "ok" for a sound file and otherwise describes the problems.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() || q.value(0).toString() != QLatin1String("ok"))
        return refuse(QStringLiteral("it is damaged."));
    q.finish();

    QSet<QString> tables;
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) return refuse(notOurs);
    while (q.next()) tables.insert(q.value(0).toString());
    q.finish();
    const QString tableName = layout.table->name;
    if (!tables.contains(kMetaTable)) return refuse(notOurs);
    if (!tables.contains(tableName)) return refuse(QStringLiteral("it holds no table %1.").arg(tableName));
    // Names starting with sqlite_ are reserved for SQLite's own tables, so those are let through.
    for (const QString& t : tables)
        if (t != kMetaTable && t != tableName && !t.startsWith(QLatin1String("sqlite_")))
            return refuse(QStringLiteral("it holds a table %1 that does not belong in it.").arg(t));

    if (!q.exec(
            QStringLiteral("SELECT kind, version, association, typeof(version) FROM %1").arg(quoteName(kMetaTable))) ||
        !q.next())
        return refuse(notOurs);
    r.meta.kind = q.value(0).toString();
    r.meta.version = q.value(1).toInt();
    r.meta.association = q.value(2).toString();
    // toInt() alone would turn stored text into a number or 0, so the stored type is asked for as
    // well.
    const bool versionIsNumber = q.value(3).toString() == QLatin1String("integer");
    // A second row would leave open which one counts, so it is refused like a missing one.
    const bool oneRow = !q.next();
    q.finish();
    if (!oneRow || !versionIsNumber) return refuse(notOurs);
    if (r.meta.kind != kind) return refuse(QStringLiteral("it is a file of another kind (%1).").arg(r.meta.kind));
    // Accepts versions from 1 to kOwnTableFormatVersion.
    if (r.meta.version < 1 || r.meta.version > kOwnTableFormatVersion)
        return refuse(QStringLiteral("it was written by a newer version of RodeoDesk."));

    // Columns: exactly the layout's, each of its own kind.
    const QList<FieldDef> columns = layout.columns();
    // Maps each column name in the file to its declared type, in capitals for the comparison with
    // sqlType().
    QHash<QString, QString> fileColumns;
    if (!q.prepare(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?)"))) return refuse(notOurs);
    q.bindValue(0, tableName);
    if (!q.exec()) return refuse(notOurs);
    while (q.next()) fileColumns.insert(q.value(0).toString(), q.value(1).toString());
    q.finish();
    QSet<QString> known;
    for (const FieldDef& f : columns) {
        known.insert(f.name);
        const auto it = fileColumns.constFind(f.name);
        if (it == fileColumns.constEnd()) return refuse(QStringLiteral("the column %1 is missing.").arg(f.name));
        if (*it != sqlType(f)) return refuse(QStringLiteral("the column %1 is of the wrong kind.").arg(f.name));
    }
    // The loop above finds missing columns, this one surplus ones; together they require the same
    // set. Their order in the file does not matter, since the rows are selected by name.
    for (auto it = fileColumns.constBegin(); it != fileColumns.constEnd(); ++it)
        if (!known.contains(it.key()))
            return refuse(QStringLiteral("it holds a column %1 that does not belong in it.").arg(it.key()));

    // Rows, by explicit column list, each value checked against its column.
    QStringList select;
    for (const FieldDef& f : columns) select << quoteName(f.name);
    // For n columns the result holds the values at 0 to n-1, their types at n to 2n-1 and the
    // row's size at 2n. With 3 columns the types are at 3 to 5 and the size at 6.
    for (const FieldDef& f : columns) select << QStringLiteral("typeof(%1)").arg(quoteName(f.name));
    QStringList lengths;
    // Cast to a blob, length() counts bytes; on text it would count characters.
    for (const FieldDef& f : columns) lengths << QStringLiteral("length(CAST(%1 AS BLOB))").arg(quoteName(f.name));
    select << QStringLiteral("(%1)").arg(lengths.join(QStringLiteral(" + ")));
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                    .arg(select.join(QStringLiteral(", ")), quoteName(tableName))))
        return refuse(QStringLiteral("its rows cannot be read."));
    const int n = static_cast<int>(columns.size());
    const int fieldCount = static_cast<int>(layout.table->fields.size());
    int rowNumber = 0;
    while (q.next()) {
        ++rowNumber;
        // Tested before any value of the row is checked or stored. A NULL in the row makes the sum
        // NULL, which reads as 0 here, but storedValue() then refuses the NULL itself.
        if (q.value(2 * n).toLongLong() > kOwnTableMaxRowBytes)
            return refuse(QStringLiteral("row %1 is larger than any row RodeoDesk writes.").arg(rowNumber));
        OwnTableRow row{Record(layout.table), {}};
        for (int i = 0; i < n; ++i) {
            QVariant v;
            const QString& column = columns[i].name;
            switch (storedValue(columns[i], q.value(i), q.value(n + i).toString(), &v)) {
                case Misfit::None:
                    break;
                case Misfit::Kind:
                    return refuse(QStringLiteral("row %1 holds a value that does not fit the column %2.")
                                      .arg(rowNumber)
                                      .arg(column));
                case Misfit::Digits:
                    return refuse(QStringLiteral("row %1 holds a number with more digits than the column %2 has.")
                                      .arg(rowNumber)
                                      .arg(column));
                case Misfit::Control:
                    return refuse(QStringLiteral("row %1 holds a control character in the column %2.")
                                      .arg(rowNumber)
                                      .arg(column));
            }
            // Splits the row as append() joined it: the table's fields go into the record, the
            // rest into the extra list.
            if (i < fieldCount)
                row.record.setRaw(i, v);
            else
                row.extra << v;
        }
        r.rows << row;
    }
    // next() returns false at the end and on an error alike; only the error state tells a complete
    // read from a broken one.
    if (q.lastError().isValid()) return refuse(QStringLiteral("its rows cannot be read."));
    q.finish();
    r.outcome = Outcome::done();
    return r;
}

}  // namespace

OwnTableContents readOwnTable(const QString& path, const OwnTableLayout& layout, const QString& kind)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    OwnTableContents r;
    if (!layout.table) {
        r.outcome = Outcome::refused(QStringLiteral("The table of the file %1 is unknown.").arg(name));
        return r;
    }
    if (!info.isFile()) {
        r.outcome = Outcome::refused(QStringLiteral("The file %1 does not exist.").arg(name));
        return r;
    }
    {
        // Look at the header before SQLite sees the file.
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            r.outcome = Outcome::refused(QStringLiteral("The file %1 cannot be read.").arg(name));
            return r;
        }
        // An SQLite header is 100 bytes long, so a shorter file, even an empty one, is refused
        // here.
        const QByteArray head = f.read(100);
        if (head.size() < 100 || !head.startsWith(QByteArray("SQLite format 3\0", 16))) {
            r.outcome = Outcome::refused(
                QStringLiteral("The file %1 cannot be used: it is not a RodeoDesk table file.").arg(name));
            return r;
        }
        // Versions 1/1 are the rollback journal; a WAL file could not be read without writing beside it.
        if (head[18] != 1 || head[19] != 1) {
            r.outcome = Outcome::refused(
                QStringLiteral("The file %1 cannot be used: it is not a RodeoDesk table file.").arg(name));
            return r;
        }
        // Tested before quick_check and the row queries, whose work grows with the file.
        if (f.size() > kOwnTableMaxFileBytes) {
            r.outcome = Outcome::refused(
                QStringLiteral("The file %1 cannot be used: it is larger than any file RodeoDesk writes.").arg(name));
            return r;
        }
    }
    const QString conn = uniqueConnection();
    {
        // The path becomes a fully encoded URL, so a ? or # in a file name is not taken for the
        // start of the parameters: a?b becomes a%3Fb.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        // Immutable: SQLite takes no lock and looks for no journal, so nothing is written beside the file.
        db.setDatabaseName(QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded) +
                           QStringLiteral("?mode=ro&immutable=1"));
        // Without the URI option SQLite would take the whole text, parameters included, as a file
        // name.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (!db.open())
            r.outcome =
                Outcome::refused(QStringLiteral("The file %1 cannot be read: %2").arg(name, db.lastError().text()));
        else
            r = readOpen(db, name, layout, kind);
        db.close();
    }
    // Outside the block, so the handle above is already destroyed when the connection is removed.
    QSqlDatabase::removeDatabase(conn);
    return r;
}

}  // namespace data
