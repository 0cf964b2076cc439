#include "reports/checks/screens/chkregister.h"

#include "reports/checks/screens/chkprint.h"
#include "reports/checks/screens/chkreg.h"
#include "reports/checks/screens/chkreg1.h"
#include "reports/checks/screens/chkrpt1.h"
#include "ui/registry.h"

namespace reports {

void registerCheckScreens(ui::ScreenRegistry& registry)
{
    registry.add<CheckRegister>(QStringLiteral("chkreg"));
    registry.add<CheckGeneration>(QStringLiteral("chkreg1"));
    registry.add<CheckPrinting>(QStringLiteral("chkprint"));
    registry.add<CheckRegisterReports>(QStringLiteral("chkrpt1"));
}

}  // namespace reports
