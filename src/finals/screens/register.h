#pragma once

namespace ui {
class ScreenRegistry;
}

namespace finals {

// The season points, the national members file and the nationals report.
void registerScreens(ui::ScreenRegistry& registry);

}  // namespace finals
