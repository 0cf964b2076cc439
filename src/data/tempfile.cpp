#include "data/tempfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace data {

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The first byte of the file: SQLite never locks it, so a writer's own SQLite
// connection on the file is not disturbed by the lock.
bool tryLock(int fd)
{
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 1;
    l.l_pid = 0;
    return ::fcntl(fd, F_OFD_SETLK, &l) == 0;
}

// The file inside a work folder that its writer keeps locked.
const char* const kWorkFolderLock = ".held";

bool samePlace(int fd, const QByteArray& path)
{
    struct stat mine {
    }, named{};
    return ::fstat(fd, &mine) == 0 && ::stat(path.constData(), &named) == 0 && mine.st_ino == named.st_ino &&
           mine.st_dev == named.st_dev;
}

}  // namespace

Outcome WorkFolder::create(const QString& parent, const QString& prefix)
{
    remove();
    for (int attempt = 0; attempt < 3; ++attempt) {
        QByteArray name = QFile::encodeName(QDir(parent).filePath(QStringLiteral(".%1-XXXXXX").arg(prefix)));
        if (!::mkdtemp(name.data())) return Outcome::failed(systemError());
        const QByteArray lock = name + '/' + kWorkFolderLock;
        // Exclusive: start-up elsewhere may have found the folder first, made the lock
        // file itself and taken the folder away.
        const int fd = ::open(lock.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno != EEXIST && errno != ENOENT) {
                const QString why = systemError();
                ::rmdir(name.constData());
                return Outcome::failed(why);
            }
            continue;
        }
        if (tryLock(fd) && samePlace(fd, lock)) {
            fd_ = fd;
            path_ = QFile::decodeName(name);
            return Outcome::done();
        }
        ::close(fd);
    }
    return Outcome::failed(QStringLiteral("another station took the work folder away"));
}

void WorkFolder::remove()
{
    if (fd_ < 0) return;
    // Still locked while it goes, so no other station takes it for a dead writer's.
    QDir(path_).removeRecursively();
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

QString WorkFolder::filePath(const QString& name) const
{
    return QDir(path_).filePath(name);
}

int removeStaleWorkFolders(const QString& folder, const QString& prefix)
{
    const QRegularExpression re(QStringLiteral("^\\.%1-[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(prefix)));
    int removed = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!re.match(name).hasMatch()) continue;
        const QByteArray lock = QFile::encodeName(dir.filePath(name)) + '/' + kWorkFolderLock;
        // Made when missing: a writer that has only just made its folder then finds it taken.
        const int fd = ::open(lock.constData(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) continue;
        if (tryLock(fd) && samePlace(fd, lock) && QDir(dir.filePath(name)).removeRecursively()) ++removed;
        ::close(fd);
    }
    return removed;
}

int removeStaleWorkFolders(const QString& folder)
{
    return removeStaleWorkFolders(folder, kArchiveWork) + removeStaleWorkFolders(folder, kRestoreWork);
}

QString temporaryNameFor(const QString& target)
{
    const QFileInfo t(target);
    return t.absoluteDir().filePath(
        QStringLiteral(".%1.%2.tmp").arg(t.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(12)));
}

bool isTemporaryName(const QString& fileName)
{
    static const QRegularExpression re(QStringLiteral("^\\..+\\.[0-9a-f]{12}\\.tmp$"));
    return re.match(fileName).hasMatch();
}

Outcome TempFileLock::lockAndCheck(int fd, const QString& path)
{
    // Start-up elsewhere may have locked and removed the file between its making and
    // this lock: then the name no longer leads to the file we hold.
    struct stat mine {
    }, named{};
    const bool ours = tryLock(fd) && ::fstat(fd, &mine) == 0 &&
                      ::stat(QFile::encodeName(path).constData(), &named) == 0 && mine.st_ino == named.st_ino &&
                      mine.st_dev == named.st_dev;
    if (ours) {
        fd_ = fd;
        path_ = path;
        return Outcome::done();
    }
    ::close(fd);
    return Outcome::failed(
        QStringLiteral("another station took the temporary file %1 away").arg(QFileInfo(path).fileName()));
}

Outcome TempFileLock::create(const QString& target, mode_t mode)
{
    release();
    Outcome last;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString path = temporaryNameFor(target);
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, mode);
        if (fd < 0) return Outcome::failed(systemError());
        last = lockAndCheck(fd, path);
        if (last.ok()) return last;
    }
    return last;
}

Outcome TempFileLock::adopt(const QString& path)
{
    release();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return Outcome::failed(systemError());
    return lockAndCheck(fd, path);
}

void TempFileLock::release()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
}

int removeStaleTemporaries(const QString& folder)
{
    int removed = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!isTemporaryName(name)) continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        // Removed while locked, so a writer that locks it afterwards sees it gone.
        if (tryLock(fd) && ::unlink(path.constData()) == 0) ++removed;
        ::close(fd);
    }
    return removed;
}

}  // namespace data
