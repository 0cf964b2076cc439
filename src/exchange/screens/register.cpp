#include "exchange/screens/register.h"

#include "exchange/screens/ann.h"
#include "exchange/screens/backup.h"
#include "exchange/screens/email.h"
#include "exchange/screens/magazine.h"
#include "exchange/screens/maintenance.h"
#include "exchange/screens/statesep.h"
#include "exchange/screens/webgen.h"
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
