/*
 * Registers the settings screens by type under their names. The settings editor's Finals Points
 * button opens its child by the name "fpoints", so renaming that entry means changing the button
 * as well.
 */
#include "settings/screens/settingsregister.h"

#include "settings/screens/feebreakdown.h"
#include "settings/screens/finalspoints.h"
#include "settings/screens/querydesigner.h"
#include "settings/screens/querydictionary.h"
#include "settings/screens/settingseditor.h"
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
