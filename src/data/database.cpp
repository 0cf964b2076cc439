#include "data/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QTextStream>
#include <QUuid>
#include <cerrno>

#include "data/delivered.h"
#include "data/faultpoint.h"
#include "data/names.h"
#include "data/rawsqlite.h"

namespace data {

Q_LOGGING_CATEGORY(lcData, "rodeodesk.data")

namespace {
int g_busyTimeoutMs = Database::kDefaultBusyTimeoutMs;

// The verb and table of a statement, to tell the user what could not be done.
QString sentenceFor(const QString& sql, QString* table)
{
    static const QRegularExpression tableRe(
        QStringLiteral(
            R"re(\b(?:FROM|INTO|UPDATE|TABLE(?:\s+IF\s+(?:NOT\s+)?EXISTS)?|ON)\s+"?([A-Za-z_][A-Za-z0-9_]*)"?)re"),
        QRegularExpression::CaseInsensitiveOption);
    const QString verb = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    const auto m = tableRe.match(sql);
    *table = m.hasMatch() ? m.captured(1) : QString();
    if (table->startsWith(QLatin1String("sqlite_")) || table->startsWith(QLatin1String("pragma_"))) table->clear();
    const QString t = *table;
    if (t.isEmpty()) return QStringLiteral("The data could not be read or stored.");
    if (verb == QLatin1String("SELECT")) return QStringLiteral("The table %1 could not be read.").arg(t);
    if (verb == QLatin1String("INSERT")) return QStringLiteral("A new row could not be added to the table %1.").arg(t);
    if (verb == QLatin1String("UPDATE"))
        return QStringLiteral("The changes could not be stored in the table %1.").arg(t);
    if (verb == QLatin1String("DELETE")) return QStringLiteral("Rows could not be deleted from the table %1.").arg(t);
    return QStringLiteral("The table %1 could not be prepared.").arg(t);
}
}  // namespace

QString dataInUseMessage()
{
    return QStringLiteral("The data is in use at another station. Please try again when it is free.");
}

QString deletedElsewhereMessage()
{
    return QStringLiteral("This record was deleted at another station.");
}
QString changedElsewhereMessage()
{
    return QStringLiteral("This record was changed at another station.");
}

QString readOnlyMessage()
{
    return QStringLiteral("The data folder is read-only, so nothing could be stored.");
}

bool folderIsReadOnly(const QString& folder)
{
    if (readOnlyFoldersSimulated()) return true;
    return ::access(QFile::encodeName(folder).constData(), W_OK) != 0 && (errno == EROFS || errno == EACCES);
}

QString diskFullMessage()
{
    return QStringLiteral("The disk holding the data folder is full; nothing was stored.");
}

bool isDiskFull(int sqliteCode, int systemErrno)
{
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_FULL || (primary == SQLITE_IOERR && (systemErrno == ENOSPC || systemErrno == EDQUOT));
}

QString DbError::userMessage() const
{
    switch (kind) {
        case InUse:
            return dataInUseMessage();
        case ReadOnly:
            return readOnlyMessage();
        case DiskFull:
            return diskFullMessage();
        case None:
        case Failed:
        case Limit:
        case Stale:
        case Refused:
            break;
    }
    return message.isEmpty() ? QStringLiteral("The data could not be read or stored.") : message;
}

void Database::setBusyTimeoutMs(int ms)
{
    g_busyTimeoutMs = ms;
}
int Database::busyTimeoutMs()
{
    return g_busyTimeoutMs;
}

QString quoteName(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString sqlType(const FieldDef& f)
{
    switch (f.kind) {
        case FieldKind::Number:
        case FieldKind::Logical:
            return QStringLiteral("INTEGER");
        case FieldKind::Real:
            return QStringLiteral("REAL");
        default:
            return QStringLiteral("TEXT");
    }
}

QString sqlDefault(const FieldDef& f)
{
    switch (f.kind) {
        case FieldKind::Number:
        case FieldKind::Logical:
        case FieldKind::Real:
            return QStringLiteral("0");
        default:
            return QStringLiteral("''");
    }
}

Database::Database() : connName_(QStringLiteral("qv-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

Database::~Database()
{
    close();
}

QString Database::path() const
{
    return QDir(folder_).filePath(QStringLiteral("qv.db"));
}

bool Database::isOpen() const
{
    return db_.isValid() && db_.isOpen();
}

namespace {

quint32 be32(const QByteArray& h, int at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(h.constData() + at);
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

// The byte SQLite readers and writers lock to take a shared hold (see its file-locking notes):
// a read lock there keeps any writer from changing the file while its header is read.
constexpr off_t kSqliteSharedFirst = 0x40000002;
constexpr off_t kSqliteSharedSize = 510;

// Reads the first 100 bytes and the size of a database file while no writer can change it.
bool readHeaderSteady(const QString& file, QByteArray* head, qint64* size)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock l {};
    l.l_type = F_RDLCK;
    l.l_whence = SEEK_SET;
    l.l_start = kSqliteSharedFirst;
    l.l_len = kSqliteSharedSize;
    QElapsedTimer waited;
    waited.start();
    bool locked = false;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &l) == 0) {
            locked = true;
            break;
        }
        // Without open-file-description locks the header is read as it is.
        if ((errno != EAGAIN && errno != EACCES) || waited.elapsed() > g_busyTimeoutMs) break;
        ::usleep(5000);
    }
    QByteArray h(100, '\0');
    const ssize_t n = ::pread(fd, h.data(), h.size(), 0);
    struct stat st {};
    const bool ok = n >= 0 && ::fstat(fd, &st) == 0;
    if (locked) {
        l.l_type = F_UNLCK;
        ::fcntl(fd, F_OFD_SETLK, &l);
    }
    ::close(fd);
    if (!ok) return false;
    h.resize(n);
    *head = h;
    *size = st.st_size;
    return true;
}

// Whether the journal beside an empty data file describes an empty database: the
// one a first start writes before its first commit reaches the file. It is one
// header (its magic and record count still zero until the journal is synced)
// recording no page and an original size of 0, so playing it leaves the file empty.
bool journalOfEmptyDatabase(const QString& journal)
{
    QFile f(journal);
    constexpr qint64 kLargestSector = 65536;
    if (!f.open(QIODevice::ReadOnly) || f.size() < 28 || f.size() > kLargestSector) return false;
    const QByteArray j = f.readAll();
    if (j.size() != f.size()) return false;
    static const QByteArray magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    const bool synced = j.left(8) == magic;
    if (!synced && j.left(8) != QByteArray(8, '\0')) return false;
    const quint32 records = be32(j, 8), originalPages = be32(j, 16), sector = be32(j, 20), page = be32(j, 24);
    auto powerOfTwo = [](quint32 v) { return v >= 512 && v <= kLargestSector && (v & (v - 1)) == 0; };
    if (records != 0 || originalPages != 0 || !powerOfTwo(sector) || !powerOfTwo(page) || j.size() > qint64(sector))
        return false;
    for (qsizetype i = 28; i < j.size(); ++i)
        if (j[i] != '\0') return false;
    return true;
}

}  // namespace

QString Database::notOursMessage(const QString& file)
{
    return QStringLiteral("The file %1 is not a RodeoDesk data file. It was left as it is.").arg(file);
}

QString Database::newerMessage(const QString& file)
{
    return QStringLiteral(
               "The data file %1 was made by a newer version of RodeoDesk. Use that version, "
               "or restore a backup made with this one. The file was left as it is.")
        .arg(file);
}

QString Database::damagedMessage(const QString& file)
{
    return QStringLiteral(
               "The data file %1 is damaged. Restore the data folder from a backup. "
               "The file was left as it is.")
        .arg(file);
}

Outcome Database::checkHeader(const QString& file)
{
    QByteArray h;
    qint64 size = 0;
    if (!readHeaderSteady(file, &h, &size)) {
        return Outcome::failed(QStringLiteral("The data file %1 cannot be read.").arg(file));
    }
    const QString journal = file + QStringLiteral("-journal");
    const bool hotJournal = QFileInfo(journal).size() > 0;
    if (size == 0) {
        // SQLite would play a journal left beside an empty file into it: only one that
        // leaves the file empty (a first start that ended before its commit) is harmless.
        if (!hotJournal || journalOfEmptyDatabase(journal)) return Outcome::done();
        return Outcome::refused(notOursMessage(file));
    }
    if (h.size() < 16 || h.left(16) != QByteArray("SQLite format 3\0", 16)) {
        return Outcome::refused(notOursMessage(file));
    }
    if (h.size() < 100) {
        return Outcome::refused(damagedMessage(file));
    }
    const quint32 appId = be32(h, 68);
    const quint32 version = be32(h, 60);
    const quint32 rawPage = (quint32(quint8(h[16])) << 8) | quint8(h[17]);
    const qint64 pageSize = rawPage == 1 ? 65536 : rawPage;
    const qint64 pages = be32(h, 92) == be32(h, 24) ? be32(h, 28) : 0;
    if (appId != quint32(kApplicationId)) {
        // A file without an id is taken over only while it holds nothing yet.
        const bool blank = appId == 0 && version == 0 && !hotJournal && size <= pageSize;
        if (!blank) {
            return Outcome::refused(notOursMessage(file));
        }
    }
    if (version > quint32(kSchemaVersion)) {
        return Outcome::refused(newerMessage(file));
    }
    const bool pageSizeOk = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    // A crashed commit that grew the file may leave it short until its journal is rolled back.
    if (!pageSizeOk || (!hotJournal && pages > 0 && size < pages * pageSize)) {
        return Outcome::refused(damagedMessage(file));
    }
    return Outcome::done();
}

Outcome Database::open(const QString& folder)
{
    close();
    folder_ = QDir(folder).absolutePath();
    const QString file = path();
    createdNow_ = !QFile::exists(file);
    settingsRemade_ = false;
    settingsMerged_ = false;
    auto fail = [&](const QString& msg) {
        close();
        return Outcome::failed(msg);
    };
    // Look at the header before SQLite reads the file: SQLite would roll back a foreign
    // file's journal or take over a newer build's file.
    if (!createdNow_)
        if (const Outcome header = checkHeader(file); !header.ok()) return fail(header.message);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connName_);
    db_.setDatabaseName(file);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(g_busyTimeoutMs) +
                          (readOnlyFoldersSimulated() ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
    if (!db_.open()) {
        qCWarning(lcData).noquote() << file << "|" << db_.lastError().text();
        return fail(QStringLiteral("The data file %1 cannot be opened.").arg(file));
    }
    // The start's look at the file is one read transaction: one shared lock, and
    // the schema read once. Nothing touches the file before its first statement.
    const bool reading = exec(QStringLiteral("BEGIN"));
    QSqlQuery tc(db_);
    tc.setForwardOnly(true);
    if (!tc.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !tc.next()) {
        const int code = tc.lastError().nativeErrorCode().toInt() & 0xff;
        if (code == 11 || code == 26) return fail(damagedMessage(file));  // SQLITE_CORRUPT, SQLITE_NOTADB
        qCWarning(lcData).noquote() << file << "|" << tc.lastError().text();
        return fail(QStringLiteral("The data file %1 cannot be opened.").arg(file));
    }
    const int objects = tc.value(0).toInt();
    tc.finish();
    if (objects == 0) createdNow_ = true;
    const bool current = !createdNow_ && schemaCurrent();
    if (reading && !exec(QStringLiteral("COMMIT"))) {  // ends a read: nothing of it to lose
        qCWarning(lcData).noquote() << file << "| COMMIT |" << lastError_.userMessage();
        (void)exec(QStringLiteral("ROLLBACK"));
    }
    for (const char* pragma : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=OFF"})
        if (!exec(QString::fromLatin1(pragma)))
            qCWarning(lcData).noquote() << file << "|" << pragma << "|" << lastError_.userMessage();
    if (!current && !updateSchema())
        return fail(QStringLiteral("The data file %1 cannot be prepared: %2").arg(file, lastError_.userMessage()));
    return Outcome::done();
}

void Database::close()
{
    if (db_.isValid()) {
        if (db_.isOpen()) db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connName_);
    }
    depth_ = 0;
}

int Database::systemErrno() const
{
    sqlite3* h = sqliteHandle(db_);
    return h ? sqlite3_system_errno(h) : 0;
}

DbError Database::errorFrom(const QSqlError& e, const QString& sql) const
{
    DbError r;
    const QString sentence = sentenceFor(sql, &r.table);
    r.kind = sqliteErrorKind(e.nativeErrorCode().toInt(), systemErrno(), e.text());
    r.message = r.kind == DbError::Failed ? sentence : r.userMessage();
    qCWarning(lcData).noquote() << folder_ << "|" << e.nativeErrorCode() << e.text() << "|" << sql.simplified();
    return r;
}

QSqlQuery Database::query(const QString& sql, const QVariantList& binds, bool* ok)
{
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (binds.isEmpty() && !prepareOnly_) {
        // Run as it is: preparing for binds first scans the text for placeholders, which
        // a start's long CREATE statements pay for many times.
        const bool good = q.exec(sql);
        if (!good) lastError_ = errorFrom(q.lastError(), sql);
        if (ok) *ok = good;
        return q;
    }
    bool good = q.prepare(sql);
    if (prepareOnly_) {
        if (!good) prepareOnly_->append(sql + QStringLiteral(": ") + q.lastError().text());
        if (ok) *ok = good;
        return q;
    }
    if (good) {
        for (int i = 0; i < binds.size(); ++i) {
            const QVariant& v = binds[i];
            if (v.typeId() == QMetaType::Bool)
                q.bindValue(i, v.toBool() ? 1 : 0);
            else
                q.bindValue(i, v);
        }
        good = q.exec();
    }
    if (!good) lastError_ = errorFrom(q.lastError(), sql);
    if (ok) *ok = good;
    return q;
}

bool Database::exec(const QString& sql, const QVariantList& binds)
{
    bool ok = false;
    QSqlQuery q = query(sql, binds, &ok);
    q.finish();
    return ok;
}

bool Database::begin()
{
    if (depth_ == 0) {
        if (!exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
    } else if (!exec(QStringLiteral("SAVEPOINT sp%1").arg(depth_))) {
        return false;
    }
    ++depth_;
    return true;
}

bool Database::commit()
{
    if (depth_ <= 0) return false;
    --depth_;
    if (depth_ == 0) {
        if (exec(QStringLiteral("COMMIT"))) return true;
        (void)exec(QStringLiteral("ROLLBACK"));  // the COMMIT's error is the one to tell
        return false;
    }
    return exec(QStringLiteral("RELEASE sp%1").arg(depth_));
}

void Database::rollback()
{
    if (depth_ <= 0) return;
    --depth_;
    if (depth_ == 0) {
        const DbError keep = lastError_;
        (void)exec(QStringLiteral("ROLLBACK"));  // a failed rollback leaves SQLite to end the transaction
        lastError_ = keep;
    } else {
        (void)exec(QStringLiteral("ROLLBACK TO sp%1").arg(depth_));
        (void)exec(QStringLiteral("RELEASE sp%1").arg(depth_));
    }
}

void Database::rollbackAll()
{
    if (depth_ <= 0) return;
    const DbError keep = lastError_;
    (void)exec(QStringLiteral("ROLLBACK"));
    lastError_ = keep;
    depth_ = 0;
}

bool Database::tableExists(const QString& name)
{
    bool ok = false;
    QSqlQuery q = query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?"), {name}, &ok);
    return ok && q.next();
}

static QString indexSql(const TableDef& def, const IndexTag& t)
{
    QStringList cols;
    for (const auto& p : t.parts) cols << quoteName(p.column) + (p.descending ? " DESC" : "");
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(quoteName(def.name + "_" + t.name), quoteName(def.name), cols.join(", "));
}

bool Database::ensureTable(const TableDef& def)
{
    return ensureTable(def, tableExists(def.name));
}

bool Database::ensureTable(const TableDef& def, bool exists)
{
    if (!exists) {
        QStringList cols{QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT")};
        for (const auto& f : def.fields)
            cols << QStringLiteral("%1 %2 NOT NULL DEFAULT %3").arg(quoteName(f.name), sqlType(f), sqlDefault(f));
        if (!exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteName(def.name), cols.join(", ")))) return false;
        if (!deliverRows(def)) return false;
    } else {
        bool ok = false;
        QSqlQuery q = query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {def.name}, &ok);
        if (!ok) return false;
        QSet<QString> have;
        while (q.next()) have.insert(q.value(0).toString());
        q.finish();
        for (const auto& f : def.fields) {
            if (have.contains(f.name)) continue;
            if (!exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3 NOT NULL DEFAULT %4")
                          .arg(quoteName(def.name), quoteName(f.name), sqlType(f), sqlDefault(f))))
                return false;
        }
    }
    for (const auto& t : def.tags)
        if (!exec(indexSql(def, t))) return false;
    return true;
}

namespace {

// The double-quoted names in a CREATE text, as views into it. Case is compared only
// when a name is not there as written: lowering the whole text costs more than the check.
class QuotedNames {
public:
    explicit QuotedNames(const QString& sql)
    {
        for (qsizetype at = sql.indexOf(QLatin1Char('"')); at >= 0;) {
            const qsizetype end = sql.indexOf(QLatin1Char('"'), at + 1);
            if (end < 0) break;
            names_.insert(QStringView(sql).sliced(at + 1, end - at - 1));
            at = sql.indexOf(QLatin1Char('"'), end + 1);
        }
    }
    bool contains(const QString& name) const
    {
        if (names_.contains(QStringView(name))) return true;
        for (const QStringView n : names_)
            if (n.compare(name, Qt::CaseInsensitive) == 0) return true;
        return false;
    }

private:
    QSet<QStringView> names_;
};

}  // namespace

bool Database::schemaCurrent()
{
    // Its statements share one read transaction unless a transaction is open already.
    sqlite3* h = sqliteHandle(db_);
    const bool own = h && sqlite3_get_autocommit(h) && exec(QStringLiteral("BEGIN"));
    const bool current = schemaLooksCurrent();
    if (own && !exec(QStringLiteral("COMMIT"))) (void)exec(QStringLiteral("ROLLBACK"));  // a read: nothing to keep
    return current;
}

bool Database::schemaLooksCurrent()
{
    // Read-only look: a start at one station never waits for another's write lock
    // when nothing needs adding. The tables' own CREATE texts name their columns
    // (quoted, as this program writes them); only a table whose text does not
    // show a column is asked for its columns one by one.
    bool ok = false;
    QSqlQuery q =
        query(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('table','index')"), {}, &ok);
    if (!ok) return false;
    QHash<QString, QString> tableSql;
    QSet<QString> indexes;
    while (q.next()) {
        if (q.value(0).toString() == QLatin1String("table"))
            tableSql.insert(q.value(1).toString(), q.value(2).toString());
        else
            indexes.insert(q.value(1).toString());
    }
    q.finish();
    for (const auto& def : allTables()) {
        const auto sql = tableSql.constFind(def.name);
        if (sql == tableSql.constEnd()) return false;
        const QuotedNames named(*sql);
        bool shown = true;
        for (const auto& f : def.fields)
            if (!named.contains(f.name)) {
                shown = false;
                break;
            }
        if (!shown) {
            QSqlQuery c = query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {def.name}, &ok);
            if (!ok) return false;
            QSet<QString> have;
            while (c.next()) have.insert(c.value(0).toString().toLower());
            c.finish();
            for (const auto& f : def.fields)
                if (!have.contains(f.name.toLower())) return false;
        }
        for (const auto& t : def.tags)
            if (!indexes.contains(def.name + "_" + t.name)) return false;
    }
    QSqlQuery v =
        query(QStringLiteral("SELECT (SELECT application_id FROM pragma_application_id), "
                             "(SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sysinfo)"),
              {}, &ok);
    if (!ok || !v.next()) return false;
    const bool current =
        v.value(0).toInt() == kApplicationId && v.value(1).toInt() >= kSchemaVersion && v.value(2).toInt() == 1;
    v.finish();
    return current && !helpTopicsMissing(*this);
}

bool Database::ensureSchema()
{
    return schemaCurrent() || updateSchema();
}

bool Database::updateSchema()
{
    Transaction tx(*this);
    if (!tx.ok()) return false;
    bool ok = false;
    QSqlQuery q = query(QStringLiteral("PRAGMA user_version"), {}, &ok);
    const int have = ok && q.next() ? q.value(0).toInt() : 0;
    q.finish();
    if (!ok) return false;
    // Read inside the write transaction: a station that started at the same time may have done it.
    if (have < 2 && !giveIdsNeverReused()) return false;
    // The tables there, read once: a first start makes every one.
    QSet<QString> there;
    {
        QSqlQuery t = query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"), {}, &ok);
        if (!ok) return false;
        while (t.next()) there.insert(t.value(0).toString());
    }
    for (const auto& def : allTables())
        if (!ensureTable(def, there.contains(def.name))) return false;
    // A first start has written its journal by now; the file itself is still empty.
    if (createdNow_) faultPoint("first-start-journal");
    if (!addMissingHelpTopics(*this)) return false;
    if (const TableDef* sys = findTable(tbl::sysinfo)) {
        // A settings table left without its row gets the delivered one back.
        bool ok = false;
        QSqlQuery q = query(QStringLiteral("SELECT count(*) FROM sysinfo"), {}, &ok);
        const int rows = ok && q.next() ? q.value(0).toInt() : -1;
        q.finish();
        if (rows < 0) return false;
        const bool empty = rows == 0;
        if (rows > 1) {
            if (!mergeSettingsRows()) return false;
            settingsMerged_ = true;
        } else if (empty && !createdNow_) {
            if (!deliverRows(*sys) || !raiseCountersToRowsHeld()) return false;
            settingsRemade_ = true;
        } else if (empty && !deliverRows(*sys)) {
            return false;
        }
    }
    if (!exec(QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId))) return false;
    if (have < kSchemaVersion && !exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion))) return false;
    return tx.commit();
}

bool Database::giveIdsNeverReused()
{
    // Tables of earlier builds have "id INTEGER PRIMARY KEY", which hands a deleted
    // highest id to the next row. Each is rebuilt with AUTOINCREMENT, rows keeping their ids.
    bool ok = false;
    QSqlQuery t = query(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"), {}, &ok);
    if (!ok) return false;
    QStringList rebuild;
    while (t.next())
        if (!t.value(1).toString().contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive))
            rebuild << t.value(0).toString();
    t.finish();
    for (const QString& name : rebuild) {
        QSqlQuery c = query(
            QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) ORDER BY cid"),
            {name}, &ok);
        if (!ok) return false;
        QStringList defs{QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT")}, cols{QStringLiteral("id")};
        bool hasId = false;
        while (c.next()) {
            const QString col = c.value(0).toString();
            if (col == QLatin1String("id")) {
                hasId = c.value(4).toInt() == 1 &&
                        c.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
                continue;
            }
            QString d = quoteName(col) + QLatin1Char(' ') + c.value(1).toString();
            if (c.value(2).toInt() != 0) d += QStringLiteral(" NOT NULL");
            if (!c.value(3).isNull()) d += QStringLiteral(" DEFAULT ") + c.value(3).toString();
            defs << d;
            cols << quoteName(col);
        }
        c.finish();
        if (!hasId) continue;  // not one of ours: left as it is
        QSqlQuery ix =
            query(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name=? AND sql IS NOT NULL"),
                  {name}, &ok);
        if (!ok) return false;
        QStringList indexes;
        while (ix.next()) indexes << ix.value(0).toString();
        ix.finish();
        const QString fresh = name + QStringLiteral("__rebuilt");
        const QString list = cols.join(QStringLiteral(", "));
        if (!exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteName(fresh), defs.join(QStringLiteral(", ")))) ||
            !exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(quoteName(fresh), list, quoteName(name))))
            return false;
        faultPoint("schema-rebuild");
        if (!exec(QStringLiteral("DROP TABLE %1").arg(quoteName(name))) ||
            !exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteName(fresh), quoteName(name))))
            return false;
        for (const QString& sql : indexes)
            if (!exec(sql)) return false;
    }
    return true;
}

bool Database::mergeSettingsRows()
{
    // The first row stays; it takes the highest counters of every row, so that
    // no number any of them issued is issued again.
    QStringList sets;
    for (const QString counter : {fields::sysinfo::ridnum, fields::sysinfo::rodnum, fields::sysinfo::scnum,
                                  fields::sysinfo::cnum, fields::sysinfo::stnum, fields::sysinfo::rodfee})
        sets << QStringLiteral("%1=(SELECT max(%1) FROM sysinfo)").arg(quoteName(counter));
    return exec(QStringLiteral("UPDATE sysinfo SET %1 WHERE id=(SELECT min(id) FROM sysinfo)").arg(sets.join(", "))) &&
           exec(QStringLiteral("DELETE FROM sysinfo WHERE id<>(SELECT min(id) FROM sysinfo)")) &&
           raiseCountersToRowsHeld();
}

bool Database::raiseCountersToRowsHeld()
{
    // A remade settings record must never issue a number some row already has.
    for (const QString counter : {fields::sysinfo::ridnum, fields::sysinfo::rodnum, fields::sysinfo::scnum,
                                  fields::sysinfo::cnum, fields::sysinfo::stnum, fields::sysinfo::rodfee}) {
        QStringList parts;
        for (const auto& def : allTables()) {
            if (def.name == tbl::sysinfo || !def.field(counter)) continue;
            // An entry number of 9999999 stands for no entry.
            parts << QStringLiteral("SELECT max(%1) AS m FROM %2%3")
                         .arg(quoteName(counter), quoteName(def.name),
                              counter == fields::sysinfo::scnum ? QStringLiteral(" WHERE scnum < 9999999") : QString());
        }
        if (parts.isEmpty()) continue;
        if (!exec(QStringLiteral("UPDATE sysinfo SET %1=max(%1, (SELECT coalesce(max(m), 0) FROM (%2)))")
                      .arg(quoteName(counter), parts.join(QStringLiteral(" UNION ALL ")))))
            return false;
    }
    return true;
}

bool Database::reindex(const TableDef& def)
{
    Transaction tx(*this);
    if (!tx.ok()) return false;
    for (const auto& t : def.tags) {
        if (!exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoteName(def.name + "_" + t.name)))) return false;
        if (!exec(indexSql(def, t))) return false;
    }
    return tx.commit();
}

bool Database::vacuum()
{
    return exec(QStringLiteral("VACUUM"));
}

}  // namespace data
