/*
 * Ties the main menu and the About screen to the names they are opened by.
 */
#include "app/screens/registerscreens.h"

#include "app/screens/aboutscreen.h"
#include "app/screens/mainmenu.h"
#include "ui/registry.h"

namespace app {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add<MainMenu>(QStringLiteral("qvmain"));
    registry.add<AboutScreen>(QStringLiteral("info"));
}

}  // namespace app
