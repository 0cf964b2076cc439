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
    registry.add(QStringLiteral("copyfile"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<CopyFileScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("pickrodeo"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<PickRodeoScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("restfile"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<RestFileScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("rdx"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<RdxScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("cldata"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<ClDataScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("webgen"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<WebGenScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("file2mag1"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<MagazineScreen>(ctx, false, parent);
    });
    registry.add(QStringLiteral("file2mag"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<MagazineScreen>(ctx, true, parent);
    });
    registry.add(QStringLiteral("statesep"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<StateSepScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("ann"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<AnnScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("email1"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<EmailList>(ctx, parent);
    });
    registry.add(QStringLiteral("email"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<EmailComposer>(ctx, parent);
    });
}

}  // namespace exchange
