/*
 * Builds the request structs for the short prompt forms and hands them to the virtual message()
 * and timedMessage(), so an implementation supplies only those. It also prints a paged document
 * and turns an action's outcome into the fitting prompt.
 */
#include "ui/interaction.h"

#include <QPainter>
#include <QPrinter>

namespace ui {

data::Outcome PrintDocument::print(QPrinter& printer) const
{
    // Page size and margins must be set before the painter begins, because that starts the first
    // page.
    printer.setPageSize(QPageSize(pageSizePoints(), QPageSize::Point));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p;
    if (!p.begin(&printer)) return data::Outcome::failed(QStringLiteral("The printer could not be started."));
    // A point is 1/72 inch, so a 600 dpi printer gives about 8.33 device units per point.
    const double k = printer.resolution() / 72.0;
    for (int i = 0; i < pageCount(); ++i) {
        // begin() has already opened page one. A failure at index 1 therefore reports page 1, the
        // last one painted.
        if (i > 0 && !printer.newPage())
            return data::Outcome::failed(QStringLiteral("The printer stopped after page %1.").arg(i));
        paintPage(i, p, k);
    }
    return p.end() ? data::Outcome::done() : data::Outcome::failed({});
}

Button Interaction::ask(const QString& title, const QString& text, Icon icon, Button defaultButton)
{
    MessageBox b;
    b.title = title;
    b.text = text;
    b.icon = icon;
    b.buttons = Button::Yes | Button::No;
    b.defaultButton = defaultButton;
    return message(b);
}

void Interaction::tell(const QString& title, const QString& text, Icon icon, bool bellFirst)
{
    MessageBox b;
    b.title = title;
    b.text = text;
    b.icon = icon;
    b.bellFirst = bellFirst;
    message(b);
}

void Interaction::timed(const QString& text, double seconds, bool bellFirst)
{
    TimedMessage m;
    m.text = text;
    m.seconds = seconds;
    m.bellFirst = bellFirst;
    timedMessage(m);
}

void Interaction::timedNoWait(const QString& text, bool bellFirst)
{
    TimedMessage m;
    m.text = text;
    m.bellFirst = bellFirst;
    m.noWait = true;
    timedMessage(m);
}

void Interaction::untilKey(const QString& text, bool bellFirst)
{
    TimedMessage m;
    m.text = text;
    m.bellFirst = bellFirst;
    timedMessage(m);
}

void present(Interaction& ia, const data::Outcome& o)
{
    if (o.message.isEmpty()) {
        if (o.bell) ia.bell();
        return;
    }
    if (!o.title.isEmpty()) {
        ia.tell(o.title, o.message, o.icon, o.bell);
        return;
    }
    TimedMessage m;
    m.text = o.message;
    // No-wait takes precedence: an outcome with 5 seconds and noWait set is sent with 0 seconds.
    m.seconds = o.noWait ? 0 : o.seconds;
    m.bellFirst = o.bell;
    m.noWait = o.noWait;
    ia.timedMessage(m);
}

}  // namespace ui
