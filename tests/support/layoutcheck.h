#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// What a user would see wrong in a shown window, one line per fault:
// - a visible control standing past its parent's edge;
// - two visible sibling controls overlapping (a picture button is one control;
//   widgets marked as backdrops with ui::markBackdrop lie under others);
// - a label's or button's caption wider (or taller) than the control, by the
//   metrics of its own font;
// - a list whose rows are wider than its view, so that it scrolls sideways.
// Only what is visible now is looked at: pages behind the current one are not.
QStringList layoutFaults(QWidget& window);

// A control as a fault line names it: class, object name, caption, geometry.
QString describeControl(const QWidget* w);

}  // namespace testsupport
