#include "app/screens/registerscreens.h"

#include "app/screens/mainmenu.h"
#include "ui/registry.h"

namespace app {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add(QStringLiteral("qvmain"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<MainMenu>(ctx, parent);
    });
    registry.add(QStringLiteral("info"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<AboutScreen>(ctx, parent);
    });
}

}  // namespace app
