#include "app/screens/helpregister.h"

#include "app/screens/helpscreen.h"
#include "ui/registry.h"

namespace app {

void registerHelpScreens(ui::ScreenRegistry& registry)
{
    registry.add(QStringLiteral("hlpform"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<HelpScreen>(ctx, parent);
    });
}

}  // namespace app
