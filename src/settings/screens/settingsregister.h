#pragma once

namespace ui {
class ScreenRegistry;
}

namespace settings {

// The settings editor `utfile`, the finals points `fpoints`, the fee breakdown
// lines `feebreak`, the query screen `qdesign` and its dictionary tool `qdict`.
void registerSettingsScreens(ui::ScreenRegistry& registry);

}  // namespace settings
