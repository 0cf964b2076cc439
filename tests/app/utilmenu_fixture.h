#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "app/screens/utilitymenu.h"
#include "data/settings.h"
#include "data/table.h"
#include "support/screenfixture.h"
#include "ui/hotkeys.h"
#include "ui/picbuttons.h"

namespace utilmenutest {

using namespace testsupport;

class UtilMenuTest : public ::testing::Test, public ScreenDesk {
protected:
    UtilMenuTest()
    {
        hotkeys = std::make_unique<ui::HotKeys>(ctx);
        hotkeys->install();
        app::registerUtilityMenu(registry, hotkeys.get());
    }

    // A screen that the menu opens, standing in with the help id "stub".
    void stub(const QString& name) { ScreenDesk::stub(name, QStringLiteral("stub")); }

    // Opens util1 and runs `drive` on it while it is in front.
    void run(std::function<void(app::UtilityMenu&)> drive) { runAs<app::UtilityMenu>("util1", std::move(drive)); }

    std::unique_ptr<ui::HotKeys> hotkeys;
};

}  // namespace utilmenutest
