#pragma once

#include "reports/layout.h"
#include "reports/pagemodel.h"
#include "data/outcome.h"

#include <QString>

namespace data {
class AppState;
class Clock;
class Database;
}  // namespace data

namespace reports {

// The pages of a check layout over rows of the register; a layout that does not
// load or lay out fails with its message.
data::Result<PageModel> checkPages(data::Database& db, const data::AppState& state, const data::Clock* clock, const QString& layout,
                      const QList<data::Record>& rows);

}  // namespace reports
