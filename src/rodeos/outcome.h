#pragma once

#include <QString>

namespace rodeos {

// The add_upd mode the rodeo list opens the editor in.
enum class EditMode { Add, Change, Delete };

// "A", "C" or "D" (anything else reads as change).
EditMode editModeFrom(const QString& addUpd);

// What an operation did and what the screen is to tell the user. The screen
// shows `message` (a timed message for `seconds`, or until a key when 0; a box
// titled `title` when a title is given) and rings the bell when `bell` is set.
struct Outcome {
    bool ok = true;      // false: nothing was stored
    QString title;
    QString message;
    int seconds = 0;
    bool bell = false;
};

}  // namespace rodeos
