#include "rodeos/screens/register.h"

#include "rodeos/screens/finitems.h"
#include "rodeos/screens/rodeoeditor.h"
#include "rodeos/screens/rodeolist.h"
#include "ui/registry.h"

namespace rodeos {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add(QStringLiteral("rodeo1"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<RodeoList>(ctx, parent);
    });
    registry.add(QStringLiteral("rodeo4"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<RodeoEditor>(ctx, parent);
    });
    registry.add(QStringLiteral("finitems"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<FinItems>(ctx, parent);
    });
}

}  // namespace rodeos
