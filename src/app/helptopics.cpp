#include "app/helptopics.h"

#include "data/database.h"
#include "data/table.h"

namespace app {

namespace {
const QString kTable = QStringLiteral("volqhelp");
const QString kByTopic = QStringLiteral("trim(topic)=?");
}  // namespace

std::optional<HelpTopic> findHelpTopic(data::Database& db, const QString& topic)
{
    data::Table t(db, kTable);
    const auto row = t.first(kByTopic, {topic.trimmed()}, QStringLiteral("id"));
    if (!row) return std::nullopt;
    return HelpTopic{row->id(), row->text(QStringLiteral("hdr")), row->text(QStringLiteral("details"))};
}

qint64 saveHelpText(data::Database& db, const QString& topic, qint64 rowId, const QString& text)
{
    data::Table t(db, kTable);
    data::Transaction tx(db);
    if (!tx.ok()) return 0;
    qint64 id = rowId != 0 && t.byId(rowId) ? rowId : 0;
    if (id == 0)
        if (const auto row = t.first(kByTopic, {topic.trimmed()}, QStringLiteral("id"))) id = row->id();
    data::Record r = t.blank();
    r.setText(QStringLiteral("details"), text);
    bool ok = false;
    if (id != 0) {
        ok = t.updateFields(id, {QStringLiteral("details")}, r);
    } else {
        r.setText(QStringLiteral("topic"), topic.trimmed());
        ok = t.insert(r);
        id = r.id();
    }
    return ok && tx.commit() ? id : 0;
}

}  // namespace app
