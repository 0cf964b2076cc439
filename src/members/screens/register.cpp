#include "members/screens/register.h"

#include "members/screens/memberentry.h"
#include "members/screens/memberlist.h"
#include "ui/registry.h"

namespace members {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add(QStringLiteral("rider1"),
                 [](const ui::AppContext& ctx, QWidget* parent) -> std::unique_ptr<ui::Screen> {
                     return std::make_unique<MemberListScreen>(ctx, parent);
                 });
    registry.add(QStringLiteral("rider4"),
                 [](const ui::AppContext& ctx, QWidget* parent) -> std::unique_ptr<ui::Screen> {
                     return std::make_unique<MembershipScreen>(ctx, parent);
                 });
}

}  // namespace members
