/*
 * Shuts the station's session down from the top: messages, screens, other windows, the host
 * window's look, then table holds and the database. Each context pointer is tested first, so a
 * partly filled context works too.
 */
#include "app/screens/getout.h"

#include <QApplication>
#include <QPointer>

#include "app/screens/hostwindow.h"
#include "data/database.h"
#include "data/tableuse.h"
#include "ui/interaction.h"
#include "ui/registry.h"
#include "ui/screen.h"

namespace app {

void getout(const ui::AppContext& ctx)
{
    if (ctx.interaction) ctx.interaction->clearMessages();

    // Screens close from the one in front down; each run then ends as its
    // caller's stack unwinds.
    if (ctx.registry) {
        // Closing works from this local list, walked backwards so the front screen goes first.
        QList<ui::Screen*> screens = ctx.registry->running();
        for (auto it = screens.rbegin(); it != screens.rend(); ++it) (*it)->closeScreen();
    }
    // Closing one window may delete another, and a QPointer then turns null and is skipped.
    QList<QPointer<QWidget>> others;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != ctx.host && !qobject_cast<ui::Screen*>(w)) others << w;
    for (const QPointer<QWidget>& w : others)
        if (w) w->close();

    if (auto* host = qobject_cast<HostWindow*>(ctx.host)) {
        host->restoreForExit();
    } else if (ctx.host) {
        ctx.host->setWindowTitle(HostWindow::title());
    }

    // Table holds are given up while the database is still open.
    if (ctx.tables) ctx.tables->closeAll();
    if (ctx.db && ctx.db->isOpen()) ctx.db->close();
}

}  // namespace app
