/*
 * Fills the work tables of reports while this station holds them exclusively. rebuildWorkTable
 * takes the hold first, then drops the table if asked, creates it and replaces its rows through
 * fillWorkTable in one transaction. The hold passes to the caller only after the commit; on an
 * earlier return it ends with the local variable.
 */
#include "reports/worktable.h"

#include <stdexcept>
#include <utility>

#include "data/table.h"
#include "data/tablehold.h"

namespace reports {

data::Result<data::TableHold> holdWorkTables(data::TableUse& use, const QStringList& tables)
{
    data::TableHold hold = data::TableHold::exclusive(use, tables);
    if (!hold) return data::Outcome::refused(hold.refusalMessage());
    return data::Result<data::TableHold>(std::move(hold));
}

bool fillWorkTable(data::Database& db, const data::TableDef& def, const QList<data::Record>& rows)
{
    return db.ensureTable(def) && data::Table(db, def).replaceAll(rows);
}

data::TableDef workCopy(const data::TableDef& def, const QString& name)
{
    data::TableDef t = def;
    t.name = name;
    t.kind = data::TableKind::Work;
    t.tags.clear();
    return t;
}

data::Outcome rebuildWorkTable(data::Database& db, data::TableUse& use, const data::TableDef& def,
                               const QList<data::Record>& rows, data::TableHold& hold, bool recreate)
{
    data::Result<data::TableHold> mine = holdWorkTables(use, {def.name});
    if (!mine) return mine.outcome;
    auto failed = [&](const QString& what) {
        return data::Outcome::failed(QStringLiteral("The work table %1 could not be built: %2").arg(def.name, what));
    };
    try {
        data::Transaction t(db);
        if (!t.ok()) return failed(db.lastError().message);
        // Runs inside the transaction, so that the drop and the refill are committed together.
        if (recreate && !db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(data::quoteName(def.name))))
            return failed(db.lastError().message);
        if (!fillWorkTable(db, def, rows)) return failed(db.lastError().message);
        if (!t.commit()) return failed(db.lastError().message);
    } catch (const std::exception& e) {
        return failed(QString::fromUtf8(e.what()));
    }
    // Comes after the commit, so a failed build leaves the caller's earlier hold in place. Here it
    // is replaced.
    hold = std::move(mine.value);
    return {};
}

}  // namespace reports
