#pragma once

namespace ui {
class ScreenRegistry;
}

namespace app {

// The context help screen `hlpform`, opened by F1 for the topic in `xcid`.
void registerHelpScreens(ui::ScreenRegistry& registry);

}  // namespace app
