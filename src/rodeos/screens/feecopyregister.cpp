/*
 * Ties the names `fees`, `rodcopy` and `entcopy` to their screen classes, so the registry can open
 * each of them by name.
 */
#include "rodeos/screens/feecopyregister.h"

#include "rodeos/screens/entcopyscreen.h"
#include "rodeos/screens/feesscreen.h"
#include "rodeos/screens/rodcopyscreen.h"
#include "ui/registry.h"

namespace rodeos {

void registerFeeAndCopyScreens(ui::ScreenRegistry& registry)
{
    registry.add<FeesScreen>(QStringLiteral("fees"));
    registry.add<RodCopyScreen>(QStringLiteral("rodcopy"));
    registry.add<EntCopyScreen>(QStringLiteral("entcopy"));
}

}  // namespace rodeos
