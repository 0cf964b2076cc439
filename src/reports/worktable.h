#pragma once

#include "data/database.h"
#include "data/record.h"
#include "data/tabledef.h"

#include <QList>
#include <QString>

namespace data {
class TableUse;
}

namespace reports {

// Rebuilds a report's work table whole: takes it exclusive for this station
// (refused at once with the data-in-use message while another holds it, and
// nothing changes), then empties and refills it in one transaction. The hold
// stays until the screen lets the table go (Exit closes every table).
// `recreate` drops and creates the table first, for work tables whose
// columns differ between the screens that build them.
bool rebuildWorkTable(data::Database& db, data::TableUse& use, const data::TableDef& def, QList<data::Record>& rows,
                      QString* error, bool recreate = false);

}  // namespace reports
