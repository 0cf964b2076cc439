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
    registry.add<DrawChoice>(QStringLiteral("drchoice"));
    registry.add<EventDraw>(QStringLiteral("draw1"));
    registry.add<StockDraw>(QStringLiteral("draw2"));
    registry.add<StockEntry>(QStringLiteral("rentry"));
    registry.add<StockCopy>(QStringLiteral("stcopy"));
}

}  // namespace entries
