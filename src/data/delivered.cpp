// The rows and files delivered with the data: they go into a table when the
// table is first made, and into the data folder when a file is missing.
#include "data/delivered.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <QTextStream>
#include <cerrno>
#include <mutex>
#include <thread>

#include "data/database.h"
#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"

namespace data {

// An unopenable resource gives an empty list, so to a caller it looks the same as one with no
// rows. Empty columns are kept in place, which means callers only have to check the column count
// before indexing.
QList<QStringList> readDeliveredTsv(const QString& resource)
{
    QList<QStringList> rows;
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        QStringList cols = line.split(QLatin1Char('\t'));
        // Done after the split into lines and columns, since a real line break in the resource
        // would already have ended the row.
        for (auto& c : cols) c.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        rows.append(cols);
    }
    return rows;
}

// Picks the rows by table name; a table with none to deliver falls through to true. The first
// failed insert ends it with false, and rows inserted before that are not taken back here.
bool Database::deliverRows(const TableDef& def)
{
    Table t(*this, def);
    if (def.name == tbl::sysinfo) {
        Record r = deliveredSysinfo();
        return t.insert(r);
    }
    if (def.name == tbl::states) {
        for (const auto& cols : readDeliveredTsv(QStringLiteral(":/assets/states.tsv"))) {
            // A row too short for the two indexes below is skipped and does not fail the delivery.
            if (cols.size() < 2) continue;
            Record r = t.blank();
            r.setText(fields::states::code, cols[0]);
            r.setText(fields::states::state, cols[1]);
            if (!t.insert(r)) return false;
        }
        return true;
    }
    // This path compares with the topics already held, unlike the other branches, which insert
    // without looking.
    if (def.name == tbl::volqhelp) return addMissingHelpTopics(*this);
    if (def.name == tbl::titles) {
        // The positions the positions list protects, each sent to nationals.
        for (const char* position : {"PRESIDENT", "SECRETARY", "NATIONAL DIRECTOR"}) {
            Record r = t.blank();
            r.setText(fields::titles::position, QString::fromLatin1(position));
            r.setLogical(fields::titles::natsend, true);
            if (!t.insert(r)) return false;
        }
        return true;
    }
    if (def.name == tbl::announce) {
        Record r = t.blank();
        return t.insert(r);
    }
    // A definition without the chkcnt field gets no row and ends at the final return true.
    if (def.name == tbl::chkcount && def.field(fields::chkcount::chkcnt)) {
        Record r = t.blank();
        return t.insert(r);
    }
    if (def.name == tbl::chktext) {
        // The number words of the amount in words: 1 to 20 and the tens.
        static const char* const words[] = {"One",     "Two",       "Three",    "Four",     "Five",
                                            "Six",     "Seven",     "Eight",    "Nine",     "Ten",
                                            "Eleven",  "Twelve",    "Thirteen", "Fourteen", "Fifteen",
                                            "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};
        static const char* const tens[] = {"Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
        QList<QPair<int, QString>> rows;
        for (int n = 1; n <= 20; ++n) rows.append({n, QString::fromLatin1(words[n - 1])});
        // k = 0 gives 30 with "Thirty" and k = 6 gives 90 with "Ninety", so the bound must match
        // the length of tens.
        for (int k = 0; k < 7; ++k) rows.append({30 + 10 * k, QString::fromLatin1(tens[k])});
        for (const auto& [number, text] : rows) {
            Record r = t.blank();
            r.setInteger(fields::chktext::number, number);
            r.setText(fields::chktext::text, text);
            if (!t.insert(r)) return false;
        }
        return true;
    }
    return true;
}

namespace {

// The topics the help table holds, trimmed, read in one statement; false when it cannot be read.
bool topicsHeld(Database& db, QSet<QString>* topics)
{
    bool ok = false;
    // Trailing spaces are cut because the delivered topics are compared trimmed: a stored "ABC  "
    // must match a delivered "ABC", or the topic would be added a second time.
    QSqlQuery q = db.query(QStringLiteral("SELECT rtrim(topic) FROM volqhelp"), {}, &ok);
    if (!ok) return false;
    while (q.next()) topics->insert(q.value(0).toString());
    return true;
}

}  // namespace

bool addMissingHelpTopics(Database& db)
{
    const TableDef* def = findTable(tbl::volqhelp);
    // Having no help table counts as success, as there is nothing to fill up.
    if (!def || !db.tableExists(def->name)) return true;
    QSet<QString> held;
    if (!topicsHeld(db, &held)) return false;
    Table t(db, *def);
    for (const auto& cols : readDeliveredTsv(QStringLiteral(":/assets/helptopics.tsv"))) {
        if (cols.size() < 3) continue;
        const QString topic = cols[0].trimmed();
        if (held.contains(topic)) continue;
        Record r = t.blank();
        r.setText(fields::volqhelp::topic, topic);
        r.setText(fields::volqhelp::hdr, cols[1]);
        r.setText(fields::volqhelp::details, cols[2]);
        if (!t.insert(r)) return false;
        // Remembering the topic keeps a second line with the same topic in the resource from being
        // inserted; the first one wins.
        held.insert(topic);
    }
    return true;
}

// Answers true when the table cannot be read. The column count and the trimming must stay the same
// as in addMissingHelpTopics, else a topic could be reported missing that the other function
// skips.
bool helpTopicsMissing(Database& db)
{
    QSet<QString> held;
    if (!topicsHeld(db, &held)) return true;
    for (const auto& cols : readDeliveredTsv(QStringLiteral(":/assets/helptopics.tsv")))
        if (cols.size() >= 3 && !held.contains(cols[0].trimmed())) return true;
    return false;
}

namespace {

// deliverFiles acts on each result: Done is queued for the disk flush, There needs nothing more,
// Failed is reported, and Unsupported leads to an ordinary copy.
enum class Written { Done, There, Failed, Unsupported };

// Writes `bytes` as a new file `target`, whole or not at all and never over a file
// that is there: the file is made unnamed in its folder and named once complete.
Written writeNewFile(const QString& target, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(target);
    const int fd =
        ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    // These errors mean that the kernel or file system has no O_TMPFILE, where a copy can still
    // work. Others, such as a missing permission or a full disk, are final.
    if (fd < 0)
        return errno == EISDIR || errno == EOPNOTSUPP || errno == EINVAL ? Written::Unsupported : Written::Failed;
    // The umask may have taken bits from the mode given to open; with umask 077 the file would be
    // 0600 and unreadable for other users.
    bool ok = ::fchmod(fd, 0644) == 0;
    // write may take fewer bytes than asked: if 4096 of 10000 go out, the next round asks for the
    // remaining 5904. A result of 0 counts as failure, which prevents an endless loop. Empty
    // content skips the loop and still gives an empty file.
    for (qsizetype at = 0; ok && at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        // Must come before the addition below, which would move the position back by one on -1.
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        at += n;
    }
    Written r = Written::Failed;
    if (ok) {
        // Linking through /proc gives the open file a name without the privilege that linking
        // directly by descriptor can require.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        // linkat does not replace an existing name, so a file that appeared since the caller's
        // check stays as it is and gives There. ENOENT can mean that /proc is not mounted, hence
        // the fallback to a copy.
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            r = Written::Done;
        else
            r = errno == EEXIST ? Written::There : errno == ENOENT ? Written::Unsupported : Written::Failed;
    }
    ::close(fd);
    return r;
}

// The new files reach the disk on a worker: the start does not wait for them, and
// the program's end waits for the last of them.
class DiskFlush {
public:
    // Destroying a std::thread that is still joinable would terminate the program.
    ~DiskFlush() { join(); }
    void add(QStringList files)
    {
        std::lock_guard lock(mutex_);
        // The earlier worker must be joined before worker_ is assigned again, or the program
        // terminates; a second call therefore waits for the first flush. Calling join() here would
        // deadlock, because it locks the mutex already held.
        if (worker_.joinable()) worker_.join();
        worker_ = std::thread([files = std::move(files)] {
            QSet<QString> folders;
            for (const QString& f : files) {
                syncPath(f);
                folders.insert(QFileInfo(f).absolutePath());
            }
            // Syncing a folder makes the new names in it durable, not just the contents. The set
            // means a folder shared by many files is synced once.
            for (const QString& d : folders) syncPath(d);
        });
    }

private:
    static void syncPath(const QString& path)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        ::fdatasync(fd);
        ::close(fd);
    }
    void join()
    {
        std::lock_guard lock(mutex_);
        if (worker_.joinable()) worker_.join();
    }
    std::mutex mutex_;
    std::thread worker_;
};

DiskFlush& diskFlush()
{
    // Built on first use, so a start that writes no new file creates no flush object; its
    // destructor at program exit does the waiting.
    static DiskFlush flush;
    return flush;
}

}  // namespace

// Walks both resource roots and maps each file's path below its root onto the data folder. A
// failure is noted and the walk goes on, so one bad file does not hold back the rest.
QStringList deliverFiles(const QString& folder)
{
    QStringList problems, written;
    const QDir dir(folder);
    for (const QString& root : {QStringLiteral(":/assets/pictures"), QStringLiteral(":/layouts")}) {
        const QDir rootDir(root);
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString src = it.next();
            // A picture in a sub-folder ("graphics/exit3.bmp") keeps it in the data folder.
            const QString target = dir.filePath(rootDir.relativeFilePath(src));
            // Only presence counts, not content, so a file changed by the office is kept. If both
            // roots held the same relative path, the picture would win, being handled first.
            if (QFile::exists(target)) continue;
            if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
                problems << target;
                continue;
            }
            QFile in(src);
            const Written w = in.open(QIODevice::ReadOnly) ? writeNewFile(target, in.readAll()) : Written::Failed;
            if (w == Written::Done) {
                written << target;
            } else if (w == Written::Unsupported) {
                // A file system without unnamed files: a copy under a temporary name.
                if (QFile::copy(src, target))
                    QFile::setPermissions(target,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
                else
                    problems << target;
            } else if (w == Written::Failed) {
                problems << target;
            }
        }
    }
    if (!written.isEmpty()) diskFlush().add(written);
    return problems;
}

}  // namespace data
