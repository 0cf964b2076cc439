#pragma once

namespace ui {
class ScreenRegistry;
}

namespace app {

// The screens of the shell: the main menu `qvmain` and the About screen `info`.
void registerScreens(ui::ScreenRegistry& registry);

}  // namespace app
