#include "rodeos/screens/feecopyregister.h"

#include "rodeos/screens/entcopy.h"
#include "rodeos/screens/fees.h"
#include "rodeos/screens/rodcopy.h"
#include "ui/registry.h"

namespace rodeos {

void registerFeeAndCopyScreens(ui::ScreenRegistry& registry)
{
    registry.add<FeesScreen>(QStringLiteral("fees"));
    registry.add<RodCopyScreen>(QStringLiteral("rodcopy"));
    registry.add<EntCopyScreen>(QStringLiteral("entcopy"));
}

}  // namespace rodeos
