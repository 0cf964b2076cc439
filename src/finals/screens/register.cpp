#include "finals/screens/register.h"

#include "finals/screens/calcseason.h"
#include "finals/screens/natdata.h"
#include "finals/screens/natrpt.h"
#include "ui/registry.h"

namespace finals {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add(QStringLiteral("calcseason"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<SeasonPointsScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("natdata"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<NationalMembersScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("natrpt"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<NationalsReportScreen>(ctx, parent);
    });
}

}  // namespace finals
