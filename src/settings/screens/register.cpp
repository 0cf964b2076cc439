#include "settings/screens/register.h"

#include "settings/screens/positions.h"
#include "settings/screens/referencelists.h"
#include "ui/registry.h"

namespace settings {

void registerReferenceScreens(ui::ScreenRegistry& registry)
{
    registry.add(QStringLiteral("sttitle"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<PositionsScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("clss1"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<OneTextListScreen>(ctx, OneTextListScreen::classifications(), parent);
    });
    registry.add(QStringLiteral("pnames"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<OneTextListScreen>(ctx, OneTextListScreen::performanceNames(), parent);
    });
    registry.add(QStringLiteral("sales1"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<SalesItemsScreen>(ctx, parent);
    });
}

}  // namespace settings
