#pragma once

namespace ui {
class ScreenRegistry;
}

namespace settings {

// The reference-list screens: "sttitle" (positions), "clss1" (classifications),
// "pnames" (performance names) and "sales1" (sales items).
void registerReferenceScreens(ui::ScreenRegistry& registry);

}  // namespace settings
