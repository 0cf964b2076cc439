#pragma once

#include <QString>

#include "data/outcome.h"

namespace data {
class Database;
}

namespace reports {

// Stores `path` as the reports' picture (sysinfo's picname, cut to its width).
// The caller holds sysinfo exclusive. Done: the timed message naming the new picture.
data::Outcome storeReportPicture(data::Database& db, const QString& path);

}  // namespace reports
