/*
 * Copies one file over another by way of a temporary file, and onto a floppy folder after a size
 * check. copyToFloppy() tests the folder and the size, then leaves the copying to copyFileTo(),
 * which renames the finished temporary file over the target. What happened comes back in a
 * FileCopy.
 */
#include "exchange/filecopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data/tempfile.h"

namespace exchange {

namespace {
QString g_floppy = QStringLiteral("/media/floppy0");
}

QString floppyFolder()
{
    return g_floppy;
}
void setFloppyFolder(const QString& folder)
{
    g_floppy = folder;
}

FileCopy copyFileTo(const QString& source, const QString& target)
{
    // Starts as Failed, so the early returns below set the outcome alone.
    FileCopy r;
    const QFileInfo from(source), to(target);
    if (!from.isFile()) {
        r.outcome =
            data::Outcome::failed(QStringLiteral("The file %1 cannot be found.").arg(QDir::toNativeSeparators(source)));
        return r;
    }
    // Canonical paths resolve links and dots, so another spelling of the same file is caught. They
    // are empty for a missing file, hence exists() first.
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath()) {
        r.outcome = data::Outcome::refused(
            QStringLiteral("The file %1 cannot be copied onto itself; choose another name or folder.")
                .arg(QDir::toNativeSeparators(source)));
        return r;
    }
    if (!to.absoluteDir().exists()) {
        r.outcome = data::Outcome::failed(
            QStringLiteral("The folder %1 cannot be found.").arg(QDir::toNativeSeparators(to.absolutePath())));
        return r;
    }
    // std::rename cannot cross file systems, so the temporary file has to be on the target's.
    data::TempFileLock tempHeld;
    if (const data::Outcome made = tempHeld.create(to.absoluteFilePath(), 0666); !made.ok()) {
        r.result = FileCopy::Failed;
        r.outcome = data::Outcome::failed(
            QStringLiteral("The file %1 could not be copied to %2: %3")
                .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target), made.message));
        return r;
    }
    const QString temp = tempHeld.path();
    QFile in(source), out(temp);
    auto fail = [&](const QString& why) {
        out.close();
        QFile::remove(temp);
        r.result = FileCopy::Failed;
        r.outcome =
            data::Outcome::failed(QStringLiteral("The file %1 could not be copied to %2: %3")
                                      .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target), why));
        return r;
    };
    if (!in.open(QIODevice::ReadOnly)) return fail(in.errorString());
    // The temporary file was made above; ExistingOnly fails if it has gone instead of making a new
    // one.
    if (!out.open(QIODevice::WriteOnly | QIODevice::ExistingOnly)) return fail(out.errorString());
    char buf[65536];
    for (;;) {
        const qint64 got = in.read(buf, sizeof buf);
        if (got < 0) return fail(in.errorString());
        if (got == 0) break;
        if (out.write(buf, got) != got) return fail(out.errorString());
    }
    // Pushes out what QFile still buffers, so a full disk shows here, before the old target is
    // replaced.
    if (!out.flush()) return fail(out.errorString());
    out.close();
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(to.absoluteFilePath()).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    r.result = FileCopy::Copied;
    r.outcome = data::Outcome::done();
    return r;
}

FileCopy copyToFloppy(const QString& source, const QString& folder)
{
    FileCopy r;
    const QFileInfo from(source);
    if (!QFileInfo(folder).isDir()) {
        r.outcome = data::Outcome::failed(
            QStringLiteral("There is no floppy disk at %1.").arg(QDir::toNativeSeparators(folder)));
        return r;
    }
    // Exactly 1440000 bytes still pass, 1440001 do not. A missing source falls through to
    // copyFileTo(), which has the message for it.
    if (from.isFile() && from.size() > kFloppyBytes) {
        r.result = FileCopy::TooLarge;
        r.outcome = data::Outcome::refused({});
        return r;
    }
    return copyFileTo(source, QDir(folder).filePath(from.fileName()));
}

}  // namespace exchange
