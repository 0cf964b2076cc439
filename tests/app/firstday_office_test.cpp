// A new office's first day: a data folder made by start-up, the real screens,
// driven from the main menu as the user does.
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWindow>

#include "app/allscreens.h"
#include "app/screens/hostwindow.h"
#include "app/startup.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "members/membership.h"
#include "support/screenfixture.h"
#include "ui/dateedit.h"
#include "ui/listscreen.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/spinners.h"

using namespace testsupport;

namespace {

// A data folder as the first start leaves it.
struct FreshFolder {
    FreshFolder()
    {
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(dir.isValid());
        data::AppState startState;
        const app::StartupResult r = app::startUp(dir.path(), db, startState);
        EXPECT_TRUE(r.ok()) << r.outcome.message.toStdString();
        EXPECT_TRUE(r.warnings.isEmpty()) << r.warnings.join("\n").toStdString();
    }
    QTemporaryDir dir;
    data::Database db;
};

// The order of the bases matters: FreshFolder comes first, so the database is made and started
// before Station receives it.
class FirstDay : public ::testing::Test, public FreshFolder, public Station {
protected:
    using ScreenHandler = ScriptedInteraction::ScreenHandler;

    FirstDay() : Station(db)
    {
        // Start-up filled an AppState of its own that is gone by now, so the settings are copied
        // into this station's state here. The result of read() is dereferenced unchecked, which
        // means the fresh folder must already hold settings.
        state.loadSettingsCopies(*data::Settings(db).read());
        // A fixed day keeps the results repeatable; the backup test expects it in the file name
        // DT030111.ZIP.
        clock.setToday(QDate(2011, 3, 1));
        clock.setNow(QDateTime(QDate(2011, 3, 1), QTime(9, 30)));
        ctx.host = &host;
        app::registerAllScreens(registry, nullptr);
        host.show();
    }

    // Presses the button `caption` of whatever screen is in front.
    static void press(ui::Screen& s, const QString& caption)
    {
        // The lookup goes by object name, so it relies on a button's object name being the same as
        // its caption.
        QWidget* b = s.findChild<ui::SmButt*>(caption);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(b, nullptr) << caption.toStdString();
        click(b);
    }
    // Opens the main menu with `drive` on it; the menu closes after.
    void fromMainMenu(ScreenHandler drive)
    {
        ia.onScreen("qvmain", [drive](ui::Screen& s) {
            activate(s);
            drive(s);
            // A drive that pressed Exit or saved has closed the screen already, and one that did
            // not must not leave it open.
            if (s.isVisible()) s.closeScreen();
        });
        registry.open("qvmain", ctx, &host);
    }
    // The main menu's button `menuButton`, then `drive` on the screen it opens.
    void through(const QString& menuButton, const QString& screen, ScreenHandler drive)
    {
        fromMainMenu([&](ui::Screen& menu) {
            // The handler has to be registered before the press, because the child screen opens
            // and runs within it.
            ia.onScreen(screen, [drive](ui::Screen& s) {
                activate(s);
                drive(s);
                if (s.isVisible()) s.closeScreen();
            });
            press(menu, menuButton);
        });
    }
    app::HostWindow host;
};

ui::MaskedEdit* edit(ui::Screen& s, const char* name)
{
    return child<ui::MaskedEdit>(s, name);
}

// The member's fields as the office types them, the number's digits "12" after "HS".
void fillMember(ui::Screen& s)
{
    type(edit(s, "fname"), "john");
    type(edit(s, "lname"), "smith");
    click(child<ui::OptionGroup>(s, "morf")->option(0));
    type(child<ui::DateEdit>(s, "bday"), "08021995");
    type(child<ui::RangeSpinner>(s, "grade"), "9");
    click(child<ui::OptionGroup>(s, "clss")->option(0));
    type(edit(s, "natmemnum"), "12");
    // Moves the focus out of the number field, so the tests see what it holds once left: "12"
    // while no state is set, "TX0012" when the state is TX.
    focusOn(edit(s, "bcknum"));
}

const QString kNoState = "A 'MEMBER OF WHAT STATE' MUST BE ENTERED BEFORE SAVING THIS ENTRY...";

}  // namespace

// Enters the same member twice through the real screens. The first round has no state set, so the
// save is refused and nothing is written; the second follows after the state is entered under
// Utilities and must store the row with the completed number.
TEST_F(FirstDay, TheFirstMemberIsSavedOnceTheAssociationsStateIsSet)
{
    ia.allowScreen("rider1");                          // closed by the menu's handler below
    ia.answerMessage(ui::Button::Ok, "State/Prov.:");  // the add opens with where to set the state
    // This second box answers the refused save, and the checks on `boxes` below hold the two
    // messages to this order.
    ia.answerMessage(ui::Button::Ok, kNoState);
    through("Members", "rider1", [&](ui::Screen& list) {
        ia.onScreen("rider4", [&](ui::Screen& s) {
            activate(s);
            fillMember(s);
            EXPECT_EQ(edit(s, "natmemnum")->value(), "12") << "the typed number stays as typed";
            press(s, "Save");
            // A refused save must leave the entry open with its typing. Were it closed, the ASSERT
            // would leave this handler before Exit is pressed.
            ASSERT_TRUE(s.isVisible());
            press(s, "Exit");
        });
        press(list, "Add");
        press(list, "Exit");
    });
    const auto boxes = ia.callsOf("message");
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].text, members::stateSettingHint());
    EXPECT_TRUE(boxes[0].text.contains("Utilities, Association Info., \"State/Prov.:\""));
    EXPECT_EQ(boxes[1].title, "error...");
    // The refusal repeats the hint after a blank line, so the user is told again where the state
    // is set.
    EXPECT_EQ(boxes[1].text, kNoState + "\n\n" + members::stateSettingHint());
    // The refusal has to come before any write, so the table is still empty.
    EXPECT_EQ(data::Table(db, tbl::rider).count(), 0);

    // Utilities, Association Info., the state; then the same member again.
    through("Utilities", "util1", [&](ui::Screen& util) {
        ia.onScreen("utfile", [&](ui::Screen& s) {
            activate(s);
            // Typed in lower case and then left; the check below expects the state as "TX".
            typeAndLeave(child(s, "ropest"), "tx");
            press(s, "Exit (saved)");
        });
        press(util, "Association Info.");
    });
    // The copy in memory has to follow the saved setting without a new start, as the second round
    // reads it in the same session.
    EXPECT_EQ(state.str(vars::xropest), "TX");
    // Drops the calls of the first round, so the check for no messages below covers the second one
    // alone.
    ia.clearCalls();
    through("Members", "rider1", [&](ui::Screen& list) {
        ia.onScreen("rider4", [&](ui::Screen& s) {
            activate(s);
            fillMember(s);
            EXPECT_EQ(edit(s, "natmemnum")->value(), "TX0012");
            press(s, "Save");
            // A save that succeeds closes the entry by itself, so no Exit is pressed here as in
            // the first round.
            EXPECT_FALSE(s.isVisible());
        });
        press(list, "Add");
        press(list, "Exit");
    });
    // With the state set, neither the opening hint nor the refusal may appear.
    EXPECT_TRUE(ia.callsOf("message").isEmpty());
    EXPECT_TRUE(ia.timedTexts().contains("Membership record added..."));
    const auto riders = data::Table(db, tbl::rider).select();
    ASSERT_EQ(riders.size(), 1);
    EXPECT_EQ(riders[0].text(fields::rider::natmemnum), "TX0012");
    EXPECT_EQ(riders[0].text(fields::rider::ropinst), "TX");
}

// Checks the owner that Screen::openChild() picks when the opening screen hides. A window owned by
// a hidden one can drop behind the host at a click, so the test clicks the host and then looks at
// the owner of each visible screen.
TEST_F(FirstDay, AScreenOpenedWhileItsMenuHidesStaysAboveTheHost)
{
    // Utilities (the main menu hides for it) and a screen of it, then Update
    // Website (Utilities hides for it).
    auto ownersShow = [this](const char* when) {
        for (ui::Screen* s : registry.running()) {
            // Screens hidden for a child stay in the running list; they are not on display, so
            // their owner does not matter here.
            if (!s->isVisible()) continue;
            // The transient parent is the window that the window system keeps this one above,
            // which can be checked without reading the stacking order.
            QWindow* owner = s->windowHandle() ? s->windowHandle()->transientParent() : nullptr;
            ASSERT_NE(owner, nullptr) << when << ": " << s->screenName().toStdString();
            EXPECT_TRUE(owner->isVisible())
                << when << ": " << s->screenName().toStdString() << " belongs to a hidden window";
        }
    };
    auto clickHost = [this] {
        // The point is 10 pixels from the left and 10 above the bottom, so a host 600 high is
        // clicked at 10,590.
        QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(10, host.height() - 10));
        settle();
    };
    through("Utilities", "util1", [&](ui::Screen& util) {
        ia.onScreen("utfile", [&](ui::Screen& s) {
            activate(s);
            clickHost();
            EXPECT_TRUE(s.isVisible());
            // Association Info. opens without hiding Utilities, so both must still be on display
            // after the click.
            EXPECT_TRUE(util.isVisible());
            ownersShow("Association Info.");
            press(s, "Exit (saved)");
        });
        press(util, "Association Info.");
        // The child has closed by now, so this click tests Utilities alone, whose own opener is
        // hidden.
        clickHost();
        ownersShow("Utilities");
        ia.onScreen("webgen", [&](ui::Screen& s) {
            activate(s);
            EXPECT_FALSE(util.isVisible());
            clickHost();
            ownersShow("Update Website");
            // With Utilities and the main menu both hidden, the nearest visible window below is
            // the host.
            EXPECT_EQ(s.parentWidget(), &host);
            s.closeScreen();
        });
        press(util, "Update Website");
        // openChild() shows the hidden screen again before the press returns.
        EXPECT_TRUE(util.isVisible());
    });
}

TEST_F(FirstDay, TheFirstFullBackupIsWritten)
{
    // The folder for the archives must come from start-up, as nothing in this test makes it.
    ASSERT_TRUE(QDir(dir.path()).exists("zips"));
    ia.answerMessage(ui::Button::Ok, "RODEO SECRETARY");
    through("Utilities", "util1", [&](ui::Screen& util) {
        ia.onScreen("copyfile", [&](ui::Screen& s) {
            activate(s);
            click(child<ui::OptionGroup>(s, "xchoice")->option(2));  // "Full Backup of Data"
            press(s, "Zip Data");
            press(s, "Exit");
        });
        press(util, "Backup");
    });
    EXPECT_EQ(ia.callsOf("message").value(0).icon, ui::Icon::Information);
    EXPECT_TRUE(ia.timedTexts().contains("Compression Complete..."));
    // The whole listing is compared, so exactly one archive may exist, named by month, day and
    // two-digit year: 1 March 2011 gives 030111.
    EXPECT_EQ(QDir(QDir(dir.path()).filePath("zips")).entryList({"*.ZIP"}, QDir::Files), QStringList{"DT030111.ZIP"});
}
