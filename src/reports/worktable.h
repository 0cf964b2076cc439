#pragma once

#include "data/database.h"
#include "data/record.h"
#include "data/tabledef.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace data {
class TableUse;
class TableHold;
}

namespace reports {

// Takes a build's work tables exclusive for this station, all or none; a
// refusal puts its message (the data-in-use message while another holds one)
// in `error`.
data::TableHold holdWorkTables(data::TableUse& use, const QStringList& tables, QString* error);

// Rebuilds a report's work table whole: takes it exclusive for this station
// (refused at once with the data-in-use message while another holds it, and
// nothing changes), then empties and refills it in one transaction. On
// success `hold` holds the table until the screen lets it go; on failure
// nothing new stays held and `hold` keeps what it held before.
// `recreate` drops and creates the table first, for work tables whose
// columns differ between the screens that build them.
bool rebuildWorkTable(data::Database& db, data::TableUse& use, const data::TableDef& def, QList<data::Record>& rows,
                      data::TableHold& hold, QString* error, bool recreate = false);

}  // namespace reports
