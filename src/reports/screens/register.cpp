/*
 * Ties screen ids to the classes that implement them, so that a screen can be opened by its id
 * string. The reports menu passes such ids to openChild() and needs no knowledge of the classes
 * behind them.
 */
#include "reports/screens/register.h"

#include "reports/screens/allaroundscreen.h"
#include "reports/screens/feereportscreen.h"
#include "reports/screens/individualscoresscreen.h"
#include "reports/screens/judgesheetscreen.h"
#include "reports/screens/labelsscreen.h"
#include "reports/screens/memberlistreportscreen.h"
#include "reports/screens/orphansscreen.h"
#include "reports/screens/programscreen.h"
#include "reports/screens/reportsmenu.h"
#include "reports/screens/scoresbyrodeoscreen.h"
#include "reports/screens/sidepotscreen.h"
#include "reports/screens/standingsscreen.h"
#include "reports/screens/ticketsscreen.h"
#include "reports/screens/topeventscreen.h"
#include "reports/screens/weekendscreen.h"
#include "ui/registry.h"

namespace reports {

// An id here has to match the string used to open the screen and should equal the one its
// constructor hands to its base: "prgrpt1" appears in the menu, in this list and in ProgramScreen.
// Change all three together, since the compiler does not compare the strings.
void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add<ReportsMenu>(QStringLiteral("reports"));
    registry.add<LabelsScreen>(QStringLiteral("labrpt1"));
    registry.add<MemberListReportScreen>(QStringLiteral("memlist"));
    registry.add<JudgeSheetScreen>(QStringLiteral("judgerpt"));
    registry.add<ProgramScreen>(QStringLiteral("prgrpt1"));
    registry.add<ScoresByRodeoScreen>(QStringLiteral("rodrpt1"));
    registry.add<OrphansScreen>(QStringLiteral("payrpt1"));
    registry.add<TopEventScreen>(QStringLiteral("top14"));
    registry.add<FeeReportScreen>(QStringLiteral("feerpt"));
    registry.add<StandingsScreen>(QStringLiteral("indevrpt1"));
    registry.add<AllAroundScreen>(QStringLiteral("mfrpt"));
    registry.add<IndividualScoresScreen>(QStringLiteral("indstat"));
    registry.add<SidePotScreen>(QStringLiteral("spot"));
    registry.add<TicketsScreen>(QStringLiteral("tktrpt"));
    registry.add<WeekendScreen>(QStringLiteral("wkend"));
}

}  // namespace reports
