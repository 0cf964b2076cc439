#pragma once

#include <QString>
#include <sys/types.h>

namespace data {

// A file being written under a temporary name (".NAME.<id>.tmp" beside its
// target) before it is renamed into place. Its writer holds a lock on it for
// as long as this object lives; start-up at any station removes the temporary
// files it can lock, which are those left by a writer that died.
class TempFileLock {
public:
    TempFileLock() = default;
    ~TempFileLock() { release(); }
    TempFileLock(const TempFileLock&) = delete;
    TempFileLock& operator=(const TempFileLock&) = delete;

    // Makes a new, empty, locked file under a fresh temporary name for `target`.
    bool create(const QString& target, mode_t mode, QString* error);
    // Locks a temporary file that a library has just written under `path`. Fails
    // when start-up at another station took it away in the meantime.
    bool adopt(const QString& path, QString* error);
    // Ends the lock (after the rename, or after removing the file).
    void release();

    QString path() const { return path_; }
    bool held() const { return fd_ >= 0; }

private:
    bool lockAndCheck(int fd, const QString& path, QString* error);
    int fd_ = -1;
    QString path_;
};

// ".NAME.<id>.tmp" in the target's folder, a new <id> every call.
QString temporaryNameFor(const QString& target);
// Whether `fileName` has the form of such a temporary name.
bool isTemporaryName(const QString& fileName);
// Removes, in `folder`, the temporary files no writer holds; returns how many.
int removeStaleTemporaries(const QString& folder);

}  // namespace data
