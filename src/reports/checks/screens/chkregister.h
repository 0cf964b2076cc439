#pragma once

namespace ui {
class ScreenRegistry;
}

namespace reports {

// The check register `chkreg`, check generation `chkreg1`, check printing
// `chkprint` and the register reports `chkrpt1`.
void registerCheckScreens(ui::ScreenRegistry& registry);

}  // namespace reports
