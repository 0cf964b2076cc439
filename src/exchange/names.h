#pragma once

#include <QDateTime>
#include <QString>

namespace exchange {

// The folder under the data folder that holds archives and exchange files.
inline const QString kZipsFolder = QStringLiteral("zips");

enum class ArchiveKind {
    Full,        // every table but the excluded ones
    MasterData,  // the same without the entries (scores)
    PreRestore   // the full archive taken right before a restore
};

// "DT"/"NS" + MMDDYY + ".ZIP"; the pre-restore archive adds HHMMSS.
QString archiveFileName(ArchiveKind kind, const QDateTime& when);
// "RODEO" + number + ".ROD".
QString rodeoScoresFileName(qint64 rodnum);

}  // namespace exchange
