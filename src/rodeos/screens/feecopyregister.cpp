#include "rodeos/screens/feecopyregister.h"

#include "rodeos/screens/entcopy.h"
#include "rodeos/screens/fees.h"
#include "rodeos/screens/rodcopy.h"
#include "ui/registry.h"

namespace rodeos {

void registerFeeAndCopyScreens(ui::ScreenRegistry& registry)
{
    registry.add(QStringLiteral("fees"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<FeesScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("rodcopy"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<RodCopyScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("entcopy"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<EntCopyScreen>(ctx, parent);
    });
}

}  // namespace rodeos
