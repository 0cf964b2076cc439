#include "data/tempfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The first byte of the file: SQLite never locks it, so a writer's own SQLite
// connection on the file is not disturbed by the lock.
bool tryLock(int fd)
{
    struct flock l{};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 1;
    l.l_pid = 0;
    return ::fcntl(fd, F_OFD_SETLK, &l) == 0;
}

}  // namespace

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

bool TempFileLock::lockAndCheck(int fd, const QString& path, QString* error)
{
    // Start-up elsewhere may have locked and removed the file between its making and
    // this lock: then the name no longer leads to the file we hold.
    struct stat mine{}, named{};
    const bool ours = tryLock(fd) && ::fstat(fd, &mine) == 0 &&
                      ::stat(QFile::encodeName(path).constData(), &named) == 0 && mine.st_ino == named.st_ino &&
                      mine.st_dev == named.st_dev;
    if (ours) {
        fd_ = fd;
        path_ = path;
        return true;
    }
    ::close(fd);
    if (error) *error = QStringLiteral("another station took the temporary file %1 away").arg(QFileInfo(path).fileName());
    return false;
}

bool TempFileLock::create(const QString& target, mode_t mode, QString* error)
{
    release();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString path = temporaryNameFor(target);
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, mode);
        if (fd < 0) {
            if (error) *error = systemError();
            return false;
        }
        if (lockAndCheck(fd, path, error)) return true;
    }
    return false;
}

bool TempFileLock::adopt(const QString& path, QString* error)
{
    release();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = systemError();
        return false;
    }
    return lockAndCheck(fd, path, error);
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
