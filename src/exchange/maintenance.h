#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "data/outcome.h"

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace exchange {

// ---- re-index and pack

struct ReindexTable {
    QString table;
    QStringList drop;   // tags dropped, in order
    QStringList build;  // tags built from the table's definition, in order
    QString y;          // the name in the status text that closes the table
};

struct ReindexBox {
    int number = 0;   // 1 to 10
    QString caption;  // the box's caption
    QString x;        // its name in the status texts
    QList<ReindexTable> tables;
};

// The ten boxes of the re-index utility with their tables and tags.
const QList<ReindexBox>& reindexBoxes();

// What a re-index run tells its screen as it goes.
struct ReindexProgress {
    std::function<void(const QString&)> status;  // each status text in turn
    std::function<void(int)> boxStarted;
    std::function<void(int)> boxDone;
};

struct ReindexRun {
    data::Outcome outcome;  // not ok: why the run stopped
    bool inUse = false;
    QList<int> done;          // boxes completed, in order
    int stoppedAt = 0;        // the box that could not be done
    bool packFailed = false;  // ok, but the final pack could not run (the outcome's message says why)
    bool ok() const { return outcome.ok(); }
};

// Runs the ticked boxes in the order 1 to 10: per table, held exclusive only
// while its step runs, its listed tags dropped and built again; box 1 also
// empties the all-around leaders. Stops at a table another station holds; the
// boxes before stay done. Once at the end the data file is packed (VACUUM); a
// pack that cannot run leaves the run ok, with packFailed.
ReindexRun runReindex(data::Database& db, data::TableUse& use, const QList<int>& boxes,
                      const ReindexProgress& progress);

// ---- clear data and the season roll-over

struct ClearBox {
    int number = 0;  // 1 to 6
    QString caption;
    QStringList tables;  // in order
};
const QList<ClearBox>& clearBoxes();
inline constexpr int kUpdateContestants = 2;

// The tables of the ticked boxes that this build defines, each once, in order.
QStringList clearTables(const QList<int>& boxes);

// The confirmation asked before anything is cleared.
QString clearConfirmText(const QList<int>& boxes, qint64 seasonYear, qint64 highestMemyear);
inline const QString kClearConfirmTitle = QStringLiteral(" Please Confirm...");
inline const QString kClearBackupTitle = QStringLiteral("Backup First?");
QString clearBackupText();

// The highest member year on the roll (0 when none).
qint64 highestMemyear(data::Database& db);

struct ClearRun {
    data::Outcome outcome = data::Outcome::failed({});
    bool inUse = false;
    bool ok() const { return outcome.ok(); }
};

// Processes the ticked boxes 1 to 6 in one transaction, every table taken
// exclusive first; box 2 rolls the members over into `seasonYear`. A refusal
// or failure changes nothing. The data file is packed afterwards.
ClearRun clearData(data::Database& db, data::TableUse& use, const QList<int>& boxes, qint64 seasonYear);

}  // namespace exchange
