/*
 * Makes the help screen available in the registry under its screen name.
 */
#include "app/screens/helpregister.h"

#include "app/screens/helpscreen.h"
#include "ui/registry.h"

namespace app {

void registerHelpScreens(ui::ScreenRegistry& registry)
{
    registry.add<HelpScreen>(QStringLiteral("hlpform"));
}

}  // namespace app
