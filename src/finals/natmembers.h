#pragma once

#include <QDate>
#include <QString>

#include "data/outcome.h"
#include "data/owntable.h"

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace finals {

inline const QString kNatCompleteStatus = QStringLiteral("PROCESS COMPLETE...");
inline const QString kNatReadTitle = QStringLiteral("PLEASE READ");

// The file's name: the trimmed state code, "-", today as MMDDYYYY, ".mbr"
// (TX-04022012.mbr). A code may hold letters and digits only; empty is allowed.
data::Result<QString> nationalMembersFileName(const QString& ropest, const QDate& today);

// Every member field but `notes`, in field order.
data::OwnTableLayout nationalMembersLayout();

// The box shown once the file is written.
QString nationalMembersDoneText(const QString& path);

struct NatExport {
    data::Outcome outcome = data::Outcome::failed({});
    bool inUse = false;
    QString path;  // the file's full path, once it could be named
    int exported = 0;
    bool ok() const { return outcome.ok(); }
};

// Writes export/<name> in the data folder: every member record with `member`
// on or a `title`, in stored order, with `rider` held exclusive until the file
// is in place. On failure no file of that name changes.
NatExport exportNationalMembers(data::Database& db, data::TableUse& use, const QString& ropest, const QDate& today);

}  // namespace finals
