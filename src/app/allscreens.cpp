/*
 * Gathers the screen registrations of all the modules named here into a single call, so a caller
 * fills a registry without knowing the modules. Each module adds its own screens to the registry
 * it is handed.
 */
#include "app/allscreens.h"

#include "app/screens/helpregister.h"
#include "app/screens/registerscreens.h"
#include "app/screens/utilitymenu.h"
#include "calc/screens/register.h"
#include "entries/screens/drawregister.h"
#include "entries/screens/register.h"
#include "exchange/screens/register.h"
#include "finals/screens/register.h"
#include "members/screens/register.h"
#include "reports/checks/screens/chkregister.h"
#include "reports/screens/register.h"
#include "rodeos/screens/feecopyregister.h"
#include "rodeos/screens/pointshelp.h"
#include "rodeos/screens/register.h"
#include "settings/screens/eventsscreen.h"
#include "settings/screens/register.h"
#include "settings/screens/settingsregister.h"

namespace app {

// A new register function has to be called here as well, as including its header adds nothing to
// the registry. Several modules name theirs registerScreens, so the namespace decides which one
// runs. hotKeys goes to the utility menu alone and is passed on unchecked.
void registerAllScreens(ui::ScreenRegistry& registry, ui::HotKeys* hotKeys)
{
    registerScreens(registry);
    registerHelpScreens(registry);
    registerUtilityMenu(registry, hotKeys);
    members::registerScreens(registry);
    reports::registerScreens(registry);
    rodeos::registerScreens(registry);
    rodeos::registerFeeAndCopyScreens(registry);
    rodeos::registerPointsHelp(registry);
    settings::registerReferenceScreens(registry);
    settings::registerEventsScreen(registry);
    settings::registerSettingsScreens(registry);
    exchange::registerScreens(registry);
    entries::registerDrawScreens(registry);
    entries::registerScreens(registry);
    finals::registerScreens(registry);
    reports::registerCheckScreens(registry);
    calc::registerScreens(registry);
}

}  // namespace app
