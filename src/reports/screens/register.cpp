#include "reports/screens/register.h"

#include "reports/screens/allaround.h"
#include "reports/screens/drawsheets.h"
#include "reports/screens/fees.h"
#include "reports/screens/indscores.h"
#include "reports/screens/labels.h"
#include "reports/screens/orphans.h"
#include "reports/screens/reportsmenu.h"
#include "reports/screens/scoresbyrodeo.h"
#include "reports/screens/sidepot.h"
#include "reports/screens/standings.h"
#include "reports/screens/topevent.h"
#include "reports/screens/weekend.h"
#include "ui/registry.h"

namespace reports {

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
