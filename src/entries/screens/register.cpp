#include "entries/screens/register.h"

#include "entries/screens/dialogs.h"
#include "entries/screens/scoresentry.h"
#include "ui/registry.h"

namespace entries {

namespace {
template <class S>
void add(ui::ScreenRegistry& registry, const char* name)
{
    registry.add(QString::fromLatin1(name),
                 [](const ui::AppContext& ctx, QWidget* parent) { return std::make_unique<S>(ctx, parent); });
}
}  // namespace

void registerScreens(ui::ScreenRegistry& registry)
{
    add<ScoresEntry>(registry, "scores2");
    add<FeeScreen>(registry, "feescore");
    add<TeamPosition>(registry, "teamsel");
    add<TeamPartner>(registry, "tpos1");
    add<QuickAdd>(registry, "qrider");
    add<PerformanceDisplay>(registry, "rperfdisp");
    add<MemberNotes>(registry, "rnotes");
}

}  // namespace entries
