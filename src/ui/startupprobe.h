#pragma once

#include <QString>

namespace ui {

// For the start-up benchmark: when RD_STARTUP_PROBE is set, the first time the
// top-level widget named `windowName` is exposed, the wall-clock time in
// nanoseconds since the epoch is printed on stdout and the process ends at once.
// Does nothing when the variable is not set.
void installStartupProbe(const QString& windowName);

}  // namespace ui
