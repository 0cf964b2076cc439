#pragma once

#include <QString>
#include <QStringList>

#include "data/outcome.h"

namespace data {
class Database;
class AppState;
}  // namespace data

namespace app {

struct StartupResult {
    data::Outcome outcome = data::Outcome::failed({});  // not ok: why the data folder could not be used
    QStringList warnings;                               // told to the user; the run goes on
    bool ok() const { return outcome.ok(); }
};

// Opens (or first creates) qv.db in `folder`, delivers missing pictures and
// layouts, reads the settings copies into `state` and makes "export" when missing.
StartupResult startUp(const QString& folder, data::Database& db, data::AppState& state);

}  // namespace app
