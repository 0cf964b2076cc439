/*
 * Ties the four reference-list screen names to what builds them. Two are registered by type alone;
 * the other two share one class and differ only in the Kind passed to its constructor, so each
 * needs its own factory lambda.
 */
#include "settings/screens/register.h"

#include "settings/screens/onetextlistscreen.h"
#include "settings/screens/positionsscreen.h"
#include "settings/screens/salesitemsscreen.h"
#include "ui/registry.h"

namespace settings {

void registerReferenceScreens(ui::ScreenRegistry& registry)
{
    registry.add<PositionsScreen>(QStringLiteral("sttitle"));
    registry.add(QStringLiteral("clss1"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<OneTextListScreen>(ctx, OneTextListScreen::classifications(), parent);
    });
    registry.add(QStringLiteral("pnames"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<OneTextListScreen>(ctx, OneTextListScreen::performanceNames(), parent);
    });
    registry.add<SalesItemsScreen>(QStringLiteral("sales1"));
}

}  // namespace settings
