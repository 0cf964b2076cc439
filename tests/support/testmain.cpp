#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "data/appstate.h"
#include "data/database.h"

int main(int argc, char** argv)
{
    // A platform the test asks for (an offscreen screen of a given size) is kept.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "America/Chicago");
    qputenv("LC_ALL", "C.UTF-8");
    QStandardPaths::setTestModeEnabled(true);
    // Lock retries of a test never wait the run's full three minutes.
    data::Database::setBusyTimeoutMs(2000);
    // A variable name AppState does not list fails the test that uses it.
    data::AppState::setStrictNames(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
