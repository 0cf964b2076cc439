#pragma once

#include "ui/screen.h"

namespace ui {
class SmButt;
}

namespace app {

// The main menu: every other screen is reached from here or by a hot key.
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

// The About screen: program information over the textured background.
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
