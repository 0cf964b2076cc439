#include "ui/fieldcheck.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

static const char* const kRefused = "rd_field_refused";

void keepFocusAfterRefusal(QWidget* field)
{
    if (!field) return;
    // The mark lives until the event that moved the focus (a button press,
    // say) has been handled.
    QWidget* win = field->window();
    win->setProperty(kRefused, true);
    QPointer<QWidget> f(field), w(win);
    QTimer::singleShot(0, win, [f, w] {
        if (w) w->setProperty(kRefused, false);
        if (f) f->setFocus(Qt::OtherFocusReason);
    });
}

bool refusedSince(QWidget* w)
{
    return w->window()->property(kRefused).toBool();
}

}  // namespace ui
