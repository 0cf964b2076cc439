#include "entries/screens/drawregister.h"

#include "entries/screens/draw1.h"
#include "entries/screens/drchoice.h"
#include "ui/registry.h"

namespace entries {

void registerDrawScreens(ui::ScreenRegistry& registry)
{
    registry.add(QStringLiteral("drchoice"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<DrawChoice>(ctx, parent);
    });
    registry.add(QStringLiteral("draw1"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<EventDraw>(ctx, parent);
    });
}

}  // namespace entries
