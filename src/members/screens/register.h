#pragma once

namespace ui {
class ScreenRegistry;
}

namespace members {

// The member screens: `rider1` (member list) and `rider4` (membership entry).
void registerScreens(ui::ScreenRegistry& registry);

}  // namespace members
