#pragma once

namespace ui {
class ScreenRegistry;
}

namespace entries {

// The draw menu `drchoice`, the event draw `draw1`, the stock draw `draw2`,
// the roughstock screen `rentry` and the stock copy `stcopy`.
void registerDrawScreens(ui::ScreenRegistry& registry);

}  // namespace entries
