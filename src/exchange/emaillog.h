#pragma once

#include <QDateTime>

#include "data/database.h"
#include "data/outcome.h"

namespace exchange {

// Stores in the e-mail log row `rowId` when a send went out (`sdate` alone,
// "YYYY-MM-DD HH:MM:SS"). On a failure the row keeps its earlier time and the
// outcome says why, for the screen to show.
data::Outcome storeSendTime(data::Database& db, qint64 rowId, const QDateTime& when);

}  // namespace exchange
