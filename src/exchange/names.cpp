/*
 * Builds file names from a date or a rodeo number, without touching the disk.
 */
#include "exchange/names.h"

namespace exchange {

QString archiveFileName(ArchiveKind kind, const QDateTime& when)
{
    // 5 March 2024 gives 030524, so a second Full archive that day gets the same name; PreRestore
    // adds the time.
    const QString day = when.date().toString(QStringLiteral("MMddyy"));
    switch (kind) {
        case ArchiveKind::Full:
            return QStringLiteral("DT") + day + QStringLiteral(".ZIP");
        case ArchiveKind::MasterData:
            return QStringLiteral("NS") + day + QStringLiteral(".ZIP");
        case ArchiveKind::PreRestore:
            return QStringLiteral("PRE") + day + when.time().toString(QStringLiteral("HHmmss")) +
                   QStringLiteral(".ZIP");
    }
    return {};
}

QString rodeoScoresFileName(qint64 rodnum)
{
    return QStringLiteral("RODEO%1.ROD").arg(rodnum);
}

}  // namespace exchange
