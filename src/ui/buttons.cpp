/*
 * Creates an SmButt with the given caption and a fixed size.
 */
#include "ui/buttons.h"

#include "ui/picbuttons.h"

namespace ui {

SmButt* makeButton(const QString& caption, QWidget* parent)
{
    auto* b = new SmButt(caption, false, parent);
    b->setFixedSize(110, 36);
    return b;
}

}  // namespace ui
