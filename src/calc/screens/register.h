#pragma once

namespace ui {
class ScreenRegistry;
}

namespace calc {

// Registers `rodcalc`. It opens only when it can take `ridevent` for itself.
void registerScreens(ui::ScreenRegistry& registry);

}  // namespace calc
