#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace ui {

// The button of the screens. One place makes them, so every screen gets the
// same kind (click focus included: a field's check on leaving runs first).
QAbstractButton* makeButton(const QString& caption, QWidget* parent = nullptr);

}  // namespace ui
