#pragma once

namespace ui {
class ScreenRegistry;
}

namespace reports {

// Registers the reports menu and the report screens.
void registerScreens(ui::ScreenRegistry& registry);

}  // namespace reports
