/*
 * Runs the main menu under scripted answers and checks what it hands to the screens it opens, how
 * it looks and what the exit routine leaves behind. Screens of other subsystems are replaced by
 * stubs that copy the shared variables into a log just before they run. The fixture registers the
 * real shell screens and the stubs in one registry, and a test then drives the menu from a
 * callback while it is open. Whatever must be known about the open menu is saved inside that
 * callback, since the fixture closes the menu as soon as it returns.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/screens/getout.h"
#include "app/screens/hostwindow.h"
#include "app/screens/mainmenu.h"
#include "app/screens/registerscreens.h"
#include "data/appvars.h"
#include "data/names.h"
#include "support/screenfixture.h"
#include "ui/deskaccessories.h"
#include "ui/hotkeys.h"
#include "ui/picbuttons.h"
#include "ui/registry.h"

namespace {

// What a screen opened from the main menu found when it opened.
struct Seen {
    QString name;
    // Kept as raw variants so that the log holds exactly what was stored; each test converts them
    // when it compares.
    QVariant xrodnum, ground, xperfname, xevent;
    // Stays false when no running screen is the main menu, so a hidden menu and a missing one look
    // alike here.
    bool menuVisible = false;
    bool parentVisible = false;
    // Good for comparing addresses only: the parent may be gone by the time a test reads the log.
    QWidget* parent = nullptr;
};

// Stands in for a screen of another subsystem: stores its own help id and
// records the variables it was handed.
class Stub : public ui::Screen {
public:
    Stub(const ui::AppContext& ctx, const QString& name, QWidget* parent, QList<Seen>* log)
        : ui::Screen(ctx, name, parent), log_(log)
    {
        // The topic overwrites the menu's own help id when the stub becomes active. That gives the
        // tests something to detect if the menu fails to store its id again.
        setHelpId(name + "-topic", ui::HelpPolicy::OnActivate);
        resize(300, 200);
    }
    // The snapshot is taken before the base class goes on, so it shows the state as the menu left
    // it.
    void aboutToRun() override
    {
        Seen s;
        s.name = screenName();
        const data::AppState& st = *ctx().state;
        s.xrodnum = st.value(vars::xrodnum);
        s.ground = st.value(vars::ground);
        s.xperfname = st.value(vars::xperfname);
        s.xevent = st.value(vars::xevent);
        s.parent = parentWidget();
        s.parentVisible = parentWidget() && parentWidget()->isVisible();
        // The menu is found among the running screens and not through the parent, because for some
        // buttons the parent is the host window.
        for (ui::Screen* open : ctx().registry->running())
            if (open->screenName() == "qvmain") s.menuVisible = open->isVisible();
        log_->append(s);
        ui::Screen::aboutToRun();
    }

private:
    // Not owned; it belongs to the fixture, which outlives the stubs.
    QList<Seen>* log_;
};

class MainMenuTest : public ::testing::Test, public testsupport::ScreenDesk {
protected:
    MainMenuTest()
    {
        // Without this the context would not know the host window whose title, colour and icon the
        // tests examine.
        ctx.host = &host;
        app::registerScreens(registry);
        for (const char* n : {"scores1", "rider1", "rodeo1", "reports", "drchoice", "util1", "rentry"}) {
            const QString name = QString::fromLatin1(n);
            // The name is captured by value, as the factory is called long after this loop has
            // ended.
            registry.add(name, [this, name](const ui::AppContext& c, QWidget* parent) {
                return std::make_unique<Stub>(c, name, parent, &seen);
            });
            ia.allowScreen(name);
        }
        // The host must be on screen first: a child of a hidden window is not visible, and the
        // parentVisible checks would fail.
        host.show();
    }

    // Runs the main menu; `drive` works it and should end it.
    void runMenu(std::function<void(ui::Screen&)> drive)
    {
        // The script has to be in place before open(), which runs the menu and comes back once it
        // has closed.
        ia.onScreen("qvmain", [drive](ui::Screen& s) {
            menu = &s;
            drive(s);
            // Exit and getout may have closed the menu already. Otherwise it is closed here, so
            // that a test which does not end it cannot hang.
            if (s.isVisible()) s.closeScreen();
        });
        registry.open("qvmain", ctx, &host);
    }
    // Hides the free function of the same name inside the fixture, hence the qualified call below.
    static void click(ui::Screen& s, const QString& caption)
    {
        // findChild matches object names, so a button is reachable by its caption only because the
        // two are the same. Picture buttons are tried first, then plain ones such as About.
        QWidget* b = s.findChild<ui::SmButt*>(caption);
        if (!b) b = s.findChild<QPushButton*>(caption);
        ASSERT_NE(b, nullptr) << caption.toStdString();
        testsupport::click(b);
    }

    app::HostWindow host;
    QList<Seen> seen;
    // Static, so the callback in runMenu can set it without capturing the fixture. Once the menu
    // has closed it serves for comparison only.
    static inline ui::Screen* menu = nullptr;
};

const QStringList kGoRounds{"1st Go", "2nd Go", "Short"};

}  // namespace

TEST_F(MainMenuTest, EachButtonOpensItsScreenWithItsVariables)
{
    // Each row says what a button changes. Draw, for instance, must turn xrodnum 17 into 0 and
    // both xperfname and xevent into one blank, yet leave ground as it was and the menu visible.
    struct Case {
        const char* button;
        const char* screen;
        bool resetsRodeo;  // xrodnum = 0 before
        bool newGround;    // ground made anew
        bool drawBlanks;   // xperfname and xevent = one blank
        bool hidesMenu;
    };
    const Case cases[] = {
        {"Scores", "scores1", true, true, false, false},      {"Members", "rider1", false, false, false, false},
        {"Rodeos", "rodeo1", false, false, false, false},     {"Reports", "reports", false, false, false, true},
        {"Draw", "drchoice", true, false, true, false},       {"Utilities", "util1", false, false, false, true},
        {"Stock Entry", "rentry", true, false, false, false},
    };
    for (const Case& c : cases) {
        seen.clear();
        // Set afresh for each button, to values the menu would not write itself, so an untouched
        // variable can be told from one that was reset.
        state.set(vars::xrodnum, 17);
        state.set(vars::ground, QStringList{"1st Go", "N/A", "N/A"});
        state.set(vars::xperfname, "Friday");
        state.set(vars::xevent, "Barrels");
        QString xcidAfter;
        bool visibleAfter = false;
        runMenu([&](ui::Screen& s) {
            EXPECT_EQ(state.str(vars::xcid), "qvmain");
            click(s, c.button);
            // Read before the callback ends. Afterwards the menu is closed and could not show
            // whether it had come back.
            xcidAfter = state.str(vars::xcid);
            visibleAfter = s.isVisible();
        });
        // Also guards the access to seen[0] when a button opened nothing.
        ASSERT_EQ(seen.size(), 1) << c.button;
        const Seen& got = seen[0];
        EXPECT_EQ(got.name, c.screen);
        // A screen the menu hides for belongs to the host, so it stays above it.
        EXPECT_EQ(got.parent, c.hidesMenu ? static_cast<QWidget*>(&host) : menu) << c.button;
        EXPECT_TRUE(got.parentVisible) << c.button;
        EXPECT_EQ(got.xrodnum.toInt(), c.resetsRodeo ? 0 : 17) << c.button;
        EXPECT_EQ(got.ground.toStringList(), c.newGround ? kGoRounds : (QStringList{"1st Go", "N/A", "N/A"}))
            << c.button;
        EXPECT_EQ(got.xperfname.toString(), c.drawBlanks ? " " : "Friday") << c.button;
        EXPECT_EQ(got.xevent.toString(), c.drawBlanks ? " " : "Barrels") << c.button;
        EXPECT_EQ(got.menuVisible, !c.hidesMenu) << c.button;
        EXPECT_TRUE(visibleAfter) << c.button << ": the menu shows itself again";
        EXPECT_EQ(xcidAfter, "qvmain") << c.button << ": not the topic of the screen that closed";
    }
}

TEST_F(MainMenuTest, ScoresHandsOverFreshGoRoundsEachTime)
{
    // The entries list replaces go-rounds the chosen rodeo does not hold.
    ia.allowScreen("scores1", [this](ui::Screen& s) {
        // Leaves the state as a visit to one rodeo would. The second click must replace the
        // shortened list and the 12, which a menu that prepared them only once would not do.
        state.set(vars::ground, QStringList{"1st Go", "N/A", "N/A"});
        state.set(vars::xrodnum, 12);
        s.closeScreen();
    });
    runMenu([&](ui::Screen& s) {
        click(s, "Scores");
        click(s, "Scores");
    });
    ASSERT_EQ(seen.size(), 2);
    for (const Seen& got : seen) {
        EXPECT_EQ(got.ground.toStringList(), kGoRounds);
        EXPECT_EQ(got.xrodnum.toInt(), 0);
    }
}

TEST_F(MainMenuTest, AboutRetitlesTheHostUntilExit)
{
    QString xcidInAbout;
    Qt::WindowFlags flags;
    ia.onScreen("info", [&](ui::Screen& s) {
        // Copied while the screen is open and compared after the run, because closing it changes
        // the help id again.
        xcidInAbout = state.str(vars::xcid);
        flags = s.windowFlags();
        EXPECT_EQ(s.windowTitle(), "Program Information");
        auto* info = s.findChild<QLabel*>("information");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->property("picture").toString(), "qzt-info.png");
        EXPECT_FALSE(info->pixmap().isNull());
        click(s, "Close");
    });
    QString xcidAfter, titleAfter;
    runMenu([&](ui::Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Main Menu - Version 15.0 (08/01/2011)");
        click(s, "About");
        xcidAfter = state.str(vars::xcid);
        titleAfter = host.windowTitle();
    });
    // About stores an id of its own while open, and the menu must put "qvmain" back afterwards.
    EXPECT_EQ(xcidInAbout, "notfound");
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(xcidAfter, "qvmain");
    EXPECT_EQ(titleAfter, " Information ");
    EXPECT_EQ(host.windowTitle(), " Information ") << "closing the About screen does not set it back";
    // The title has now outlasted both About and the menu; it is the exit routine that restores
    // it.
    app::getout(ctx);
    EXPECT_EQ(host.windowTitle(), "RodeoDesk");
}

TEST_F(MainMenuTest, LooksAndLabels)
{
    runMenu([&](ui::Screen& s) {
        EXPECT_TRUE(s.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(s.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(s.windowFlags() & Qt::WindowMaximizeButtonHint);
        for (const char* b : {"Scores", "Members", "Rodeos", "Reports", "Draw", "Utilities", "Stock Entry", "Exit"}) {
            auto* btn = s.findChild<ui::SmButt*>(b);
            ASSERT_NE(btn, nullptr) << b;
            EXPECT_FALSE(btn->fontBold()) << b;
            EXPECT_TRUE(s.rect().contains(btn->geometry())) << b;
        }
        EXPECT_NE(s.findChild<QPushButton*>("About"), nullptr);
        for (const char* l : {"F1 = HELP", "F2 = Calculator", "F3 = Calendar", "Ver. 15.0", "08/01/2011"})
            EXPECT_NE(s.findChild<QWidget*>(l), nullptr) << l;
        // The pictures by the names the office may replace in its data folder, each one found.
        QStringList shown;
        for (const QLabel* l : s.findChildren<QLabel*>()) {
            const QString name = l->property("picture").toString();
            // Labels without the property are plain text and have no pixmap to check.
            if (name.isEmpty()) continue;
            shown << name;
            EXPECT_FALSE(l->pixmap().isNull()) << name.toStdString();
        }
        for (const char* p : {"horsemen1.png", "header2.png", "whiteblur.png"}) EXPECT_TRUE(shown.contains(p)) << p;
        EXPECT_FALSE(s.findChild<QPushButton*>("About")->icon().isNull()) << "about.png";
    });
    // The menu was closed without Exit here, so the host keeps the look the menu gave it. After
    // Exit the background is white and the icon is gone.
    EXPECT_EQ(host.windowTitle(), "RodeoDesk");
    EXPECT_EQ(host.background(), QColor(0, 0, 128));
    EXPECT_FALSE(host.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(host.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(host.windowIcon().isNull());
}

TEST_F(MainMenuTest, ExitRunsGetoutAndTheSecondRunIsSilent)
{
    ui::HotKeys hot(ctx);
    // Holds a table open, so the later check for an empty list shows that it was released.
    ASSERT_TRUE(tables.useShared(tbl::rider));
    bool closedByExit = false;
    runMenu([&](ui::Screen& s) {
        hot.showCalculator();
        // A title other than the normal one, so that its return can only come from the exit
        // routine.
        host.setWindowTitle(" Information ");
        click(s, "Exit");
        // Taken inside the callback, because runMenu would close a menu that Exit had left open
        // and hide the difference.
        closedByExit = !s.isVisible();
    });
    EXPECT_TRUE(closedByExit);
    EXPECT_TRUE(tables.held().isEmpty());
    EXPECT_FALSE(hot.calculator()->isVisible());
    EXPECT_EQ(host.windowTitle(), "RodeoDesk");
    EXPECT_EQ(host.background(), QColor(255, 255, 255));
    EXPECT_TRUE(host.windowIcon().isNull());
    EXPECT_TRUE(host.windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(db.isOpen());

    // The main program runs it once more after the menu has closed.
    const qsizetype callsBefore = ia.calls().size();
    // Only calls made after the count above are examined. The first run has already closed the
    // tables and the database, and this one must cope with that without a message, a timed notice
    // or a bell.
    app::getout(ctx);
    for (qsizetype i = callsBefore; i < ia.calls().size(); ++i)
        EXPECT_EQ(ia.calls()[i].kind, "clear") << "nothing is told: " << ia.calls()[i].text.toStdString();
    EXPECT_TRUE(ia.callsOf("message").isEmpty());
    EXPECT_TRUE(ia.callsOf("timed").isEmpty());
    EXPECT_EQ(ia.bells(), 0);
    EXPECT_TRUE(tables.held().isEmpty());
    EXPECT_EQ(host.windowTitle(), "RodeoDesk");
    EXPECT_TRUE(host.isVisible());
}

TEST_F(MainMenuTest, GetoutClosesScreensStillOpen)
{
    ui::Screen* reports = nullptr;
    // Calls the exit routine from inside a child, when two screens are open and the menu has
    // hidden itself for the upper one.
    ia.allowScreen("reports", [&](ui::Screen& s) {
        reports = &s;
        app::getout(ctx);  // e.g. the end of the run while the reports menu is open
    });
    bool menuShownAgain = true;
    runMenu([&](ui::Screen& s) {
        click(s, "Reports");
        // After Reports the menu normally shows itself again. Having been closed meanwhile, it
        // must not.
        menuShownAgain = s.isVisible();
    });
    EXPECT_NE(reports, nullptr);
    EXPECT_FALSE(menuShownAgain) << "a menu closed by the exit routine stays closed";
    EXPECT_EQ(registry.current(), nullptr);
}

TEST_F(MainMenuTest, AButtonWhoseScreenIsNotBuiltTellsSo)
{
    // Holds the shell's own screens but none of the stubs, so "rodeo1" has nothing behind it.
    ui::ScreenRegistry bare;
    app::registerScreens(bare);
    // The fixture's registry knows every stub, so the context has to point to the bare one for the
    // lookup to fail.
    ctx.registry = &bare;
    ia.answerMessage(ui::Button::Ok, "\"Rodeos\"");  // named by the button pressed
    ia.onScreen("qvmain", [&](ui::Screen& s) {
        // Rodeos is a button that leaves xrodnum alone, so the 5 must survive the failed opening.
        state.set(vars::xrodnum, 5);
        click(s, "Rodeos");
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(state.str(vars::xcid), "qvmain");
        EXPECT_EQ(state.integer(vars::xrodnum), 5);
        s.closeScreen();
    });
    // Opened directly, as runMenu would go through the fixture's full registry.
    bare.open("qvmain", ctx, &host);
    // The list holds attempts as well: "rodeo1" is in it although no screen came up.
    EXPECT_EQ(bare.opened(), (QStringList{"qvmain", "rodeo1"}));
}
