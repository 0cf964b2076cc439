/*
 * Ties each screen name to the code that builds the screen, so that the registry can create it
 * from the name alone. Screens that need just the context and the parent are added by type, the
 * others through a function.
 */
#include "exchange/screens/register.h"

#include "exchange/screens/annscreen.h"
#include "exchange/screens/cldatascreen.h"
#include "exchange/screens/copyfilescreen.h"
#include "exchange/screens/emailcomposer.h"
#include "exchange/screens/emaillist.h"
#include "exchange/screens/magazinescreen.h"
#include "exchange/screens/pickrodeoscreen.h"
#include "exchange/screens/rdxscreen.h"
#include "exchange/screens/restfilescreen.h"
#include "exchange/screens/statesepscreen.h"
#include "exchange/screens/webgenscreen.h"
#include "ui/registry.h"

namespace exchange {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add<CopyFileScreen>(QStringLiteral("copyfile"));
    registry.add<PickRodeoScreen>(QStringLiteral("pickrodeo"));
    registry.add<RestFileScreen>(QStringLiteral("restfile"));
    registry.add<RdxScreen>(QStringLiteral("rdx"));
    registry.add<ClDataScreen>(QStringLiteral("cldata"));
    registry.add<WebGenScreen>(QStringLiteral("webgen"));
    // MagazineScreen takes an extra flag, so a plain add by type will not do. One class serves two
    // names: file2mag1 passes false and file2mag passes true.
    registry.add(QStringLiteral("file2mag1"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<MagazineScreen>(ctx, false, parent);
    });
    registry.add(QStringLiteral("file2mag"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<MagazineScreen>(ctx, true, parent);
    });
    registry.add<StateSepScreen>(QStringLiteral("statesep"));
    registry.add<AnnScreen>(QStringLiteral("ann"));
    registry.add<EmailList>(QStringLiteral("email1"));
    registry.add<EmailComposer>(QStringLiteral("email"));
}

}  // namespace exchange
