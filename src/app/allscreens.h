#pragma once

namespace ui {
class HotKeys;
class ScreenRegistry;
}  // namespace ui

namespace app {

// Registers every screen of the program by name.
void registerAllScreens(ui::ScreenRegistry& registry, ui::HotKeys* hotKeys);

}  // namespace app
