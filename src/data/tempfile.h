#pragma once

#include <sys/types.h>

#include <QString>

#include "data/outcome.h"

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
    // A failure says why in its message (the system's reason, or that another
    // station took the file away).
    [[nodiscard]] Outcome create(const QString& target, mode_t mode);
    // Locks a temporary file that a library has just written under `path`. Fails
    // when start-up at another station took it away in the meantime.
    [[nodiscard]] Outcome adopt(const QString& path);
    // Ends the lock (after the rename, or after removing the file).
    void release();

    QString path() const { return path_; }
    bool held() const { return fd_ >= 0; }

private:
    Outcome lockAndCheck(int fd, const QString& path);
    int fd_ = -1;
    QString path_;
};

// A private folder an action works in, ".PREFIX-XXXXXX" in its parent, with a
// lock file inside that its writer holds for as long as this object lives; the
// folder goes, with everything in it, when the object does. Start-up at any
// station removes the work folders it can lock, which are those left by a writer
// that died.
class WorkFolder {
public:
    WorkFolder() = default;
    ~WorkFolder() { remove(); }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    [[nodiscard]] Outcome create(const QString& parent, const QString& prefix);
    // Removes the folder and ends the lock.
    void remove();

    bool isValid() const { return fd_ >= 0; }
    QString path() const { return path_; }
    QString filePath(const QString& name) const;

private:
    int fd_ = -1;
    QString path_;
};

// The program's work folders: an archive being made (beside it) and one being
// unpacked for a restore (in the data folder).
inline const QString kArchiveWork = QStringLiteral("archive");
inline const QString kRestoreWork = QStringLiteral("restore");

// Removes, in `folder`, the work folders ".PREFIX-XXXXXX" no writer holds; returns how many.
int removeStaleWorkFolders(const QString& folder, const QString& prefix);
// Both kinds.
int removeStaleWorkFolders(const QString& folder);

// ".NAME.<id>.tmp" in the target's folder, a new <id> every call.
QString temporaryNameFor(const QString& target);
// Whether `fileName` has the form of such a temporary name.
bool isTemporaryName(const QString& fileName);
// Removes, in `folder`, the temporary files no writer holds; returns how many.
int removeStaleTemporaries(const QString& folder);

}  // namespace data
