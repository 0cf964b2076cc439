#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "data/database.h"
#include "data/outcome.h"
#include "data/record.h"
#include "data/tabledef.h"
#include "data/tablehold.h"

namespace reports {

// Takes a build's work tables exclusive for this station, all or none; a
// refusal is refused with its message (the data-in-use message while another
// holds one).
data::Result<data::TableHold> holdWorkTables(data::TableUse& use, const QStringList& tables);

// Creates the work table when missing and replaces its rows by `rows`; run it
// inside the build's transaction.
bool fillWorkTable(data::Database& db, const data::TableDef& def, const QList<data::Record>& rows);

// A work table `name` with the fields of `def` and no index tags.
data::TableDef workCopy(const data::TableDef& def, const QString& name);

// Rebuilds a report's work table whole: takes it exclusive for this station
// (refused at once with the data-in-use message while another holds it, and
// nothing changes), then empties and refills it in one transaction. On
// success `hold` holds the table until the screen lets it go; on failure
// nothing new stays held and `hold` keeps what it held before.
// `recreate` drops and creates the table first, for work tables whose
// columns differ between the screens that build them.
data::Outcome rebuildWorkTable(data::Database& db, data::TableUse& use, const data::TableDef& def,
                               const QList<data::Record>& rows, data::TableHold& hold, bool recreate = false);

}  // namespace reports
