// Screen teamsel "Team Position": whether the member of the entry heads or heels.
#pragma once

#include "entries/draft.h"
#include "ui/screen.h"

namespace ui {
class OptionGroup;
}

namespace entries {

// The partner on offer is picked in tpos1, then the fee lines are built while
// money is tracked.
class TeamPosition : public ui::Screen {
    Q_OBJECT
public:
    TeamPosition(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ui::OptionGroup* options() const { return options_; }

private:
    void choose(int option);
    DraftPtr draft_;
    ui::OptionGroup* options_ = nullptr;
    bool chosen_ = false;
};

}  // namespace entries
