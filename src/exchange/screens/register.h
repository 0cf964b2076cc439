#pragma once

namespace ui {
class ScreenRegistry;
}

namespace exchange {

// The screens of data exchange and maintenance, each under its own name.
void registerScreens(ui::ScreenRegistry& registry);

}  // namespace exchange
