/*
 * Ties the names of the check screens to factories, so that the registry can create a screen from
 * its name. Nothing is built at registration; each lambda makes its screen when it is called, with
 * the context and parent given then.
 */
#include "reports/screens/chkregister.h"

#include "reports/screens/chkprint.h"
#include "reports/screens/chkreg.h"
#include "reports/screens/chkreg1.h"
#include "reports/screens/chkrpt1.h"
#include "ui/registry.h"

namespace reports {

// The lambdas capture nothing, so they depend on no object that could go away before the registry.
void registerCheckScreens(ui::ScreenRegistry& registry)
{
    registry.add(QStringLiteral("chkreg"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<CheckRegister>(ctx, parent);
    });
    registry.add(QStringLiteral("chkreg1"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<CheckGeneration>(ctx, parent);
    });
    registry.add(QStringLiteral("chkprint"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<CheckPrinting>(ctx, parent);
    });
    registry.add(QStringLiteral("chkrpt1"), [](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<CheckRegisterReports>(ctx, parent);
    });
}

}  // namespace reports
