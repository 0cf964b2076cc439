/*
 * Ties each screen id to its class in the registry; DrawChoice opens draw1 and draw2 through these
 * same ids, so both places must agree on the spelling.
 */
#include "entries/screens/drawregister.h"

#include "entries/screens/drawchoice.h"
#include "entries/screens/eventdraw.h"
#include "entries/screens/stockcopy.h"
#include "entries/screens/stockdraw.h"
#include "entries/screens/stockentry.h"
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
