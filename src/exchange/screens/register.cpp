#include "exchange/screens/register.h"

#include "exchange/screens/backup.h"
#include "ui/registry.h"

namespace exchange {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add(QStringLiteral("copyfile"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<CopyFileScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("pickrodeo"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<PickRodeoScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("restfile"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<RestFileScreen>(ctx, parent);
    });
}

}  // namespace exchange
