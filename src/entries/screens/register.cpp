/*
 * Ties the names used to open screens to the code that builds them. The scores2 entry has its own
 * factory, which takes a shared hold on the ridevent table and hands it to the finished screen;
 * the others are registered by class alone.
 */
#include "entries/screens/register.h"

#include "data/names.h"
#include "entries/screens/entrieslist.h"
#include "entries/screens/feescreen.h"
#include "entries/screens/membernotes.h"
#include "entries/screens/performancedisplay.h"
#include "entries/screens/quickadd.h"
#include "entries/screens/scoresentry.h"
#include "entries/screens/teampartner.h"
#include "entries/screens/teamposition.h"
#include "ui/interaction.h"
#include "ui/registry.h"

namespace entries {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add<EntriesList>(QStringLiteral("scores1"));
    // The season totals are held shared while the entry screen is open, so the
    // calculation, which needs them to itself, cannot start meanwhile.
    registry.add(
        QStringLiteral("scores2"), [](const ui::AppContext& ctx, QWidget* parent) -> std::unique_ptr<ui::Screen> {
            data::TableHold hold;
            // Without a tables object there is nothing to hold, and the screen opens with an empty
            // hold. The hold comes before the screen is built, because the constructor may already
            // blank the draft and reset state variables.
            if (ctx.tables) {
                hold = data::TableHold::shared(*ctx.tables, {tbl::ridevent});
                if (!hold) {
                    // The refusal is shown only where there is someone to show it to; the null
                    // result means no screen either way.
                    if (ctx.interaction)
                        ui::present(
                            *ctx.interaction,
                            data::Outcome::refused(hold.refusalMessage()).inBox(QStringLiteral("Scores Entry Screen")));
                    return nullptr;
                }
            }
            auto screen = std::make_unique<ScoresEntry>(ctx, parent);
            screen->keepSeasonHold(std::move(hold));
            return screen;
        });
    registry.add<FeeScreen>(QStringLiteral("feescore"));
    registry.add<TeamPosition>(QStringLiteral("teamsel"));
    registry.add<TeamPartner>(QStringLiteral("tpos1"));
    registry.add<QuickAdd>(QStringLiteral("qrider"));
    registry.add<PerformanceDisplay>(QStringLiteral("rperfdisp"));
    registry.add<MemberNotes>(QStringLiteral("rnotes"));
}

}  // namespace entries
