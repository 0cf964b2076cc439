#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <functional>

#include "data/appstate.h"
#include "data/clock.h"
#include "data/tableuse.h"
#include "support/scriptedinteraction.h"
#include "support/tempfolder.h"
#include "ui/appcontext.h"
#include "ui/printerservice.h"
#include "ui/registry.h"
#include "ui/screen.h"

class QAbstractSpinBox;
class QSpinBox;
class QTableView;

namespace testsupport {

// A screen of another part of the program that the screens under test open by
// name; with a help id it stores that id whenever it is active.
class StubScreen : public ui::Screen {
public:
    StubScreen(const ui::AppContext& ctx, const QString& name, QWidget* parent, const QString& helpId = {})
        : ui::Screen(ctx, name, parent)
    {
        if (!helpId.isEmpty()) setHelpId(helpId, ui::HelpPolicy::OnActivate);
        resize(200, 100);
    }
};

// One station on a data folder: its own variables, table holds, scripted
// user, screens, clock and random numbers, all in `ctx`.
struct Station {
    explicit Station(data::Database& db);

    // Registers a StubScreen under `name`.
    void stub(const QString& name, const QString& helpId = {});
    // Opens screen `name`, driven by `h` as it comes up.
    bool open(const QString& name, ScriptedInteraction::ScreenHandler h);
    // Opens screen `name` and runs `drive` on it while it is the active
    // window; the screen then closes by itself (the seam waits for it).
    void runInFront(const QString& name, ScriptedInteraction::ScreenHandler drive);
    // The same, but a screen still open after `drive` is closed.
    void run(const QString& name, ScriptedInteraction::ScreenHandler drive);
    // The same for a screen of class S.
    template <class S>
    void runAs(const QString& name, std::function<void(S&)> drive)
    {
        run(name, [drive](ui::Screen& s) {
            auto* screen = dynamic_cast<S*>(&s);
            ASSERT_NE(screen, nullptr) << s.screenName().toStdString();
            drive(*screen);
        });
    }

    data::AppState state;
    data::TableUse tables;
    ScriptedInteraction ia;
    ui::ScreenRegistry registry;
    data::ManualClock clock;
    data::ScriptedRandom random{7};
    ui::PrinterService printers;
    ui::AppContext ctx;
};

// A temp data folder with one station on it.
struct ScreenDesk : DataFolder, Station {
    ScreenDesk() : Station(db) {}
};

// Shows a screen as the seam would, without waiting for it to close.
inline void showScreen(ui::Screen& s)
{
    s.start();
}

// ---- driving a screen as its user does

inline void settle()
{
    QCoreApplication::processEvents();
}

// Brings a window to the front and waits until it is active.
void activate(QWidget& w);

template <class T = QWidget>
T* child(QObject& parent, const QString& name)
{
    T* c = parent.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << "no control " << name.toStdString();
    return c;
}

// A mouse click: check boxes and options on their mark (they stretch wider
// than their caption), other controls in their middle.
void click(QWidget* w);
// Clicks the control named `name` of `parent`.
void clickNamed(QObject& parent, const QString& name);
// Clicks a screen's button by its caption (a list screen, a menu, ...).
template <class S>
void press(S& screen, const QString& caption)
{
    QWidget* b = screen.button(caption);
    ASSERT_NE(b, nullptr) << "no button " << caption.toStdString();
    click(b);
}
// A click on a grid's column header.
void clickHeader(QTableView* grid, int column);
// A click on one of a spinner's arrows.
void clickArrow(QSpinBox* s, bool up);

// Puts the focus into a field as the Tab key would.
void focusOn(QWidget* w);
// Enters a field and types `text` where the cursor lands.
void type(QWidget* w, const QString& text);
// Enters a field, deletes what it shows and types `text`.
void replaceText(QWidget* w, const QString& text);
// Leaves a field with the Tab key.
void leave(QWidget* w);
// Enters a field, replaces what it shows with `text` and leaves it with Tab.
void typeAndLeave(QWidget* w, const QString& text);

}  // namespace testsupport
