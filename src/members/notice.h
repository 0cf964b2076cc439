#pragma once

#include <QString>

namespace members {

// A self-closing message the screen shows through its interaction seam.
struct Notice {
    QString text;
    double seconds = 0;
    bool bell = false;
};

}  // namespace members
