#pragma once

#include "data/appstate.h"
#include "data/clock.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "settings/screens/settingsregister.h"
#include "support/scriptedinteraction.h"
#include "support/tempfolder.h"
#include "ui/registry.h"
#include "ui/screen.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace settingsscreens {

// One station on a temp data folder with the settings screens registered.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() : tables(folder.path())
    {
        ctx.db = &folder.db;
        ctx.state = &state;
        ctx.tables = &tables;
        ctx.interaction = &ia;
        ctx.registry = &registry;
        ctx.clock = &clock;
        settings::registerSettingsScreens(registry);
    }

    // Opens `name` and runs `drive` on it while it is the active window; a
    // screen still open afterwards is closed.
    void run(const QString& name, std::function<void(ui::Screen&)> drive)
    {
        ia.onScreen(name, [drive](ui::Screen& s) {
            s.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
            drive(s);
            if (s.isVisible()) s.closeScreen();
        });
        ASSERT_TRUE(registry.open(name, ctx, nullptr));
    }

    data::Record sysinfo() { return *data::Settings(folder.db).read(); }
    void setSetting(const char* field, const QVariant& v) { ASSERT_TRUE(data::Settings(folder.db).writeField(field, v)); }

    template <class T = QWidget>
    static T* find(ui::Screen& s, const QString& name)
    {
        T* w = s.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static void click(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        // A check box takes clicks on its box and label only, at its left.
        const QPoint at = qobject_cast<QCheckBox*>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    // Enters a field, replaces what it shows with `text` and leaves it by Tab.
    static void typeInto(QWidget* w, const QString& text)
    {
        ASSERT_NE(w, nullptr);
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        if (auto* sp = qobject_cast<QAbstractSpinBox*>(w)) sp->selectAll();
        QTest::keyClicks(w, text);
        leave(w);
    }
    static void leave(QWidget* w)
    {
        QTest::keyClick(w, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    testsupport::DataFolder folder;
    data::AppState state;
    data::TableUse tables;
    testsupport::ScriptedInteraction ia;
    ui::ScreenRegistry registry;
    data::ManualClock clock;
    ui::AppContext ctx;
};

}  // namespace settingsscreens
