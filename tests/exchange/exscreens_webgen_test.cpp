/*
 * Drives the web page screen through a real screen run over a temporary data folder, once to a
 * finished site and once to a refusal. Each test seeds tables and settings first, then opens the
 * screen by its registered key and presses its buttons. The outcome is read from the status box,
 * the files in the folder and the list of tables still held.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "data/appvars.h"
#include "data/names.h"
#include "data/settings.h"
#include "exchange/screens/register.h"
#include "exchange/screens/webgenscreen.h"
#include "support/screenfixture.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

struct WebDesk : ::testing::Test, ScreenDesk {
    WebDesk()
    {
        exchange::registerScreens(registry);
        // This number goes into the page names: 3 here and rodeo 1 below give rgn3rod1.htm.
        data::Settings(db).writeField("regnum", 3);
    }
};

}  // namespace

TEST_F(WebDesk, GeneratePagesWritesTheSiteAndSaysSoCancelClosesEveryTable)
{
    add("rodeo", {{"rodnum", 1}, {"rname", "ONE"}, {"rdate", "2027-05-01"}});
    add("scores", {{"rodnum", 1}, {"event", "BULL RIDING"}, {"rider", "A"}, {"posdraw", 1}});
    state.set(vars::xcid, "utility");
    ASSERT_TRUE(tables.useShared(tbl::rider));
    runAs<exchange::WebGenScreen>("webgen", [this](exchange::WebGenScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Dynamic Web Page Generation");
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(s.statusBox()->text(), "Generate Results Web Pages?");
        EXPECT_EQ(state.str(vars::xcid), "utility");
        // Bells are counted from here, so one rung while the screen opened would not matter.
        const int bells = ia.bells();
        press(s, "Generate Pages");
        EXPECT_EQ(ia.bells(), bells + 1);
        EXPECT_EQ(s.statusBox()->text(), " Web Pages have been generated...PROCESS COMPLETE! ");
        EXPECT_TRUE(QFile::exists(QDir(path()).filePath("rgn3rod1.htm")));
        EXPECT_TRUE(tables.held().isEmpty());
        // Generating has just closed every table, so one is taken again to show that Cancel closes
        // tables too.
        ASSERT_TRUE(tables.useShared(tbl::rider));
        press(s, "Cancel");
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_TRUE(tables.held().isEmpty());
    EXPECT_TRUE(ia.messageTexts().isEmpty());
}

TEST_F(WebDesk, ARefusedStepShowsTheInUseMessageAndKeepsTheStatus)
{
    data::TableUse other(path());
    // A second holder in the same folder, even a shared one, is enough to make the run stop.
    ASSERT_TRUE(other.useShared(tbl::namefile));
    ia.answerMessage(ui::Button::Ok, data::dataInUseMessage());
    runAs<exchange::WebGenScreen>("webgen", [](exchange::WebGenScreen& s) {
        press(s, "Generate Pages");
        EXPECT_EQ(s.statusBox()->text(), "Generate Results Web Pages?");
    });
    EXPECT_FALSE(QFile::exists(QDir(path()).filePath("rgn3.htm")));
}
