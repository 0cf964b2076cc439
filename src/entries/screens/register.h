#pragma once

namespace ui {
class ScreenRegistry;
}

namespace entries {

// The entries list scores1, the scores entry screen scores2 and its dialogs
// feescore, teamsel, tpos1, qrider, rperfdisp and rnotes.
void registerScreens(ui::ScreenRegistry& registry);

}  // namespace entries
