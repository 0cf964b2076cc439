/*
 * Small helpers for the exchange screens: they build labels and buttons that belong to the given
 * parent, supply the current time and take shared table holds.
 */
#include "exchange/screens/screenkit.h"

#include <QLabel>

#include "data/clock.h"
#include "data/tableuse.h"
#include "ui/appcontext.h"
#include "ui/buttons.h"
#include "ui/look.h"
#include "ui/picbuttons.h"

namespace exchange::screenkit {

QDateTime nowOf(const ui::AppContext& ctx)
{
    return ctx.clock ? ctx.clock->now() : QDateTime::currentDateTime();
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

ui::SmButt* addButton(QHash<QString, ui::SmButt*>& into, const QString& caption, QWidget* parent)
{
    ui::SmButt* b = ui::makeButton(caption, parent);
    into.insert(caption, b);
    return b;
}

QLabel* picture(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(ui::loadPicture(name));
    return l;
}

// The caller must keep the returned vector for as long as it needs the tables. A null use gives an
// empty vector, and a table that is refused is left out without a message, so the result can be
// shorter than the list.
std::vector<data::TableHold> holdUnlessHeld(data::TableUse* use, const QStringList& tables)
{
    std::vector<data::TableHold> taken;
    if (!use) return taken;
    for (const QString& t : tables) {
        // A table held in either mode is skipped, so the vector contains only holds taken here.
        if (use->holdsShared(t) || use->holdsExclusive(t)) continue;
        data::TableHold hold(*use, t, data::TableHold::Mode::Shared);
        if (hold) taken.push_back(std::move(hold));
    }
    return taken;
}

}  // namespace exchange::screenkit
