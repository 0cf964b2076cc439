#pragma once

#include "data/record.h"

#include <QColor>
#include <QStringList>
#include <QTableWidget>

namespace ui {
struct AppContext;
}

namespace entries {

// The colours of a draw column: white while typed into, shaded when read-only.
inline const QColor kNavy(0, 0, 160);
inline const QColor kShaded(174, 211, 219);

// A read-only list of whole rows, one selected at a time.
QTableWidget* makeDrawList(QWidget* parent, const QString& name, const QStringList& headers,
                           const QList<int>& widths);
// Fills a list with texts, keeping its current row where it can. Signals are held meanwhile.
void fillList(QTableWidget* list, const QList<QStringList>& rows);
// MM/DD/YYYY or empty.
QString shownDate(const data::Record& r, const QString& field);
// The rodeo, performance, event and go texts, each trimmed, joined by 10 blanks.
QString drawStatus(const QString& rodeo, const QString& performance, const QString& event, const QString& go);

// Every table the draw screens read is held shared while they are open (until
// the station closes all its tables). Empty, or why another station refused it.
QString holdDrawTables(const ui::AppContext& ctx, const QStringList& tables);

}  // namespace entries
