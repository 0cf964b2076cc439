#pragma once

#include "app/screens/utilmenu.h"
#include "data/appstate.h"
#include "data/clock.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "support/scriptedinteraction.h"
#include "support/tempfolder.h"
#include "ui/hotkeys.h"
#include "ui/picbuttons.h"
#include "ui/registry.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace utilmenutest {

// A screen standing in for one that the menu opens.
class Stub : public ui::Screen {
public:
    Stub(const ui::AppContext& ctx, const QString& name, QWidget* parent) : ui::Screen(ctx, name, parent)
    {
        setHelpId(QStringLiteral("stub"), ui::HelpPolicy::OnActivate);
        resize(200, 100);
    }
};

class UtilMenuTest : public ::testing::Test {
protected:
    UtilMenuTest() : tables(folder.path())
    {
        ctx.db = &folder.db;
        ctx.state = &state;
        ctx.tables = &tables;
        ctx.interaction = &ia;
        ctx.registry = &registry;
        ctx.clock = &clock;
        hotkeys = std::make_unique<ui::HotKeys>(ctx);
        hotkeys->install();
        app::registerUtilityMenu(registry, hotkeys.get());
    }

    void stub(const QString& name)
    {
        registry.add(name, [name](const ui::AppContext& c, QWidget* p) { return std::make_unique<Stub>(c, name, p); });
    }

    // Opens util1 and runs `drive` on it while it is in front.
    void run(std::function<void(app::UtilityMenu&)> drive)
    {
        ia.onScreen("util1", [drive](ui::Screen& s) {
            auto* m = dynamic_cast<app::UtilityMenu*>(&s);
            ASSERT_NE(m, nullptr);
            s.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
            drive(*m);
            if (s.isVisible()) s.closeScreen();
        });
        ASSERT_TRUE(registry.open("util1", ctx, nullptr));
    }

    static void press(app::UtilityMenu& m, const QString& caption)
    {
        ui::SmButt* b = m.button(caption);
        ASSERT_NE(b, nullptr) << caption.toStdString();
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QCoreApplication::processEvents();
    }

    testsupport::DataFolder folder;
    data::AppState state;
    data::TableUse tables;
    testsupport::ScriptedInteraction ia;
    ui::ScreenRegistry registry;
    data::ManualClock clock;
    ui::AppContext ctx;
    std::unique_ptr<ui::HotKeys> hotkeys;
};

}  // namespace utilmenutest
