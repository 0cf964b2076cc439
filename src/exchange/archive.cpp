/*
 * Packs a snapshot of the live data file and a JSON manifest into a zip, and puts the rows of such
 * a zip back into the live database. The writer builds everything in a work folder, runs its
 * result through checkArchive and renames it into place only if that passes. A restore starts with
 * the same check, then takes a hold on the program's tables, writes a backup of the present state
 * and replaces rows inside one transaction. The manifest ties both directions together: its size,
 * hash, schema number and row counts are recorded when writing and compared with the unpacked file
 * when reading.
 */
#include "exchange/archive.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <zip.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data/database.h"
#include "data/names.h"
#include "data/rawsqlite.h"
#include "data/settings.h"
#include "data/tabledef.h"
#include "data/tablehold.h"
#include "data/tempfile.h"
#include "data/textclean.h"

namespace exchange {

using data::RawDb;

namespace {

// checkArchive gathers the whole manifest in memory, so its declared size is held to this limit
// before any of it is read.
constexpr qint64 kMaxManifestBytes = 1024 * 1024;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// errno belongs to the latest failed system call, so this has to be called before other work can
// set it anew.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Flushing a file does not make its name durable; that takes an fsync of the folder holding it,
// which is why folders can be opened here too. A read-only descriptor is enough for fsync.
bool syncPath(const QString& path, bool folder)
{
    const int fd = ::open(native(path).constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The tables of a data file with their row counts, in name order.
std::optional<QList<ArchiveTable>> countTables(RawDb& db)
{
    const auto names =
        db.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' "
                                 "ORDER BY name"));
    if (!names) return std::nullopt;
    QList<ArchiveTable> r;
    for (const QString& n : *names) {
        const auto c = db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(data::quoteName(n)));
        // One failed count gives up the whole list, so a caller cannot take an unreadable table
        // for one that is absent.
        if (!c) return std::nullopt;
        r.append({n, c->toLongLong()});
    }
    return r;
}

// Returns 64 lowercase hex digits, or an empty string if the file cannot be opened or read.
// `bytes` may be null and is set only on success.
QString hashFile(const QString& path, qint64* bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return {};
    if (bytes) *bytes = f.size();
    return QString::fromLatin1(h.result().toHex());
}

QString zipError(zip_t* z)
{
    return z ? QString::fromLocal8Bit(zip_strerror(z)) : QStringLiteral("unknown error");
}

// When zip_open fails there is no archive handle to ask, only a code. The text is copied into a
// QString before zip_error_fini releases the error it belongs to.
QString zipOpenError(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const QString s = QString::fromLocal8Bit(zip_error_strerror(&e));
    zip_error_fini(&e);
    return s;
}

// Lets checkArchive return from any of its refusals without closing the zip by hand. zip_discard
// closes it without writing anything back.
class ZipReader {
public:
    ~ZipReader()
    {
        if (z_) zip_discard(z_);
    }
    zip_t* z_ = nullptr;
};

}  // namespace

// writeArchive does not apply this list itself; writeBackup passes it in. A restore replaces just
// the tables its manifest lists, so tables left out of an archive keep their live rows.
QStringList tablesNeverArchived()
{
    return {tbl::aaleaders, tbl::ritemlist, tbl::saleitems};
}

QStringList ArchiveManifest::tableNames() const
{
    QStringList r;
    for (const auto& t : tables) r << t.name;
    return r;
}

// -1 means the table is not listed, while 0 means it is listed and empty. The restore code relies
// on that difference when it tests for `>= 0`.
qint64 ArchiveManifest::rowsOf(const QString& table) const
{
    for (const auto& t : tables)
        if (t.name == table) return t.rows;
    return -1;
}

// The keys written here are the ones fromJson looks up, so a renamed key has to change in both
// places.
QByteArray ArchiveManifest::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("format"), format);
    o.insert(QStringLiteral("kind"), kind);
    o.insert(QStringLiteral("date"), made);
    o.insert(QStringLiteral("schema"), schema);
    QJsonArray ts;
    for (const auto& t : tables) {
        QJsonObject x;
        x.insert(QStringLiteral("name"), t.name);
        x.insert(QStringLiteral("rows"), t.rows);
        ts.append(x);
    }
    o.insert(QStringLiteral("tables"), ts);
    o.insert(QStringLiteral("bytes"), bytes);
    o.insert(QStringLiteral("sha256"), sha256);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// A missing or wrongly typed field reads as -1 or as an empty string, and the range checks then
// refuse it: a table without "rows", for example, reads as -1 rows and makes the manifest
// incomplete. The reasons are clauses without a full stop because checkArchive sets them into its
// own sentence.
data::Result<ArchiveManifest> ArchiveManifest::fromJson(const QByteArray& json)
{
    auto bad = [](const QString& why) -> data::Result<ArchiveManifest> { return data::Outcome::refused(why); };
    QJsonParseError pe;
    const QJsonDocument d = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError || !d.isObject())
        return bad(QStringLiteral("its manifest cannot be read"));
    const QJsonObject o = d.object();
    ArchiveManifest m;
    m.format = o.value(QStringLiteral("format")).toInt(-1);
    if (m.format < 1) return bad(QStringLiteral("its manifest cannot be read"));
    // Tested before the remaining fields, so an archive in a later format gets this reason rather
    // than being called incomplete.
    if (m.format > kArchiveFormat) return bad(QStringLiteral("it was made by a newer version of the program"));
    m.kind = o.value(QStringLiteral("kind")).toString();
    if (m.kind != kFullKind && m.kind != kMasterKind) return bad(QStringLiteral("it is not a backup archive"));
    m.made = o.value(QStringLiteral("date")).toString();
    m.schema = o.value(QStringLiteral("schema")).toInt(-1);
    m.bytes = o.value(QStringLiteral("bytes")).toInteger(-1);
    m.sha256 = o.value(QStringLiteral("sha256")).toString();
    // A SHA-256 digest is 32 bytes, which makes 64 hex digits.
    if (m.schema < 0 || m.bytes < 0 || m.sha256.size() != 64) return bad(QStringLiteral("its manifest is incomplete"));
    QSet<QString> seen;
    for (const QJsonValue& v : o.value(QStringLiteral("tables")).toArray()) {
        const QJsonObject t = v.toObject();
        const QString name = t.value(QStringLiteral("name")).toString();
        const qint64 rows = t.value(QStringLiteral("rows")).toInteger(-1);
        // Duplicate names are refused because rowsOf answers with the first match, and a second
        // entry's count would never be looked at.
        if (name.isEmpty() || rows < 0 || seen.contains(name)) return bad(QStringLiteral("its manifest is incomplete"));
        seen.insert(name);
        m.tables.append({name, rows});
    }
    if (m.tables.isEmpty()) return bad(QStringLiteral("its manifest lists no tables"));
    return m;
}

// Only looks for the folder and never creates it; a missing one is reported to the caller with the
// place where it was expected.
data::Result<QString> zipsFolder(const data::Database& db)
{
    const QString z = QDir(db.folder()).filePath(kZipsFolder);
    if (!QFileInfo(z).isDir())
        return data::Outcome::refused(QStringLiteral("The folder \"%1\" is missing in the data folder %2.")
                                          .arg(kZipsFolder, QDir::toNativeSeparators(db.folder())));
    return z;
}

// ---- writing

ArchiveResult writeArchive(data::Database& db, const QString& targetPath, const QString& kind,
                           const QStringList& leaveOut, const QDateTime& when)
{
    ArchiveResult r;
    r.path = targetPath;
    auto fail = [&](const QString& why) {
        r.outcome = data::Outcome::failed(
            QStringLiteral("The archive %1 could not be written: %2").arg(QFileInfo(targetPath).fileName(), why));
        return r;
    };
    const QFileInfo target(targetPath);
    if (!target.absoluteDir().exists())
        return fail(QStringLiteral("the folder %1 is missing").arg(target.absolutePath()));
    // The backup reads through the live connection itself, so inside an open transaction it would
    // also copy changes that may still be rolled back.
    if (db.transactionDepth() != 0) return fail(QStringLiteral("another change is under way"));
    sqlite3* src = data::sqliteHandle(db);
    if (!src) return fail(QStringLiteral("the data file is not open"));

    // Everything the archive is made of stays in one locked work folder until the
    // rename, so what a writer that died leaves behind can always be told and removed.
    data::removeStaleWorkFolders(target.absolutePath());
    // The work folder lies inside the target's folder so that the final rename stays on one file
    // system; rename cannot move a file across two.
    data::WorkFolder work;
    if (const data::Outcome made = work.create(target.absolutePath(), data::kArchiveWork); !made.ok())
        return fail(made.message);
    const QString snapshot = work.filePath(kDataEntry);

    // The snapshot, taken in one step so it is consistent.
    {
        RawDb dst;
        if (!dst.open(snapshot, false)) return fail(dst.error());
        sqlite3_backup* b = sqlite3_backup_init(dst.handle(), "main", src, "main");
        if (!b) return fail(dst.error());
        // -1 copies all pages in a single step. SQLITE_DONE alone counts as success, so a busy or
        // locked database ends in a failure and not in a retry. The backup is finished before the
        // result is tested, which releases it on both paths.
        const int rc = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE)
            return fail(data::sqliteError(dst.handle(), rc, QString::fromUtf8(sqlite3_errstr(rc))).message);
        // The drops touch the snapshot, not the live file. IF EXISTS allows for a data file that
        // lacks one of the tables to be left out.
        for (const QString& t : leaveOut)
            if (!dst.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(data::quoteName(t)))) return fail(dst.error());
        // A report's scratch table with columns of its own is no table of the
        // program: an archive holding it could never be restored.
        const auto present = countTables(dst);
        if (!present) return fail(dst.error());
        for (const ArchiveTable& t : *present)
            if (!data::findTable(t.name) && !dst.exec(QStringLiteral("DROP TABLE %1").arg(data::quoteName(t.name))))
                return fail(dst.error());
        // Dropping a table only marks its pages as free. VACUUM rebuilds the file without them, so
        // the dropped rows neither take up room nor travel along in the archive.
        if (!dst.exec(QStringLiteral("VACUUM"))) return fail(dst.error());
        // Counted again after the drops, because the manifest must list exactly the tables that
        // checkArchive will find in the file.
        const auto tables = countTables(dst);
        const auto schema = dst.scalar(QStringLiteral("PRAGMA user_version"));
        if (!tables || !schema) return fail(dst.error());
        r.manifest.tables = *tables;
        r.manifest.schema = schema->toInt();
    }
    r.manifest.kind = kind;
    r.manifest.made = when.toString(Qt::ISODate);
    // This has to follow the last change to the snapshot, since a later write would break the
    // recorded hash. The same call fills in the byte count.
    r.manifest.sha256 = hashFile(snapshot, &r.manifest.bytes);
    if (r.manifest.sha256.isEmpty()) return fail(QStringLiteral("the snapshot cannot be read back"));
    const QByteArray json = r.manifest.toJson();

    const QString temp = work.filePath(target.fileName());
    {
        int code = 0;
        zip_t* z = zip_open(native(temp).constData(), ZIP_CREATE | ZIP_EXCL, &code);
        if (!z) return fail(zipOpenError(code));
        // libzip does not copy this buffer, and the final 0 tells it not to free it either. `json`
        // therefore has to stay alive and unchanged until zip_close has run.
        zip_source_t* m = zip_source_buffer(z, json.constData(), static_cast<zip_uint64_t>(json.size()), 0);
        if (!m || zip_file_add(z, native(kManifestEntry).constData(), m, ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes over the source only when it succeeds, so on failure it is still
            // ours to free. The error text is fetched before zip_discard destroys the handle that
            // holds it.
            if (m) zip_source_free(m);
            const QString e = zipError(z);
            zip_discard(z);
            return fail(e);
        }
        // Start 0 and length -1 take the whole file. It is read when zip_close runs, not here, so
        // the snapshot must stay in place until then.
        zip_source_t* f = zip_source_file(z, native(snapshot).constData(), 0, -1);
        if (!f || zip_file_add(z, native(kDataEntry).constData(), f, ZIP_FL_ENC_UTF_8) < 0) {
            if (f) zip_source_free(f);
            const QString e = zipError(z);
            zip_discard(z);
            return fail(e);
        }
        // The compressing and writing happen in this call, so a full disk shows up here. A failed
        // zip_close leaves the handle open, which is why it still has to be discarded.
        if (zip_close(z) != 0) {
            const QString e = zipError(z);
            zip_discard(z);
            return fail(e);
        }
    }
    // The contents are flushed before the rename, so that after a power cut the final name cannot
    // stand for a file whose data never reached the disk.
    if (!syncPath(temp, false)) return fail(systemError());

    // Read back the way a restore would before it takes the place of anything.
    {
        const CheckedArchive back = checkArchive(temp, work.path());
        if (!back.ok()) return fail(back.outcome.message);
    }
    // rename replaces an existing file of that name in one step: whoever opens the target finds
    // either the old archive or the complete new one.
    if (std::rename(native(temp).constData(), native(target.absoluteFilePath()).constData()) != 0)
        return fail(systemError());
    // The new archive is already in place by now, so a failed flush of the folder does not turn
    // the result into a failure.
    syncPath(target.absolutePath(), true);
    r.outcome = data::Outcome::done();
    return r;
}

ArchiveResult writeBackup(data::Database& db, ArchiveKind kind, const QDateTime& when)
{
    ArchiveResult r;
    const data::Result<QString> zips = zipsFolder(db);
    if (!zips.ok()) {
        r.outcome = zips.outcome;
        return r;
    }
    const QString& folder = zips.value;
    QStringList leaveOut = tablesNeverArchived();
    // Leaving out the scores means that restoring a master data archive does not touch the live
    // ones. The other kinds, the backup made before a restore included, are written as full
    // archives.
    if (kind == ArchiveKind::MasterData) leaveOut << tbl::scores;
    return writeArchive(db, QDir(folder).filePath(archiveFileName(kind, when)),
                        kind == ArchiveKind::MasterData ? kMasterKind : kFullKind, leaveOut, when);
}

// ---- reading

CheckedArchive::CheckedArchive() = default;
CheckedArchive::~CheckedArchive() = default;
CheckedArchive::CheckedArchive(CheckedArchive&&) noexcept = default;
CheckedArchive& CheckedArchive::operator=(CheckedArchive&&) noexcept = default;
// Empty until checkArchive has made the folder, and empty again after a refusal; dataPath follows
// the same rule.
QString CheckedArchive::folder() const
{
    return dir_ ? dir_->path() : QString();
}
QString CheckedArchive::dataPath() const
{
    return dir_ ? dir_->filePath(kDataEntry) : QString();
}

// The checks run from cheap to costly: entry names and declared sizes, then the manifest, then
// unpacking with the hash, and last the questions put to SQLite. An accepted result keeps the
// folder with the unpacked data file, which restoreArchive goes on to use.
CheckedArchive checkArchive(const QString& archivePath, const QString& workFolder, qint64 maxDataBytes)
{
    CheckedArchive r;
    const QString shown = QDir::toNativeSeparators(archivePath);
    // `r` is captured by reference and moved into the returned value, so each call must be
    // returned at once and `r` not used afterwards. Dropping dir_ first means that a refused
    // result offers no data path.
    auto refuse = [&](const QString& why) {
        r.outcome = data::Outcome::refused(QStringLiteral("The file %1 cannot be restored: %2.").arg(shown, why));
        r.dir_.reset();
        return std::move(r);
    };

    ZipReader zr;
    {
        int code = 0;
        // ZIP_CHECKCONS adds libzip's stricter consistency checks on the archive's structure, so a
        // zip that contradicts itself is refused before its entries are looked at.
        zr.z_ = zip_open(native(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
        if (!zr.z_) return refuse(QStringLiteral("it is not a readable archive (%1)").arg(zipOpenError(code)));
    }
    zip_t* z = zr.z_;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    zip_int64_t manifestAt = -1, dataAt = -1;
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* raw = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        // Each known name has its own slot, where -1 means not seen yet. An unknown name, a
        // repeated name and an unfilled slot are all refused, which leaves archives of exactly two
        // entries, in either order.
        zip_int64_t* slot = name == kManifestEntry ? &manifestAt : name == kDataEntry ? &dataAt : nullptr;
        if (!slot) return refuse(QStringLiteral("it holds an entry that is not ours (\"%1\")").arg(name));
        if (*slot >= 0) return refuse(QStringLiteral("it holds \"%1\" twice").arg(name));
        *slot = i;
    }
    if (manifestAt < 0) return refuse(QStringLiteral("it has no manifest"));
    if (dataAt < 0) return refuse(QStringLiteral("it holds no data file"));

    // Gives the unpacked size the zip declares, or -1 if there is none. It is a claim that
    // readEntry holds the entry to while reading.
    auto entrySize = [&](zip_int64_t i) -> qint64 {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return -1;
        return static_cast<qint64>(st.size);
    };
    const qint64 manifestSize = entrySize(manifestAt), dataSize = entrySize(dataAt);
    if (manifestSize < 0 || dataSize < 0) return refuse(QStringLiteral("its entries cannot be read"));
    if (manifestSize > kMaxManifestBytes || dataSize > maxDataBytes)
        return refuse(QStringLiteral("it is larger than any backup can be"));

    // Reads an entry, never past `limit` bytes, into `sink`; false on any fault.
    auto readEntry = [&](zip_int64_t i, qint64 limit, const std::function<bool(const char*, qint64)>& sink,
                         QString* why) {
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        if (!f) {
            *why = zipError(z);
            return false;
        }
        char buf[65536];
        qint64 total = 0;
        bool ok = true;
        for (;;) {
            const zip_int64_t got = zip_fread(f, buf, sizeof buf);
            if (got < 0) {
                *why = QString::fromLocal8Bit(zip_file_strerror(f));
                ok = false;
                break;
            }
            if (got == 0) break;
            total += got;
            // Tested before the bytes are handed on, so the sink never gets more than `limit`.
            // With a limit of 100000, a first read of 65536 passes; a second of the same size
            // makes 131072 and is refused without being delivered. An entry that ends early is no
            // fault here: for the data file, the later comparison of sizes catches it.
            if (total > limit) {
                *why = QStringLiteral("it holds more than its archive declares");
                ok = false;
                break;
            }
            if (!sink(buf, got)) {
                *why = systemError();
                ok = false;
                break;
            }
        }
        zip_fclose(f);
        return ok;
    };

    QByteArray json;
    QString why;
    if (!readEntry(
            manifestAt, manifestSize,
            [&](const char* p, qint64 k) {
                json.append(p, k);
                return true;
            },
            &why))
        return refuse(QStringLiteral("its manifest cannot be read (%1)").arg(why));
    const data::Result<ArchiveManifest> manifest = ArchiveManifest::fromJson(json);
    if (!manifest) return refuse(manifest.outcome.message);
    r.manifest = manifest.value;
    if (r.manifest.bytes > maxDataBytes) return refuse(QStringLiteral("it is larger than any backup can be"));
    // Compared before unpacking, so an archive whose two size claims disagree costs no disk space.
    if (r.manifest.bytes != dataSize) return refuse(QStringLiteral("its manifest does not match its data file"));

    r.dir_ = std::make_unique<data::WorkFolder>();
    if (const data::Outcome made = r.dir_->create(workFolder, data::kRestoreWork); !made.ok())
        return refuse(QStringLiteral("no room to unpack it (%1)").arg(made.message));
    const QString out = r.dataPath();
    {
        QFile f(out);
        if (!f.open(QIODevice::WriteOnly))
            return refuse(QStringLiteral("no room to unpack it (%1)").arg(f.errorString()));
        QCryptographicHash h(QCryptographicHash::Sha256);
        qint64 written = 0;
        // An entry can inflate to far more than it declares: nothing past the
        // declared size is written.
        const bool ok = readEntry(
            dataAt, dataSize,
            [&](const char* p, qint64 k) {
                // The hash is fed the same bytes that go to the file, which saves a second pass
                // over it. A short write returns something other than `k` and stops the reading.
                h.addData(QByteArrayView(p, k));
                written += k;
                return f.write(p, k) == k;
            },
            &why);
        f.close();
        if (!ok) return refuse(QStringLiteral("its data file cannot be unpacked (%1)").arg(why));
        // toHex gives lowercase digits, so the manifest's hash is lowered first and may be written
        // in either case.
        if (written != r.manifest.bytes || QString::fromLatin1(h.result().toHex()) != r.manifest.sha256.toLower())
            return refuse(QStringLiteral("its data file does not match its checksum"));
    }

    {
        QFile f(out);
        // The length 16 is spelled out so that the closing NUL of SQLite's file header takes part
        // in the comparison.
        if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3\0", 16))
            return refuse(QStringLiteral("its data file is not a RodeoDesk data file"));
    }
    RawDb copy;
    if (!copy.open(out, true)) return refuse(QStringLiteral("its data file cannot be opened"));
    const auto appId = copy.scalar(QStringLiteral("PRAGMA application_id"));
    if (!appId || appId->toInt() != data::Database::kApplicationId)
        return refuse(QStringLiteral("its data file is not a RodeoDesk data file"));
    const auto integrity = copy.scalar(QStringLiteral("PRAGMA integrity_check"));
    if (!integrity || *integrity != QLatin1String("ok")) return refuse(QStringLiteral("its data file is damaged"));
    const auto version = copy.scalar(QStringLiteral("PRAGMA user_version"));
    if (!version) return refuse(QStringLiteral("its data file cannot be read"));
    // An older schema number passes, because restoreArchive brings the unpacked copy up to date
    // before using it. A newer one is refused here.
    if (version->toInt() > data::Database::kSchemaVersion)
        return refuse(QStringLiteral("it was made by a newer version of the program"));
    if (version->toInt() != r.manifest.schema)
        return refuse(QStringLiteral("its manifest does not match its data file"));
    const auto tables = countTables(copy);
    if (!tables) return refuse(QStringLiteral("its data file cannot be read"));
    QStringList unknown, miscounted;
    for (const ArchiveTable& t : r.manifest.tables) {
        // The restore code uses the result of findTable for manifest tables without testing it for
        // null. This check is what allows that, so it must not be loosened alone.
        if (!data::findTable(t.name)) unknown << t.name;
    }
    if (!unknown.isEmpty())
        return refuse(QStringLiteral("it holds tables this program does not know (%1)").arg(unknown.join(", ")));
    const QStringList names = r.manifest.tableNames();
    QSet<QString> listed(names.begin(), names.end());
    for (const ArchiveTable& t : *tables) {
        // remove() is false for a table the manifest does not list, and what stays in `listed` is
        // missing from the file. If the manifest has A with 3 rows and B with 2, and the file has
        // A with 3 and C with 1, then C and B are reported.
        if (!listed.remove(t.name) || r.manifest.rowsOf(t.name) != t.rows) miscounted << t.name;
    }
    miscounted << QStringList(listed.begin(), listed.end());
    if (!miscounted.isEmpty())
        return refuse(
            QStringLiteral("its data file does not hold what its manifest lists (%1)").arg(miscounted.join(", ")));
    const qint64 settingsRows = r.manifest.rowsOf(tbl::sysinfo);
    // An archive without the settings table is accepted, since rowsOf then gives -1; one with 0 or
    // 2 settings rows is not.
    if (settingsRows >= 0 && settingsRows != 1)
        return refuse(QStringLiteral("its settings table holds %1 rows instead of one").arg(settingsRows));
    r.outcome = data::Outcome::done();
    return r;
}

// ---- restoring

namespace {

// The counters that never go back, by table.
struct CounterColumn {
    QString table, column;
};
// restoreArchive notes the live value of these columns before it deletes rows, and afterwards
// keeps whichever of the live and the archived value is larger.
QList<CounterColumn> counterColumns()
{
    QList<CounterColumn> r;
    for (data::Counter c : {data::Counter::ridnum, data::Counter::rodnum, data::Counter::scnum, data::Counter::cnum,
                            data::Counter::stnum, data::Counter::rodfee})
        r.append({tbl::sysinfo, data::counterName(c)});
    r.append({tbl::chkcount, fields::chkcount::chkcnt});
    return r;
}

// The SQL condition that holds for a value its field cannot hold.
QString misfitCondition(const data::FieldDef& f)
{
    // typeof of a NULL is 'null', so for every kind of field a NULL counts as a misfit.
    const QString c = data::quoteName(f.name);
    switch (f.kind) {
        case data::FieldKind::Number: {
            // 10 to the power of 19 exceeds what a qint64 holds, so from that width on only the
            // type is tested. Below it, a width of 3 gives the limit 1000: 999 and -999 fit, 1000
            // and -1000 do not.
            if (f.width >= 19) return QStringLiteral("typeof(%1)<>'integer'").arg(c);
            qint64 limit = 1;
            for (int i = 0; i < f.width; ++i) limit *= 10;
            return QStringLiteral("typeof(%1)<>'integer' OR %1>=%2 OR %1<=-%2").arg(c).arg(limit);
        }
        case data::FieldKind::Logical:
            return QStringLiteral("typeof(%1)<>'integer' OR %1 NOT IN (0, 1)").arg(c);
        case data::FieldKind::Real:
            return QStringLiteral("typeof(%1) NOT IN ('real', 'integer')").arg(c);
        // An empty text is a valid blank date. For text that is no date, date() gives NULL, and IS
        // NOT turns that into true where <> would give NULL and let the value through.
        case data::FieldKind::Date:
            // date() takes 02-30 as it is; the modifier makes it 03-01.
            return QStringLiteral("typeof(%1)<>'text' OR (%1<>'' AND date(%1, '+0 days') IS NOT %1)").arg(c);
        case data::FieldKind::Text:
        case data::FieldKind::Memo:
            break;
    }
    return QStringLiteral("typeof(%1)<>'text'").arg(c);
}

// The first value of the extracted tables that its column cannot hold, as the
// sentence that refuses the archive; empty when every value fits.
QString firstMisfit(RawDb& copy, const QList<ArchiveTable>& tables, QString* dbError)
{
    for (const ArchiveTable& t : tables) {
        const data::TableDef* def = data::findTable(t.name);
        QStringList any;
        for (const data::FieldDef& f : def->fields) any << QStringLiteral("(%1)").arg(misfitCondition(f));
        if (any.isEmpty()) continue;
        const QString table = data::quoteName(t.name);
        // One query per table tests its columns together, and 0 stands for no misfit. The tests
        // column by column below run only for the single row found here.
        const auto id =
            copy.scalar(QStringLiteral("SELECT coalesce((SELECT id FROM %1 WHERE %2 ORDER BY id LIMIT 1), 0)")
                            .arg(table, any.join(QStringLiteral(" OR "))));
        if (!id) {
            *dbError = copy.error();
            return {};
        }
        if (id->toLongLong() == 0) continue;
        // Turns the id into a position people can count to: with ids 2, 5 and 9, a misfit at id 9
        // is reported as row 3. Should the count fail, the id itself is shown.
        const auto row = copy.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE id<=%2").arg(table, *id));
        for (const data::FieldDef& f : def->fields) {
            const auto bad = copy.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE id=%2 AND (%3))")
                                             .arg(table, *id, misfitCondition(f)));
            if (bad && *bad == QLatin1String("1"))
                return QStringLiteral("row %1 of the table %2 holds a value that does not fit the column %3")
                    .arg(row.value_or(*id), t.name, f.name);
        }
    }
    return {};
}

// Blanks the control characters in the text of the restored tables (names typed
// before they were refused at entry); returns "table.column" of each changed column.
std::optional<QStringList> blankControlCharacters(data::Database& db, const QList<ArchiveTable>& tables)
{
    QStringList changed;
    for (const ArchiveTable& t : tables) {
        const data::TableDef* def = data::findTable(t.name);
        QList<const data::FieldDef*> texts;
        // The id comes first, so the text field at index i is column i + 1 of the result.
        QStringList cols{QStringLiteral("id")}, suspect;
        for (const data::FieldDef& f : def->fields) {
            if (f.kind != data::FieldKind::Text && f.kind != data::FieldKind::Memo) continue;
            texts << &f;
            const QString c = data::quoteName(f.name);
            cols << c;
            // Anything outside printable ASCII is looked at closely; GLOB stops at a NUL.
            suspect << QStringLiteral("%1 GLOB '*[^ -~]*' OR instr(%1, char(0))>0").arg(c);
        }
        if (texts.isEmpty()) continue;
        bool ok = false;
        QSqlQuery q = db.query(
            QStringLiteral("SELECT %1 FROM main.%2 WHERE %3")
                .arg(cols.join(QStringLiteral(", ")), data::quoteName(t.name), suspect.join(QStringLiteral(" OR "))),
            {}, &ok);
        if (!ok) return std::nullopt;
        // The changes are collected first and written after the query is finished, so the table is
        // not updated while it is still being read.
        QList<QPair<qint64, QList<QPair<int, QString>>>> fixes;
        while (q.next()) {
            QList<QPair<int, QString>> row;
            for (int i = 0; i < texts.size(); ++i) {
                const bool memo = texts[i]->kind == data::FieldKind::Memo;
                const QString v = q.value(i + 1).toString();
                if (!data::hasControlCharacter(v, memo)) continue;
                const QString blanked = data::blankControlCharacters(v, memo);
                // Memo text is stored as blanked, while plain text also goes through the field's
                // own normalising.
                row.append({i, memo ? blanked : data::Record::normalise(*texts[i], blanked).toString()});
            }
            if (!row.isEmpty()) fixes.append({q.value(0).toLongLong(), row});
        }
        q.finish();
        QSet<int> columns;
        for (const auto& [id, row] : fixes) {
            for (const auto& [i, value] : row) {
                if (!db.exec(QStringLiteral("UPDATE main.%1 SET %2=? WHERE id=?")
                                 .arg(data::quoteName(t.name), data::quoteName(texts[i]->name)),
                             {value, id}))
                    return std::nullopt;
                columns.insert(i);
            }
        }
        // Goes by the table's field order and names each changed column once, however many of its
        // rows were altered.
        for (int i = 0; i < texts.size(); ++i)
            if (columns.contains(i)) changed << t.name + QLatin1Char('.') + texts[i]->name;
    }
    return changed;
}

}  // namespace

QString RestoreResult::notice() const
{
    if (blankedColumns.isEmpty()) return {};
    return QStringLiteral("Control characters in these columns were restored as blanks: %1.")
        .arg(blankedColumns.join(QStringLiteral(", ")));
}

// Everything that can refuse the archive comes before the first change to a live row. The order
// after that is fixed too: hold the tables, back up, attach the copy, open the transaction.
RestoreResult restoreArchive(data::Database& db, data::TableUse& use, const QString& archivePath, const QDateTime& when,
                             qint64 maxDataBytes)
{
    RestoreResult r;
    auto fail = [&](const QString& why, bool inUse = false) {
        r.inUse = inUse;
        r.outcome = inUse ? data::Outcome::refused(why) : data::Outcome::failed(why);
        return r;
    };
    // Takes its reason from db.lastError(), so it has to be called before another statement runs
    // on `db`.
    auto dbFail = [&] {
        const data::DbError e = db.lastError();
        r.inUse = e.kind == data::DbError::InUse;
        r.outcome = data::Outcome::fromError(e);
        r.outcome.message = QStringLiteral("The restore was not made, nothing changed: %1").arg(e.userMessage());
        return r;
    };
    if (db.transactionDepth() != 0) return fail(QStringLiteral("The restore cannot run inside another change."));

    // writeBackup needs this folder further down; asking now refuses the restore before the
    // archive is unpacked.
    const data::Result<QString> zipsHere = zipsFolder(db);
    if (!zipsHere) return fail(zipsHere.outcome.message);
    data::removeStaleWorkFolders(db.folder());
    CheckedArchive archive = checkArchive(archivePath, db.folder(), maxDataBytes);
    if (!archive.ok()) return fail(archive.outcome.message);
    r.manifest = archive.manifest;

    // An archive of an older build gains the columns and tables of this one.
    const QString shown = QDir::toNativeSeparators(archivePath);
    {
        data::Database copy;
        if (const data::Outcome opened = copy.open(archive.folder()); !opened.ok())
            return fail(QStringLiteral("The file %1 cannot be restored: %2").arg(shown, opened.message));
    }
    // Every value must fit its column before any live row changes.
    {
        RawDb copy;
        QString err;
        if (!copy.open(archive.dataPath(), true))
            return fail(QStringLiteral("The file %1 cannot be restored: %2.").arg(shown, copy.error()));
        const QString misfit = firstMisfit(copy, r.manifest.tables, &err);
        // firstMisfit also returns an empty text when a query fails, so the error has to be tested
        // before the empty result is taken to mean that every value fits.
        if (!err.isEmpty())
            return fail(
                QStringLiteral("The file %1 cannot be restored: its data file cannot be read (%2).").arg(shown, err));
        if (!misfit.isEmpty()) return fail(QStringLiteral("The file %1 cannot be restored: %2.").arg(shown, misfit));
    }

    QStringList everyTable;
    for (const data::TableDef& d : data::allTables()) everyTable << d.name;
    // Given back however the restore ends.
    const data::TableHold holds = data::TableHold::exclusive(use, everyTable);
    if (!holds) return fail(holds.refusalMessage(), holds.refusedInUse());

    // Written while the hold is in force, so it records the state about to be replaced. It also
    // has to come before the transaction below, because writeArchive refuses to run inside one.
    const ArchiveResult pre = writeBackup(db, ArchiveKind::PreRestore, when);
    if (!pre.ok()) return fail(QStringLiteral("The restore was not made, nothing changed. ") + pre.outcome.message);
    r.preRestorePath = pre.path;

    if (!db.exec(QStringLiteral("ATTACH DATABASE ? AS rst"), {archive.dataPath()})) return dbFail();
    struct Detach {
        data::Database& db;
        ~Detach() { (void)db.exec(QStringLiteral("DETACH DATABASE rst")); }
    } detach{db};

    // Declared after `detach` so that it is destroyed first: SQLite will not detach a database
    // that a transaction is still using.
    data::Transaction tx(db);
    if (!tx.ok()) return dbFail();

    // The live values kept where they must not go back.
    QList<QPair<CounterColumn, qint64>> liveCounters;
    for (const CounterColumn& c : counterColumns()) {
        const data::TableDef* def = data::findTable(c.table);
        // A table the archive does not list keeps its live rows, so its counter cannot go back and
        // needs no noting.
        if (!def || !def->field(c.column) || r.manifest.rowsOf(c.table) < 0 || !db.tableExists(c.table)) continue;
        bool ok = false;
        QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(max(%1), 0) FROM %2")
                                   .arg(data::quoteName(c.column), data::quoteName(c.table)),
                               {}, &ok);
        if (!ok) return dbFail();
        liveCounters.append({c, q.next() ? q.value(0).toLongLong() : 0});
    }
    // Read now because the DELETE below removes the row that holds it.
    QString liveFtp;
    if (r.manifest.rowsOf(tbl::sysinfo) >= 0) {
        bool ok = false;
        QSqlQuery q = db.query(QStringLiteral("SELECT ftppass FROM sysinfo LIMIT 1"), {}, &ok);
        if (!ok) return dbFail();
        if (q.next()) liveFtp = q.value(0).toString();
    }

    for (const ArchiveTable& t : r.manifest.tables) {
        const data::TableDef* def = data::findTable(t.name);
        // Columns are named from the table's definition, so the two files may hold them in a
        // different order. The id is copied as well, which keeps every row's number.
        QStringList cols{QStringLiteral("id")};
        for (const data::FieldDef& f : def->fields) cols << data::quoteName(f.name);
        const QString list = cols.join(QStringLiteral(", "));
        // The table's live rows are replaced, not merged. The prefixes main and rst are needed
        // because both databases hold tables of the same names.
        if (!db.exec(QStringLiteral("DELETE FROM main.%1").arg(data::quoteName(t.name)))) return dbFail();
        if (!db.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM rst.%1 ORDER BY id")
                         .arg(data::quoteName(t.name), list)))
            return dbFail();
    }
    // With two arguments max is SQLite's scalar function: a live 150 against an archived 120 stays
    // 150, while an archived 200 wins.
    for (const auto& [c, live] : liveCounters) {
        if (!db.exec(QStringLiteral("UPDATE %1 SET %2 = max(%2, ?)")
                         .arg(data::quoteName(c.table), data::quoteName(c.column)),
                     {live}))
            return dbFail();
    }
    // An archive's counters may lie below its own rows.
    if (!db.raiseCountersToRowsHeld()) return dbFail();
    const auto blanked = blankControlCharacters(db, r.manifest.tables);
    if (!blanked) return dbFail();
    r.blankedColumns = *blanked;
    if (r.manifest.rowsOf(tbl::sysinfo) >= 0) {
        bool ok = false;
        QSqlQuery q = db.query(QStringLiteral("SELECT ftppass FROM sysinfo LIMIT 1"), {}, &ok);
        if (!ok) return dbFail();
        const QString restored = q.next() ? q.value(0).toString() : QString();
        q.finish();
        QString plain;
        // A stored value that this data folder's Secrets cannot open would be of no use here, so
        // the live one is put back in its place. An archived value that is empty stays empty.
        if (!restored.isEmpty() && !data::Secrets(db.folder()).open(restored, &plain) &&
            !db.exec(QStringLiteral("UPDATE sysinfo SET ftppass=?"), {liveFtp}))
            return dbFail();
    }
    if (!tx.commit()) return dbFail();
    r.outcome = data::Outcome::done();
    return r;
}

}  // namespace exchange
