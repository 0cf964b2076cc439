#pragma once

namespace ui {
class ScreenRegistry;
}

namespace rodeos {

// The rodeo list `rodeo1`, the rodeo editor `rodeo4` and the financial-items
// template `finitems`.
void registerScreens(ui::ScreenRegistry& registry);

}  // namespace rodeos
