#include "settings/screens/settingsregister.h"

#include "settings/screens/feebreak.h"
#include "settings/screens/fpoints.h"
#include "settings/screens/querydesigner.h"
#include "settings/screens/querydict.h"
#include "settings/screens/utfile.h"
#include "ui/registry.h"

namespace settings {

void registerSettingsScreens(ui::ScreenRegistry& registry)
{
    registry.add<SettingsEditor>(QStringLiteral("utfile"));
    registry.add<FinalsPoints>(QStringLiteral("fpoints"));
    registry.add<FeeBreakdown>(QStringLiteral("feebreak"));
    registry.add<QueryDesigner>(QStringLiteral("qdesign"));
    registry.add<QueryDictionary>(QStringLiteral("qdict"));
}

}  // namespace settings
