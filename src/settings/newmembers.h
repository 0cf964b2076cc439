#pragma once

#include "data/owntable.h"
#include "data/record.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace settings {

// The question asked before the export: Yes and No, stop icon, No as default.
struct Question {
    QString title;
    QStringList lines;
    bool stopIcon = true;
    bool defaultNo = true;
    QString text() const { return lines.join(QLatin1Char('\n')); }
};
Question newMembersQuestion();

inline constexpr double kNewMembersMessageSeconds = 5;

// The file's name from the settings record: state code, association number as
// two digits, "-", today's month and day, ".NEW" (XY03-0315.NEW). The state
// code may hold letters and digits only; anything else refuses the name.
struct FileName {
    QString name;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
FileName newMembersFileName(const data::Record& sysinfo, const QDate& today);

// Every field of `rider`, then `regionn` (text 4).
data::OwnTableLayout newMembersLayout();
QString newMembersCompleteMessage(const QString& fileName);

struct NewMembersResult {
    bool ok = false;
    bool inUse = false;  // another station holds rider or sysinfo, or the data is locked
    QString fileName;
    QString path;
    int exported = 0;
    QString message;  // "PROCESS COMPLETE...File ... has been generated!" when ok
    double seconds = kNewMembersMessageSeconds;
    bool bell = true;  // sounded with the message
    QString error;     // why nothing was exported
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
