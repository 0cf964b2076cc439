#include "finals/screens/register.h"

#include "finals/screens/calcseason.h"
#include "finals/screens/natdata.h"
#include "finals/screens/natrpt.h"
#include "ui/registry.h"

namespace finals {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add<SeasonPointsScreen>(QStringLiteral("calcseason"));
    registry.add<NationalMembersScreen>(QStringLiteral("natdata"));
    registry.add<NationalsReportScreen>(QStringLiteral("natrpt"));
}

}  // namespace finals
