#include "data/tableuse.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "data/database.h"
#include "data/faultpoint.h"
#include "data/tablehold.h"

namespace data {

namespace {

QString systemError(int e)
{
    return QString::fromLocal8Bit(std::strerror(e));
}

}  // namespace

TableUse::TableUse(const QString& folder) : folder_(folder) {}

TableUse::~TableUse()
{
    closeAll();
}

void TableUse::refuse(Refusal why, const QString& message)
{
    refusal_ = why;
    refusalMessage_ = message;
}

int TableUse::openFd(const QString& table, bool exclusive, int* readOnlyWhy)
{
    QDir d(folder_);
    const QString dir = d.filePath(QStringLiteral(".locks"));
    const QByteArray nativeDir = QFile::encodeName(dir);
    // Every user of the folder takes write locks here, which needs the files open for writing.
    // (Files an earlier build made 0644 are opened up where this user owns them.)
    struct stat st {};
    int dirErr = 0;
    if (::mkdir(nativeDir.constData(), 0777) == 0)
        ::chmod(nativeDir.constData(), 0777);
    else if (errno != EEXIST)
        dirErr = errno;
    else if (::stat(nativeDir.constData(), &st) == 0 && (st.st_mode & 0777) != 0777)
        ::chmod(nativeDir.constData(), 0777);
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/") + table + QStringLiteral(".lock"));
    int fd = -1;
    int e = EROFS;
    if (!readOnlyFoldersSimulated()) {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        // A lock folder that could not be made says why no lock file can be.
        e = errno == ENOENT && dirErr != 0 ? dirErr : errno;
    }
    // Without write permission, or on a read-only mount, a shared hold still works
    // (a read lock needs read access only); an exclusive one is refused as such.
    const bool cannotWrite = e == EACCES || e == EROFS;
    if (fd < 0 && cannotWrite) {
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) *readOnlyWhy = e;
    }
    if (fd >= 0) {
        if (*readOnlyWhy == 0 && ::fstat(fd, &st) == 0 && (st.st_mode & 0666) != 0666) ::fchmod(fd, 0666);
        return fd;
    }
    const int readErr = cannotWrite ? errno : e;
    if (cannotWrite && readErr == ENOENT) {
        // Nobody can hold this table through a lock file this folder does not have.
        if (e == EROFS)
            refuse(exclusive ? Refusal::ReadOnly : Refusal::NoLockFile, readOnlyMessage());
        else
            refuse(exclusive ? Refusal::Failed : Refusal::NoLockFile,
                   QStringLiteral(
                       "The table %1 cannot be held for use at this station: its lock file %2 cannot be made (%3).")
                       .arg(table, QString::fromLocal8Bit(path), systemError(e)));
        return fd;
    }
    refuse(Refusal::Failed,
           QStringLiteral("The table %1 cannot be opened for use: its lock file %2 cannot be opened (%3).")
               .arg(table, QString::fromLocal8Bit(path), systemError(readErr)));
    return fd;
}

TableUse::Hold* TableUse::holdFor(const QString& table, bool exclusive)
{
    auto it = holds_.find(table);
    if (it != holds_.end()) return &it.value();
    int readOnlyWhy = 0;
    const int fd = openFd(table, exclusive, &readOnlyWhy);
    if (fd < 0) return nullptr;
    Hold& h = holds_[table];
    h.fd = fd;
    h.readOnlyWhy = readOnlyWhy;
    return &h;
}

// Sets this station's lock on the whole lock file to `type`, at once or not at all.
// A refused change leaves the lock as it was.
bool TableUse::lock(const QString& table, Hold& h, short type)
{
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 0;
    l.l_pid = 0;
    if (::fcntl(h.fd, F_OFD_SETLK, &l) == 0) return true;
    const int e = errno;
    if (e == EAGAIN || e == EACCES)
        refuse(Refusal::InUse, dataInUseMessage());
    else if (e == EBADF && h.readOnlyWhy == EROFS)
        refuse(Refusal::ReadOnly, readOnlyMessage());
    else if (e == EBADF)
        refuse(Refusal::Failed, QStringLiteral("The table %1 cannot be held for use at this station: its lock file "
                                               "cannot be written by this user.")
                                    .arg(table));
    else
        refuse(Refusal::Failed,
               QStringLiteral("The table %1 cannot be held for use at this station (%2).").arg(table, systemError(e)));
    return false;
}

void TableUse::drop(const QString& table)
{
    auto it = holds_.find(table);
    if (it == holds_.end()) return;
    ::close(it->fd);  // ends the lock with its open file description
    holds_.erase(it);
}

bool TableUse::useShared(const QString& table)
{
    refuse(Refusal::None, {});
    Hold* held = holdFor(table, false);
    if (!held) return false;
    Hold& h = *held;
    if (h.shared == 0 && h.exclusive == 0 && !lock(table, h, F_RDLCK)) {
        drop(table);
        return false;
    }
    ++h.shared;
    return true;
}

bool TableUse::useExclusive(const QString& table)
{
    refuse(Refusal::None, {});
    Hold* held = holdFor(table, true);
    if (!held) return false;
    Hold& h = *held;
    if (h.exclusive == 0 && !lock(table, h, F_WRLCK)) {
        if (h.shared == 0) drop(table);
        return false;
    }
    ++h.exclusive;
    return true;
}

bool TableUse::useExclusive(const QStringList& tables)
{
    TableHold hold(*this, tables, TableHold::Mode::Exclusive);
    if (!hold) {
        refuse(hold.refusal(), hold.refusalMessage());
        return false;
    }
    hold.keep();
    return true;
}

void TableUse::settle(const QString& table)
{
    auto it = holds_.find(table);
    if (it == holds_.end()) return;
    Hold& h = it.value();
    if (h.exclusive > 0) return;
    if (h.shared > 0) {
        // A downgrade of our own lock conflicts with nobody; it cannot fail for being in use.
        lock(table, h, F_RDLCK);
        return;
    }
    drop(table);
}

void TableUse::release(const QString& table)
{
    auto it = holds_.find(table);
    if (it == holds_.end() || it->shared == 0) return;
    --it->shared;
    settle(table);
}

void TableUse::releaseExclusive(const QString& table)
{
    auto it = holds_.find(table);
    if (it == holds_.end() || it->exclusive == 0) return;
    --it->exclusive;
    settle(table);
}

void TableUse::closeAll()
{
    for (auto it = holds_.begin(); it != holds_.end(); ++it) ::close(it->fd);
    holds_.clear();
    ++closings_;
}

bool TableUse::holdsShared(const QString& table) const
{
    auto it = holds_.find(table);
    return it != holds_.end() && (it->shared > 0 || it->exclusive > 0);
}

bool TableUse::holdsExclusive(const QString& table) const
{
    auto it = holds_.find(table);
    return it != holds_.end() && it->exclusive > 0;
}

QStringList TableUse::held() const
{
    return holds_.keys();
}

}  // namespace data
