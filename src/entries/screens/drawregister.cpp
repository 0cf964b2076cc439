#include "entries/screens/drawregister.h"

#include "entries/screens/draw1.h"
#include "entries/screens/draw2.h"
#include "entries/screens/drchoice.h"
#include "entries/screens/rentry.h"
#include "entries/screens/stcopy.h"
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
    registry.add(QStringLiteral("draw2"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<StockDraw>(ctx, parent);
    });
    registry.add(QStringLiteral("rentry"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<StockEntry>(ctx, parent);
    });
    registry.add(QStringLiteral("stcopy"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<StockCopy>(ctx, parent);
    });
}

}  // namespace entries
