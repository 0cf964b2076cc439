#pragma once

#include <QString>

class QWidget;

namespace ui {

class SmButt;

// The button of the list screens, grid editors and query screens: an SmButt
// with its caption in regular weight, named after the caption, 110 by 36.
SmButt* makeButton(const QString& caption, QWidget* parent = nullptr);

}  // namespace ui
