#pragma once

#include <QList>
#include <QStringList>

namespace data {
class Database;

// Lines of a delivered TAB-separated resource; "\n" in a column is a line break.
QList<QStringList> readDeliveredTsv(const QString& resource);
// Adds the delivered help topics that the help table does not hold yet; the
// office's own texts are never replaced.
bool addMissingHelpTopics(Database& db);
bool helpTopicsMissing(Database& db);
// Copies the delivered pictures and layouts into the data folder where missing.
// Returns the files that could not be written.
QStringList deliverFiles(const QString& folder);
}  // namespace data
