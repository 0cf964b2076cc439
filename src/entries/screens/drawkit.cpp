/*
 * Offers free helpers for the draw lists: building a list, filling it, formatting a date and a
 * status text, and holding tables shared. They keep no state of their own, and the caller passes
 * in the list or context to work on.
 */
#include "entries/screens/drawkit.h"

#include "data/tablehold.h"
#include "ui/appcontext.h"

#include <QHeaderView>
#include <QSignalBlocker>

namespace entries {

QTableWidget* makeDrawList(QWidget* parent, const QString& name, const QStringList& headers, const QList<int>& widths)
{
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(headers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(20);
    t->horizontalHeader()->setSectionsClickable(false);
    // Extra widths are ignored, and columns past the last width keep the default.
    for (int c = 0; c < widths.size() && c < headers.size(); ++c) t->setColumnWidth(c, widths[c]);
    return t;
}

void fillList(QTableWidget* list, const QList<QStringList>& rows)
{
    // Holds the list's signals until the function returns, so a refill is not mistaken for typing
    // or a click.
    const QSignalBlocker hold(list);
    const int current = list->currentRow();
    list->clearContents();
    list->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < list->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            list->setItem(r, c, item);
        }
    // Keeps the place where possible: row 3 stays row 3 while there are at least 4 rows, and falls
    // back to the last row otherwise.
    if (!rows.isEmpty()) list->setCurrentCell(qBound(0, current, static_cast<int>(rows.size()) - 1), 0);
}

QString shownDate(const data::Record& r, const QString& field)
{
    const QDate d = r.date(field);
    // An invalid date gives an empty text, so a list cell stays blank.
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

QString drawStatus(const QString& rodeo, const QString& performance, const QString& event, const QString& go)
{
    const QString gap(10, QLatin1Char(' '));
    return rodeo.trimmed() + gap + performance.trimmed() + gap + event.trimmed() + gap + go.trimmed();
}

QString holdDrawTables(const ui::AppContext& ctx, const QStringList& tables)
{
    if (!ctx.tables) return {};
    data::TableHold hold = data::TableHold::shared(*ctx.tables, tables);
    // On a refusal the function returns before keep(), and the caller gets the reason as text.
    if (!hold.ok()) return hold.refusalMessage();
    hold.keep();
    return {};
}

}  // namespace entries
