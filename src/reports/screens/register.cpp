#include "reports/screens/register.h"

#include "reports/screens/labels.h"
#include "reports/screens/reportsmenu.h"
#include "ui/registry.h"

namespace reports {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add(QStringLiteral("reports"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<ReportsMenu>(ctx, parent);
    });
    registry.add(QStringLiteral("labrpt1"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<LabelsScreen>(ctx, parent);
    });
    registry.add(QStringLiteral("memlist"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<MemberListScreen>(ctx, parent);
    });
}

}  // namespace reports
