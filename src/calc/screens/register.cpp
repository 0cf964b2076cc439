/*
 * Registers the factory that opens the points calculation screen. The factory takes the exclusive
 * hold on ridevent before it builds anything; on refusal it shows the reason and returns null,
 * otherwise the hold moves into the screen, which releases it on closing.
 */
#include "calc/screens/register.h"

#include "calc/screens/calcscreen.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "ui/interaction.h"
#include "ui/registry.h"

namespace calc {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add(
        QStringLiteral("rodcalc"), [](const ui::AppContext& ctx, QWidget* parent) -> std::unique_ptr<ui::Screen> {
            data::TableHold hold;
            // Without a table registry the hold stays empty and the screen opens all the same.
            if (ctx.tables) {
                hold = data::TableHold::exclusive(*ctx.tables, {tbl::ridevent});
                if (!hold) {
                    if (ctx.interaction)
                        ui::present(*ctx.interaction,
                                    data::Outcome::refused(hold.refusalMessage()).inBox(CalcScreen::caption()));
                    return nullptr;
                }
            }
            auto screen = std::make_unique<CalcScreen>(ctx, parent);
            screen->keepSeasonHold(std::move(hold));
            return screen;
        });
}

}  // namespace calc
