#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "data/tablehold.h"

class QLabel;
class QWidget;

namespace data {
class TableUse;
}

namespace ui {
struct AppContext;
class SmButt;
}  // namespace ui

// What several exchange screens build the same way.
namespace exchange::screenkit {

// The screen's clock, else the system's.
QDateTime nowOf(const ui::AppContext& ctx);
// A bold label.
QLabel* heading(const QString& text, QWidget* parent);
// A button under its caption in `into`.
ui::SmButt* addButton(QHash<QString, ui::SmButt*>& into, const QString& caption, QWidget* parent);
// A label showing the picture `name`, with that object name.
QLabel* picture(const QString& name, QWidget* parent);
// Takes each table for the screen unless this station has it already.
std::vector<data::TableHold> holdUnlessHeld(data::TableUse* use, const QStringList& tables);

}  // namespace exchange::screenkit
