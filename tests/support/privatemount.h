#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <QFile>
#include <QString>

namespace testsupport {

// A mount over a test's own folder that only the calling thread sees: the
// thread moves into a mount namespace of its own the first time, so nothing
// outside the test ever sees the mount. Undone when the object goes. Where the
// test may not make mount namespaces (no CAP_SYS_ADMIN) ok() is false.
class PrivateMount {
public:
    // The folder itself again, read-only.
    static PrivateMount readOnly(const QString& folder)
    {
        PrivateMount m(folder);
        const QByteArray p = QFile::encodeName(folder);
        if (!ownNamespace() || ::mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) != 0) return m;
        m.mounted_ = true;
        m.ok_ = ::mount(nullptr, p.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        return m;
    }
    // An empty file system of `kilobytes` over the folder.
    static PrivateMount tmpfs(const QString& folder, int kilobytes)
    {
        PrivateMount m(folder);
        const QByteArray p = QFile::encodeName(folder);
        const QByteArray size = "size=" + QByteArray::number(kilobytes) + "k";
        m.ok_ = m.mounted_ = ownNamespace() && ::mount("tmpfs", p.constData(), "tmpfs", 0, size.constData()) == 0;
        return m;
    }

    PrivateMount(PrivateMount&& o) noexcept : folder_(o.folder_), mounted_(o.mounted_), ok_(o.ok_)
    {
        o.mounted_ = false;
    }
    PrivateMount(const PrivateMount&) = delete;
    PrivateMount& operator=(const PrivateMount&) = delete;
    PrivateMount& operator=(PrivateMount&&) = delete;
    ~PrivateMount() { undo(); }

    bool ok() const { return ok_; }
    void undo()
    {
        if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
        mounted_ = ok_ = false;
    }

private:
    explicit PrivateMount(const QString& folder) : folder_(folder) {}
    static bool ownNamespace()
    {
        // Mount namespaces are per thread here; the fs data of the thread is unshared with it.
        static thread_local const bool own =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return own;
    }

    QString folder_;
    bool mounted_ = false;
    bool ok_ = false;
};

}  // namespace testsupport

#include <fcntl.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cerrno>

#include "data/database.h"
#include "data/faultpoint.h"

namespace testsupport {

// A fresh data folder alone on a small file system of its own (where the test
// may mount one; ok() says), which fill() leaves without a free block.
class FullFolder {
public:
    explicit FullFolder(int kilobytes = 1024) : mount_(PrivateMount::tmpfs(dir_.path(), kilobytes))
    {
        if (mount_.ok()) {
            const data::Outcome o = db.open(dir_.path());
            opened_ = o.ok();
            error = o.message;
        }
    }
    bool ok() const { return mount_.ok() && opened_; }
    QString path() const { return dir_.path(); }

    // Takes every free block with a file of its own.
    void fill()
    {
        const QByteArray file = QFile::encodeName(dir_.filePath(QStringLiteral("filler")));
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0) return;
        static const QByteArray block(4096, 'x');
        for (int size = block.size(); size > 0; size /= 2)
            while (::write(fd, block.constData(), size) == size) {
            }
        ::close(fd);
    }
    void makeRoom() { QFile::remove(dir_.filePath(QStringLiteral("filler"))); }

private:
    QTemporaryDir dir_;
    PrivateMount mount_;
    bool opened_ = false;

public:
    data::Database db;  // goes before the file system it is on
    QString error;      // why the database did not open
};

// A folder read-only while this lives: a read-only bind mount over it where the
// test may make one, else the seam that makes every folder act as one.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : mount_(PrivateMount::readOnly(folder))
    {
        if (!mount_.ok()) data::simulateReadOnlyFolders(true);
    }
    ~ReadOnlyFolder() { data::simulateReadOnlyFolders(false); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool mounted() const { return mount_.ok(); }
    const char* how() const { return mount_.ok() ? "read-only bind mount" : "seam"; }

private:
    PrivateMount mount_;
};

}  // namespace testsupport
