#pragma once

class QWidget;

namespace ui {

// A field whose check refused the value it is being left with: the cursor goes
// back to it, and a button click that took the focus away is not carried out.
void keepFocusAfterRefusal(QWidget* field);

// For buttons: whether a field of `w`'s window refused its value while the
// focus moved to the button.
bool refusedSince(QWidget* w);

}  // namespace ui
