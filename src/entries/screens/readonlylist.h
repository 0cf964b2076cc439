#pragma once

#include <QStringList>

class QTableWidget;
class QWidget;

namespace entries {

// A list of whole rows that is only looked at: no typing, one row selected at a time.
QTableWidget* readOnlyList(QWidget* parent, const QStringList& captions);
// Puts one row's texts into the list's row `row`.
void putRow(QTableWidget* t, int row, const QStringList& cells);

}  // namespace entries
