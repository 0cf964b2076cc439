#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "data/outcome.h"
#include "data/owntable.h"
#include "data/record.h"

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace settings {

// The question asked before the export (title, text, icon): Yes and No, No as default.
data::Outcome newMembersQuestion();

inline constexpr double kNewMembersMessageSeconds = 5;

// The file's name from the settings record: state code, association number as
// two digits, "-", today's month and day, ".NEW" (XY03-0315.NEW). The state
// code may hold letters and digits only; anything else refuses the name.
data::Result<QString> newMembersFileName(const data::Record& sysinfo, const QDate& today);

// Every field of `rider`, then `regionn` (text 4).
data::OwnTableLayout newMembersLayout();
QString newMembersCompleteMessage(const QString& fileName);

struct NewMembersResult {
    // ok: "PROCESS COMPLETE...File ... has been generated!" for 5 seconds with the
    // bell; refused: another station holds rider or sysinfo, or the data is
    // locked; failed: why nothing was exported.
    data::Outcome outcome = data::Outcome::failed({});
    QString fileName;
    QString path;
    int exported = 0;
};

// Writes the new-members file into the data folder: every member record whose
// stateinfo is empty and whose memyear is `season` (xcurryear), in stored
// order, with regionn = the name's first four characters; then stamps each
// exported record's stateinfo with `today`. The selection, the file and the
// stamps are one step: on any failure there is no new file (a file of the same
// name that was there stays), nothing is stamped, and `error` says why. The
// caller asks the question and closes all tables before.
NewMembersResult exportNewMembers(data::Database& db, data::TableUse& use, qint64 season, const QDate& today);

}  // namespace settings
