/*
 * Ties three screen names to their classes in the registry; the help screen hlp1 is added
 * separately, by registerPointsHelp.
 */
#include "rodeos/screens/register.h"

#include "rodeos/screens/finitems.h"
#include "rodeos/screens/rodeoeditor.h"
#include "rodeos/screens/rodeolist.h"
#include "ui/registry.h"

namespace rodeos {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add<RodeoList>(QStringLiteral("rodeo1"));
    registry.add<RodeoEditor>(QStringLiteral("rodeo4"));
    registry.add<FinItems>(QStringLiteral("finitems"));
}

}  // namespace rodeos
