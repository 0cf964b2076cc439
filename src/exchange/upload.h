#pragma once

#include <QStringList>

#include "data/database.h"

namespace exchange {

// Whether an upload-list entry names a plain file of the data folder (no
// folder part, no "." or ".."); anything else is never sent.
bool isBareFileName(const QString& name);

// The upload list in record order, each name trimmed.
QStringList uploadList(data::Database& db);

}  // namespace exchange
