/*
 * Finds and writes rows of the help table by topic id. Both functions search with the same filter,
 * trimmed id and ordering, so a save that has no usable row id lands in the row a lookup would
 * return.
 */
#include "app/helptopics.h"

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"

namespace app {

namespace {
const QString kTable = tbl::volqhelp;
const QString kByTopic = QStringLiteral("trim(topic)=?");
}  // namespace

std::optional<HelpTopic> findHelpTopic(data::Database& db, const QString& topic)
{
    data::Table t(db, kTable);
    const auto row = t.first(kByTopic, {topic.trimmed()}, QStringLiteral("id"));
    if (!row) return std::nullopt;
    return HelpTopic{row->id(), row->text(fields::volqhelp::hdr), row->text(fields::volqhelp::details)};
}

qint64 saveHelpText(data::Database& db, const QString& topic, qint64 rowId, const QString& text)
{
    data::Table t(db, kTable);
    data::Transaction tx(db);
    if (!tx.ok()) return 0;
    // A row id that is no longer in the table becomes 0, which starts the search by topic: with
    // rowId 7 and row 7 deleted, id is 0 here.
    qint64 id = rowId != 0 && t.byId(rowId) ? rowId : 0;
    if (id == 0)
        if (const auto row = t.first(kByTopic, {topic.trimmed()}, QStringLiteral("id"))) id = row->id();
    data::Record r = t.blank();
    r.setText(fields::volqhelp::details, text);
    bool ok = false;
    if (id != 0) {
        // Naming the one field leaves the heading and topic of an existing row as they are.
        ok = t.updateFields(id, {fields::volqhelp::details}, r);
    } else {
        r.setText(fields::volqhelp::topic, topic.trimmed());
        ok = t.insert(r);
        id = r.id();
    }
    return ok && tx.commit() ? id : 0;
}

}  // namespace app
