#pragma once

namespace ui {
class ScreenRegistry;
}

namespace rodeos {

// The entry-fees screen `fees` and the copy screens `rodcopy` and `entcopy`.
void registerFeeAndCopyScreens(ui::ScreenRegistry& registry);

}  // namespace rodeos
