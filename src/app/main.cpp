/*
 * Starts the program, runs the main menu and shuts down again. Startup opens the data first; if
 * that fails, the user is told and nothing else is built. The shared services are then gathered in
 * one context by pointer, the screens are registered, and the main menu is opened over the host
 * window. The services are locals of main, so they last as long as the context that points to
 * them.
 */
#include <QApplication>
#include <QDir>

#include "app/allscreens.h"
#include "app/screens/getout.h"
#include "app/screens/hostwindow.h"
#include "app/screens/mainmenu.h"
#include "app/startup.h"
#include "data/appstate.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/tableuse.h"
#include "ui/appcontext.h"
#include "ui/hotkeys.h"
#include "ui/printerservice.h"
#include "ui/qtinteraction.h"
#include "ui/registry.h"
#include "ui/startupprobe.h"
#include "ui/warmup.h"

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    ui::installStartupProbe(QStringLiteral("qvmain"));
    QApplication::setApplicationName(app::HostWindow::title());
    // The run ends when the main menu closes, whatever windows are left.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::WarmUp warmUp(app::MainMenu::pictures());

    const QString folder = QDir::currentPath();
    ui::QtInteraction interaction;
    data::Database db;
    data::AppState state;
    const app::StartupResult r = app::startUp(folder, db, state);
    if (!r.ok()) {
        ui::present(interaction, data::Outcome(r.outcome).inBox(app::HostWindow::title()));
        // A failed start gives exit code 2, a normal run 0. Warnings alone are shown and the run
        // goes on.
        return 2;
    }
    if (!r.warnings.isEmpty()) interaction.tell(app::HostWindow::title(), r.warnings.join("\n\n"), ui::Icon::Warning);

    data::Clock clock;
    data::Random random(static_cast<std::uint64_t>(clock.now().toMSecsSinceEpoch()));
    data::TableUse tables(folder);
    ui::ScreenRegistry registry;
    app::HostWindow host;
    // The test refers to the registry, which is declared before the host and so is destroyed after
    // it.
    host.setBusy([&registry] { return registry.current() != nullptr; });
    interaction.setHost(&host);

    ui::AppContext ctx;
    ctx.db = &db;
    ctx.state = &state;
    ctx.tables = &tables;
    ctx.interaction = &interaction;
    ctx.registry = &registry;
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.host = &host;
    ui::PrinterService printers;
    ctx.printers = &printers;
    interaction.setPrinters(&printers);

    ui::HotKeys hotKeys(ctx);
    // The hot keys are built from the context, so their own pointer can be added to it just
    // afterwards.
    ctx.hotKeys = &hotKeys;
    hotKeys.install();

    app::registerAllScreens(registry, &hotKeys);

    warmUp.take();
    host.show();
    registry.open(QStringLiteral("qvmain"), ctx, &host);
    // This also covers a menu closed without its Exit button, which calls getout itself.
    app::getout(ctx);
    return 0;
}
