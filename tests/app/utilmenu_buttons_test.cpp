/*
 * Presses the buttons of the utility menu and checks which screen each one opens, which shared
 * variables it resets and which tables are still held before, during and after. A table of cases
 * drives the main test: stubs take the place of the real screens, and a callback on each records
 * the state while it is open. Further tests cover a screen that is not registered, the two ways of
 * closing the menu, and a shortcut that is bound only for as long as the menu is open.
 */
#include "data/appvars.h"
#include "data/fixed.h"
#include "data/names.h"
#include "utilmenu_fixture.h"

using namespace utilmenutest;

namespace {

// The flags default to false, so a row with two strings describes a plain button: the menu stays
// visible and the held tables are left alone.
struct Case {
    const char* caption;
    const char* screen;
    bool hides = false;         // the menu hides while the screen is open
    bool closesBefore = false;  // all tables closed before the screen opens
    bool closesAfter = false;   // and again after it closes
};

const Case kCases[] = {
    {"Recalculate", "rodcalc", false, true, false},
    {"Reindex", "rdx"},
    {"Sales Items", "sales1"},
    {"Clear Data", "cldata"},
    {"Association Info.", "utfile"},
    {"Event Listing", "evnt1"},
    {"Backup", "copyfile"},
    {"Restore", "restfile"},
    {"Classes", "clss1"},
    {"Financial", "finitems"},
    {"Fee Breakdowns", "feebreak"},
    {"Perf Names", "pnames"},
    {"Query Designer", "qdesign"},
    {"Update Website", "webgen", true},
    {"Announcements", "ann"},
    {"File to Magazine", "file2mag1"},
    {"Members to Nationals", "natdata", false, true, true},
    {"Titles", "sttitle", false, true, true},
    {"Calc Season Points", "calcseason", true},
};

class UtilMenuButtons : public UtilMenuTest {};

TEST_F(UtilMenuButtons, EachButtonOpensItsScreenWithWhatItSetsAndCloses)
{
    // Every screen needs its stub before the menu runs, since all the buttons are pressed within a
    // single run.
    for (const Case& c : kCases) stub(c.screen);
    run([&](app::UtilityMenu& m) {
        EXPECT_EQ(m.windowTitle(), "Utilities");
        EXPECT_TRUE(m.closable());
        EXPECT_EQ(state.str(vars::xcid), "utility");
        EXPECT_EQ(m.captions().size(), 21);
        for (const QString& cap : m.captions()) EXPECT_FALSE(m.button(cap)->fontBold()) << cap.toStdString();

        for (const Case& c : kCases) {
            SCOPED_TRACE(c.caption);
            // The previous round leaves tables held, among them the one its screen opened.
            // Clearing them gives every case the same start, with rider as the only table.
            tables.closeAll();
            ASSERT_TRUE(tables.useShared(tbl::rider));  // something the run has open
            // Old values go in before each press, so that a reset shows and so does a variable
            // touched by the wrong button.
            state.set(vars::xrodeo, 5);
            state.set(vars::xrodnum, 7);
            state.set(vars::xrname, "OLD RODEO");
            state.set(vars::xevent, "OLD EVENT");
            state.set(vars::saledesc, "old sale");
            state.set(vars::mindoll, QVariant::fromValue(data::Fixed(1500, 2)));

            QStringList heldAtOpen;
            bool menuShown = false;
            // Registered anew each round, because the callback writes into this round's local
            // variables.
            ia.onScreen(c.screen, [&](ui::Screen& s) {
                heldAtOpen = tables.held();
                menuShown = m.isVisible();
                EXPECT_EQ(state.str(vars::xcid), "stub");
                // Separates the two closing flags. For Recalculate, rider is gone when the screen
                // opens but events is still held afterwards; for Titles both are closed.
                ASSERT_TRUE(tables.useShared(tbl::events));  // the screen opens a table of its own
                s.closeScreen();
            });
            press(m, c.caption);
            EXPECT_EQ(ia.screensRun().last(), c.screen);

            EXPECT_EQ(heldAtOpen.contains("rider"), !c.closesBefore) << heldAtOpen.join(",").toStdString();
            EXPECT_EQ(menuShown, !c.hides);
            EXPECT_TRUE(m.isVisible());
            EXPECT_EQ(tables.held().isEmpty(), c.closesAfter) << tables.held().join(",").toStdString();
            EXPECT_EQ(state.str(vars::xcid), "utility") << "stored again when the menu is active again";

            // Recalculate clears the rodeo choice: the numbers become 0 and the texts one blank,
            // not empty.
            const bool recalc = QString(c.caption) == "Recalculate";
            EXPECT_EQ(state.integer(vars::xrodeo), recalc ? 0 : 5);
            EXPECT_EQ(state.integer(vars::xrodnum), recalc ? 0 : 7);
            EXPECT_EQ(state.str(vars::xrname), recalc ? " " : "OLD RODEO");
            EXPECT_EQ(state.str(vars::xevent), recalc ? " " : "OLD EVENT");
            const bool sales = QString(c.caption) == "Sales Items";
            // The description is blanked to its full width of 50 spaces, so an empty string would
            // not match.
            EXPECT_EQ(state.str(vars::saledesc), sales ? QString(50, ' ') : QString("old sale"));
            EXPECT_EQ(state.value(vars::mindoll).value<data::Fixed>(),
                      sales ? data::Fixed(0, 2) : data::Fixed(1500, 2));
        }
    });
    EXPECT_TRUE(ia.allUsed());
}

TEST_F(UtilMenuButtons, AScreenNotBuiltYetSaysSoAndTheMenuGoesOn)
{
    // No stub is registered in this test, so the press runs into the registry's message, which
    // must contain this text.
    ia.answerMessage(ui::Button::Ok, "not available");
    run([&](app::UtilityMenu& m) {
        press(m, "File to Magazine");
        EXPECT_TRUE(m.isVisible());
    });
    EXPECT_TRUE(ia.allUsed());
    EXPECT_EQ(ia.callsOf("message").first().title, ui::ScreenRegistry::notAvailableTitle());
}

TEST_F(UtilMenuButtons, ExitClosesAllTablesTheCloseButtonNone)
{
    ASSERT_TRUE(tables.useShared(tbl::rider));
    run([&](app::UtilityMenu& m) {
        press(m, "Exit");
        EXPECT_FALSE(m.isVisible());
    });
    EXPECT_TRUE(tables.held().isEmpty());

    // Exit has just released everything, so the table is taken again for the second way out.
    ASSERT_TRUE(tables.useShared(tbl::rider));
    run([&](app::UtilityMenu& m) { m.close(); });
    EXPECT_EQ(tables.held(), QStringList{"rider"});
}

TEST_F(UtilMenuButtons, AltF1OpensTheDictionaryOnlyWhileTheMenuIsOpen)
{
    const QKeySequence altF1(Qt::ALT | Qt::Key_F1);
    stub("evnt1");
    stub("qdict");
    // Presses the shortcut inside a child screen: the binding holds while the menu is open, even
    // when another screen is in front.
    ia.onScreen("evnt1", [&](ui::Screen& s) {
        s.activateWindow();
        // The key press needs an active window to reach the shortcut, and activation arrives only
        // through the event loop.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        QTest::keyClick(&s, Qt::Key_F1, Qt::AltModifier);
        s.closeScreen();
    });
    ia.onScreen("qdict", [](ui::Screen& s) { s.closeScreen(); });
    EXPECT_FALSE(hotkeys->isBound(altF1));
    run([&](app::UtilityMenu& m) {
        EXPECT_TRUE(hotkeys->isBound(altF1));
        press(m, "Event Listing");
        press(m, "Exit");
    });
    // The dictionary comes last because it was opened from within the event listing.
    EXPECT_EQ(ia.screensRun(), QStringList({"util1", "evnt1", "qdict"}));
    EXPECT_FALSE(hotkeys->isBound(altF1)) << "unbound when the menu closes";

    // The close button takes another path than Exit, so the unbinding is checked for it
    // separately.
    run([&](app::UtilityMenu& m) { m.close(); });
    EXPECT_FALSE(hotkeys->isBound(altF1)) << "also after the close button";
}

}  // namespace
