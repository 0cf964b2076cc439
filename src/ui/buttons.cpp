#include "ui/buttons.h"

#include <QPushButton>

namespace ui {

QAbstractButton* makeButton(const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAutoDefault(false);
    return b;
}

}  // namespace ui
