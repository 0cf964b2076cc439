#include "settings/screens/settingsregister.h"

#include "settings/screens/feebreak.h"
#include "settings/screens/fpoints.h"
#include "settings/screens/querydesigner.h"
#include "settings/screens/querydict.h"
#include "settings/screens/utfile.h"
#include "ui/registry.h"

namespace settings {

namespace {

template <class S>
void add(ui::ScreenRegistry& registry, const char* name)
{
    registry.add(QString::fromLatin1(name),
                 [](const ui::AppContext& ctx, QWidget* parent) { return std::make_unique<S>(ctx, parent); });
}

}  // namespace

void registerSettingsScreens(ui::ScreenRegistry& registry)
{
    add<SettingsEditor>(registry, "utfile");
    add<FinalsPoints>(registry, "fpoints");
    add<FeeBreakdown>(registry, "feebreak");
    add<QueryDesigner>(registry, "qdesign");
    add<QueryDictionary>(registry, "qdict");
}

}  // namespace settings
