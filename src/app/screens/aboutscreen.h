// Screen info "Program Information": the About screen, program information over the textured background.
#pragma once

#include "ui/screen.h"

namespace ui {
class SmButt;
}

namespace app {

class AboutScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Program Information"); }
    static QString hostTitle() { return QStringLiteral(" Information "); }
    AboutScreen(const ui::AppContext& ctx, QWidget* parent);

protected:
    void activated() override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QWidget* picture_;
    ui::SmButt* close_;
    QWidget* grip_;
};

}  // namespace app
