// Screen qvmain "Main Menu - Version 15.0 (08/01/2011)": the main menu; every other screen is reached from here or by a
// hot key.
#pragma once

#include "ui/screen.h"

namespace ui {
class SmButt;
}

namespace app {

class MainMenu : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Main Menu - Version 15.0 (08/01/2011)"); }
    MainMenu(const ui::AppContext& ctx, QWidget* parent);
    // The pictures its first showing paints.
    static QStringList pictures();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ui::SmButt* addButton(const QString& caption, int row, void (MainMenu::*action)());
    void scores();
    void members();
    void rodeos();
    void reports();
    void draw();
    void utilities();
    void stockEntry();
    void about();
    void exitProgram();
    // Opens a screen, named in a message by the caption of the button pressed.
    void open(const QString& screen, bool hideSelf = false);

    QString pressed_;
};

}  // namespace app
