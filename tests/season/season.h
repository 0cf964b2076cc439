#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "data/appstate.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/tableuse.h"

namespace season {

// The season's data folder with the first station on it, shared by the stages.
struct World {
    World();
    QString folder() const { return dir.path(); }

    QTemporaryDir dir;
    data::Database db;
    data::AppState state;
    std::unique_ptr<data::TableUse> tables;
    data::ManualClock clock;
    data::Random random{5};

    QString broken;                          // the stage that failed, when one did
    QSet<QString> done;                      // the stages run so far
    QHash<QString, qint64> lastCounters;     // sysinfo's counters after the previous stage
    QString siteFolder;                      // where the web pages were written
    QString programsPdf;                     // the printed rodeo programs
    QString restoredFolder;                  // the backup restored into a fresh folder
    QStringList restoreCompareTables;        // tables to compare row for row
    std::unique_ptr<QTemporaryDir> scratch;  // other folders the season writes to
};
World& world();

struct Stage {
    QString name;
    std::function<void(World&)> run;
};
const QList<Stage>& stages();

struct Invariant {
    QString name;  // in plain words, the name of its test
    QString from;  // the first stage after which it is checked
    QString to;    // the last (empty: to the end of the season)
    std::function<QStringList(World&)> check;
    bool appliesAfter(const QString& stage) const;
};
const QList<Invariant>& invariants();

// Helpers shared by the stages and the invariants.
qint64 scalar(data::Database& db, const QString& sql, const QVariantList& binds = {});
QStringList column(data::Database& db, const QString& sql, const QVariantList& binds = {});
// The path of the second station's program.
QString stationProgram();
// A whole table as text lines, id order, every column.
QStringList dump(data::Database& db, const QString& table);

}  // namespace season
