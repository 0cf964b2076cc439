// Screen drchoice "Make A Choice": the draw menu of "Event Draw", "Stock Draw" and "Exit".
#pragma once

#include "ui/screen.h"

namespace ui {
class OptionGroup;
}

namespace entries {

// Each choice acts as soon as it is chosen.
class DrawChoice : public ui::Screen {
    Q_OBJECT
public:
    explicit DrawChoice(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ui::OptionGroup* options() const { return options_; }
    void aboutToRun() override;

private:
    void choose(int i);
    ui::OptionGroup* options_;
};

}  // namespace entries
