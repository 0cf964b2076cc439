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
#include "ui/registry.h"

namespace reports {

namespace {

template <class S>
void add(ui::ScreenRegistry& registry, const char* name)
{
    registry.add(QString::fromLatin1(name), [](const ui::AppContext& ctx, QWidget* parent) { return std::make_unique<S>(ctx, parent); });
}

}  // namespace

void registerScreens(ui::ScreenRegistry& registry)
{
    add<ReportsMenu>(registry, "reports");
    add<LabelsScreen>(registry, "labrpt1");
    add<MemberListScreen>(registry, "memlist");
    add<JudgeSheetScreen>(registry, "judgerpt");
    add<ProgramScreen>(registry, "prgrpt1");
    add<ScoresByRodeoScreen>(registry, "rodrpt1");
    add<OrphansScreen>(registry, "payrpt1");
    add<TopEventScreen>(registry, "top14");
    add<FeesScreen>(registry, "feerpt");
    add<StandingsScreen>(registry, "indevrpt1");
    add<AllAroundScreen>(registry, "mfrpt");
    add<IndividualScoresScreen>(registry, "indstat");
    add<SidePotScreen>(registry, "spot");
    add<TicketsScreen>(registry, "tktrpt");
}

}  // namespace reports
