#pragma once

#include <QList>
#include <QString>

#include "data/outcome.h"

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace exchange {

// The kind of the five table files of a state folder.
inline const QString kStateFolderKind = QStringLiteral("statefolder");
// RODEO.tbl, RODEOFEE.tbl, RODSESS.tbl, RIDER.tbl, SCORES.tbl with their tables.
struct StateFile {
    QString file, table;
};
QList<StateFile> stateFiles();

// The folder a state's files go to unless the user picks another: VOLQ + the
// code beside the data folder; empty for a code that is not letters and digits.
QString defaultStateFolder(const QString& dataFolder, const QString& code);

struct StateCount {
    QString state;
    int entries = 0;
    QString folder;
};

struct StateScan {
    data::Outcome outcome = data::Outcome::failed({});
    bool inUse = false;
    QList<StateCount> states;  // in the order their first entry was met
    bool ok() const { return outcome.ok(); }
};

// Counts rodeo `rodnum`'s entries by their members' state (`ropinst`; blank
// for a member missing from the roll) into sfnound, fills scortemp, and
// rebuilds statedir with the default folders.
StateScan scanStates(data::Database& db, data::TableUse& use, qint64 rodnum);

struct StateCopy {
    data::Outcome outcome = data::Outcome::failed({});
    bool inUse = false;
    QStringList copied;  // the states done, in order
    bool ok() const { return outcome.ok(); }
};

// For each statedir row with a folder: the rodeo tables whole, the members of
// that state, and that state's entries of rodeo `rodnum` (replacing the
// rodeo's earlier copy, other rodeos' rows kept) into the folder's five files,
// written under temporary names and put in place together. Stops at the first
// state that cannot be done; the states before stay copied.
StateCopy copyStates(data::Database& db, data::TableUse& use, qint64 rodnum);

}  // namespace exchange
