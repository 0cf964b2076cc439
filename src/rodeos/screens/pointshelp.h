// Screen hlp1 "Points Awarded  -  HELP": explains the points settings of the rodeo editor.
#pragma once

#include "ui/screen.h"

namespace ui {
class ScreenRegistry;
}

namespace rodeos {

// The points-awarded help `hlp1`: fixed texts explaining the points settings
// of the rodeo editor's general page, with a worked example.
class PointsHelp : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Points Awarded  -  HELP"); }
    PointsHelp(const ui::AppContext& ctx, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

void registerPointsHelp(ui::ScreenRegistry& registry);

}  // namespace rodeos
