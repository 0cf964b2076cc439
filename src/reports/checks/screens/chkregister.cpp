/*
 * Enters the four check screens in the registry, each under its own name.
 */
#include "reports/checks/screens/chkregister.h"

#include "reports/checks/screens/checkgeneration.h"
#include "reports/checks/screens/checkprinting.h"
#include "reports/checks/screens/checkregister.h"
#include "reports/checks/screens/checkregisterreports.h"
#include "ui/registry.h"

namespace reports {

void registerCheckScreens(ui::ScreenRegistry& registry)
{
    registry.add<CheckRegister>(QStringLiteral("chkreg"));
    registry.add<CheckGeneration>(QStringLiteral("chkreg1"));
    registry.add<CheckPrinting>(QStringLiteral("chkprint"));
    // CheckRegisterReports passes this same name to its ui::Screen base, so change both together.
    registry.add<CheckRegisterReports>(QStringLiteral("chkrpt1"));
}

}  // namespace reports
