/*
 * Drives the reports menu from inside runAs and checks what each button hands to the screen it
 * opens: the shared state variables, the hold on "sysinfo" and whether the menu stays visible.
 * Handlers and answers are set up before the press that uses them, because a press runs the opened
 * screen or dialog to its end before the next check. The second test follows a picture path from
 * the dialog into the settings record and shows how the table holds change on the way, including
 * when another station is in the record.
 */
#include <gtest/gtest.h>

#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "reports/screens/register.h"
#include "reports/screens/reportsmenu.h"
#include "support/screenfixture.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

class ReportsMenuTest : public ::testing::Test, public ScreenDesk {
protected:
    // run() opens the menu by its name "reports", so the screens have to be registered before a
    // test body starts.
    ReportsMenuTest() { reports::registerScreens(registry); }

    void run(std::function<void(reports::ReportsMenu&)> drive)
    {
        runAs<reports::ReportsMenu>("reports", std::move(drive));
    }
    QString picname()
    {
        // A new Table reads the stored row on each call, so the checks see what was written and
        // not what the menu believes.
        return testsupport::foundRow(data::Table(db, tbl::sysinfo).first(), "sysinfo").text(fields::sysinfo::picname);
    }
};

}  // namespace

TEST_F(ReportsMenuTest, ButtonsInOrderAndWhatEachSetsUp)
{
    // The order is that of the captions without "Exit Reports" and "Change Picture": 18 captions
    // give 16 screens. Position matters twice, for the final comparison with seen and for the
    // split at index 12.
    const QStringList screens{"judgerpt", "payrpt1", "rodrpt1", "labrpt1", "indstat", "prgrpt1", "indevrpt1", "memlist",
                              "feerpt",   "chkreg",  "top14",   "mfrpt",   "natrpt",  "wkend",   "spot",      "tktrpt"};
    for (const QString& s : screens) stub(s);
    // Nonzero seeds make the zeros found later in "judgerpt" (xrodnum) and "indstat" (xrider)
    // proof of a reset by the menu.
    state.set(vars::xrider, 55);
    state.set(vars::xrodnum, 9);
    QStringList seen;
    auto watch = [&](bool sysinfoOpen) {
        // sysinfoOpen is captured by value because the parameter of watch is gone when the screen
        // opens; the other captures are locals that outlive run().
        return [&, sysinfoOpen](ui::Screen& s) {
            seen << s.screenName();
            EXPECT_EQ(tables.holdsShared("sysinfo"), sysinfoOpen) << s.screenName().toStdString();
            EXPECT_EQ(state.str(vars::xcid), "reports") << "F1 there shows the menu's topic";
            if (s.screenName() == "judgerpt") {
                EXPECT_EQ(state.integer(vars::xrodnum), 0);
                EXPECT_TRUE(registry.running().first()->isHidden()) << "the menu hides under the judge sheets";
            } else {
                EXPECT_FALSE(registry.running().first()->isHidden()) << s.screenName().toStdString();
            }
            if (s.screenName() == "indstat") {
                EXPECT_EQ(state.integer(vars::xrider), 0);
                // The name is blanked to exactly 36 spaces; an empty string would fail this
                // comparison.
                EXPECT_EQ(state.str(vars::xfullname), QString(36, ' '));
            }
            if (s.screenName() == "prgrpt1") {
                EXPECT_EQ(state.str(vars::xrname), " ");
                EXPECT_EQ(state.integer(vars::xrodnum), 0);
            }
            // With everything closed here, the next of the first twelve screens finds "sysinfo"
            // shared again only if the menu reopens it.
            tables.closeAll();  // most report screens close every table on leaving
            s.closeScreen();
        };
    };
    for (int i = 0; i < 12; ++i) ia.onScreen(screens[i], watch(true));
    for (int i = 12; i < 16; ++i) ia.onScreen(screens[i], watch(false));

    run([&](reports::ReportsMenu& m) {
        EXPECT_EQ(m.windowTitle(), "Reports");
        EXPECT_TRUE(m.closable());
        EXPECT_FALSE(m.windowLook().minimiseButton || m.windowLook().maximiseButton);
        EXPECT_EQ(m.captions(),
                  (QStringList{"Exit Reports", "Judge Sheets", "Team Roping Matchups", "Scores by Rodeo",
                               "Print Labels", "Individual Stats", "Print Programs", "Event Leaders", "Member List",
                               "Change Picture", "Event Fees", "Check register", "Top Rodeos", "All Around   by Rodeo",
                               "Nationals Report", "\"Weekend\" AVG & AA", "Side Pot", "Trailer Ticket Counts"}));
        EXPECT_TRUE(tables.holdsShared("sysinfo"));
        for (const QString& c : m.captions())
            if (c != "Exit Reports" && c != "Change Picture") {
                tables.useShared("rider");  // a table some screen left open
                press(m, c);
                EXPECT_FALSE(m.isHidden());
                EXPECT_EQ(state.str(vars::xcid), "reports");
            }
        // Gives the exit a second table to release besides "sysinfo", so the empty list after
        // run() covers leftovers too.
        tables.useShared("rider");
        press(m, "Exit Reports");
    });
    EXPECT_EQ(seen, screens);
    EXPECT_TRUE(tables.held().isEmpty()) << "Exit Reports closes every table, also those opened before";
}

TEST_F(ReportsMenuTest, ChangePicture)
{
    const QString before = picname();
    // The answers serve the three presses in turn: an empty one that aborts, a path with blanks
    // around it that is stored trimmed, and one that must not reach the record while it is in use.
    ia.answerPicture({});
    ia.answerPicture("  C:\\pics\\logo.jpg ");
    ia.answerPicture("C:\\pics\\other.jpg");
    run([&](reports::ReportsMenu& m) {
        press(m, "Change Picture");
        EXPECT_EQ(ia.callsOf("picture").value(0).title, "Please Select a picture");
        EXPECT_EQ(ia.bells(), 1);
        EXPECT_EQ(ia.timedTexts(), QStringList{"Process Aborted!"});
        EXPECT_EQ(ia.callsOf("timed").value(0).seconds, 2);
        EXPECT_EQ(picname(), before);

        ia.clearCalls();
        tables.useShared("rider");
        press(m, "Change Picture");
        EXPECT_EQ(ia.bells(), 1);
        EXPECT_EQ(picname(), "C:\\pics\\logo.jpg");
        EXPECT_EQ(state.str(vars::xpicture), "C:\\pics\\logo.jpg");
        EXPECT_EQ(ia.timedTexts(), QStringList{"Process Complete...new picture is C:\\pics\\logo.jpg"});
        EXPECT_EQ(ia.callsOf("timed").value(0).seconds, 2);
        EXPECT_EQ(tables.held(), QStringList{"sysinfo"}) << "only the settings record, shared again";
        EXPECT_TRUE(tables.holdsShared("sysinfo"));
        EXPECT_FALSE(tables.holdsExclusive("sysinfo"));

        // another station has the settings record open
        ia.clearCalls();
        // A second TableUse on the same folder plays the other station. Its shared hold is enough
        // to refuse the change, after which the menu must be back on its own shared hold with
        // logo.jpg still stored.
        data::TableUse other(path());
        ASSERT_TRUE(other.useShared("sysinfo"));
        ia.answerMessage(ui::Button::Ok);
        press(m, "Change Picture");
        EXPECT_EQ(ia.messageTexts(), QStringList{data::dataInUseMessage()});
        EXPECT_EQ(picname(), "C:\\pics\\logo.jpg");
        EXPECT_TRUE(tables.holdsShared("sysinfo"));
        press(m, "Exit Reports");
    });
}
