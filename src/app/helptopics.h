#pragma once

#include <QString>
#include <optional>

namespace data {
class Database;
}

namespace app {

// One row of the help table `volqhelp`.
struct HelpTopic {
    qint64 id = 0;
    QString heading;
    QString details;
};

// The row for topic id `topic`, by exact equality of the trimmed id: an id never
// finds another topic that begins with it or follows it in topic order.
std::optional<HelpTopic> findHelpTopic(data::Database& db, const QString& topic);

// Writes `text` as the details of `topic` in one transaction: into row `rowId`
// while it is still there, else into the row another station may have added
// for the topic meanwhile, else into a new row. Returns the row written, 0 when
// the write failed (the database's last error tells why).
qint64 saveHelpText(data::Database& db, const QString& topic, qint64 rowId, const QString& text);

}  // namespace app
