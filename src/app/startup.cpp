/*
 * Brings a data folder into use in a fixed order: open the database, sweep out leftovers, deliver
 * files, copy the settings into the shared state, then make the subfolders. Two failures end it
 * with an outcome that is not ok: the database does not open, or the settings row cannot be read.
 * Other troubles it notices become warnings, and the run goes on.
 */
#include "app/startup.h"

#include <QDir>

#include "data/appstate.h"
#include "data/database.h"
#include "data/delivered.h"
#include "data/settings.h"
#include "data/tempfile.h"

namespace app {

StartupResult startUp(const QString& folder, data::Database& db, data::AppState& state)
{
    StartupResult r;
    // Nothing in the folder is swept or delivered unless the database opened. The open's own
    // outcome goes back to the caller unchanged.
    if (data::Outcome opened = db.open(folder); !opened.ok()) {
        r.outcome = std::move(opened);
        return r;
    }
    // Exports, archives and restores that a station died writing (their writers hold a lock on them).
    for (const QString& sub : {QString(), QStringLiteral("export"), QStringLiteral("zips")}) {
        // The empty name stands for the data folder itself, so three folders are swept of
        // temporaries. Work folders are looked for in two of them, not in "export".
        const QString in = sub.isEmpty() ? folder : QDir(folder).filePath(sub);
        data::removeStaleTemporaries(in);
        if (sub != QLatin1String("export")) data::removeStaleWorkFolders(in);
    }
    if (db.settingsRemade())
        r.warnings << QStringLiteral(
            "The association's settings record was missing and has been made again; its number "
            "counters continue after the highest numbers in use. Please enter the settings "
            "again (Utilities, Association Info.).");
    if (db.settingsMerged())
        r.warnings << QStringLiteral(
            "The association's settings record was found more than once; the first one is kept, "
            "its number counters continue after the highest numbers in use, and the others "
            "were removed. Please check the settings (Utilities, Association Info.).");
    // On a read-only folder nothing can be delivered or made: that is said once.
    const bool readOnly = data::folderIsReadOnly(folder);
    // A read-only folder skips delivery and leaves the list empty, so the two warnings below
    // exclude each other.
    const QStringList missing = readOnly ? QStringList() : data::deliverFiles(folder);
    if (readOnly)
        r.warnings << QStringLiteral(
                          "The data folder %1 is read-only: the data can be looked at, but nothing can be stored.")
                          .arg(QDir::toNativeSeparators(QDir(folder).absolutePath()));
    else if (!missing.isEmpty())
        r.warnings
            << QStringLiteral("These files could not be written into the data folder: %1").arg(missing.join(", "));
    data::Settings settings(db);
    const auto row = settings.row();
    if (!row) {
        // The message takes the database's last error before the close, while the connection that
        // met it is still open.
        r.outcome = data::Outcome::failed(
            QStringLiteral("The settings record cannot be read: %1").arg(db.lastError().userMessage()));
        db.close();
        return r;
    }
    // The state is filled only once a settings row has been read; on both failing returns it is
    // left untouched here.
    state.loadSettingsCopies(*row);
    QDir dir(folder);
    if (!readOnly && !dir.exists(QStringLiteral("export")) && !dir.mkdir(QStringLiteral("export")))
        r.warnings << QStringLiteral(
                          "The folder \"export\" cannot be made in %1. Exports to it will fail until it exists.")
                          .arg(dir.absolutePath());
    // Backups are written into "zips"; the program is its own installation, so the folder comes with the data folder.
    if (!dir.exists(QStringLiteral("zips")) && !dir.mkdir(QStringLiteral("zips")))
        r.warnings << QStringLiteral("The folder \"zips\" cannot be made in %1. Backups will fail until it exists.")
                          .arg(dir.absolutePath());
    r.outcome = data::Outcome::done();
    return r;
}

}  // namespace app
