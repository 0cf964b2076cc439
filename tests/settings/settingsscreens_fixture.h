/*
 * Gives the settings screen tests a common base: it registers the screens so that tests can open
 * them by name, and reaches the settings record directly through data::Settings.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "data/settings.h"
#include "data/table.h"
#include "settings/screens/settingsregister.h"
#include "support/screenfixture.h"

namespace settingsscreens {

using namespace testsupport;

// One station on a temp data folder with the settings screens registered.
class ScreenTest : public ::testing::Test, public ScreenDesk {
protected:
    ScreenTest() { settings::registerSettingsScreens(registry); }

    data::Record sysinfo() { return *data::Settings(db).read(); }
    // A failed write ends only this helper; the calling test goes on.
    void setSetting(const char* field, const QVariant& v) { ASSERT_TRUE(data::Settings(db).writeField(field, v)); }
};

}  // namespace settingsscreens
