#pragma once

#include <QMap>
#include <QString>

#include "calc/calcstore.h"

namespace data {
class Database;
}

namespace bench {

// The table a recorded statement reads or writes.
QString tableOf(const QString& sql);
// Rows changed per table by the writes of a log.
QMap<QString, std::int64_t> changesPerTable(const calc::StoreLog& log);

// The same reads and writes as a recorded run, with no logic: through SQLite's
// C API on the connection's handle, in one transaction, one prepared statement
// per recorded statement; every column of every row read is fetched. Returns
// the rows changed per table, empty when something failed.
QMap<QString, std::int64_t> barePass(data::Database& db, const calc::StoreLog& log);

}  // namespace bench
