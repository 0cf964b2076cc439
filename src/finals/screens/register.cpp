/*
 * Puts the finals screens into the registry it is handed, each class under its own name;
 * calcseason is also the name SeasonPointsScreen passes to its base class.
 */
#include "finals/screens/register.h"

#include "finals/screens/nationalmembersscreen.h"
#include "finals/screens/nationalsreportscreen.h"
#include "finals/screens/seasonpointsscreen.h"
#include "ui/registry.h"

namespace finals {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add<SeasonPointsScreen>(QStringLiteral("calcseason"));
    registry.add<NationalMembersScreen>(QStringLiteral("natdata"));
    registry.add<NationalsReportScreen>(QStringLiteral("natrpt"));
}

}  // namespace finals
