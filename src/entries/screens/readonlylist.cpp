/*
 * Builds and fills display-only tables; the caller sets the row count between the two calls,
 * because putRow adds no rows.
 */
#include "entries/screens/readonlylist.h"

#include <QHeaderView>
#include <QTableWidget>

namespace entries {

QTableWidget* readOnlyList(QWidget* parent, const QStringList& captions)
{
    auto* t = new QTableWidget(0, static_cast<int>(captions.size()), parent);
    t->setHorizontalHeaderLabels(captions);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    return t;
}

void putRow(QTableWidget* t, int row, const QStringList& cells)
{
    // The table takes ownership of each new item and deletes the one it replaces.
    for (int c = 0; c < cells.size(); ++c) t->setItem(row, c, new QTableWidgetItem(cells[c]));
}

}  // namespace entries
