/*
 * Opens small probe screens through a screen registry and checks what the screen base does to help
 * ids, window flags, visibility and activations. A Kit ties state, scripted interaction, registry
 * and a visible host window into one context, and a test registers its screens there by name. A
 * script given to onScreen runs while that screen is open, inside the call to open, so it notes
 * what it sees in locals and the test checks them once open has returned. A script that does not
 * end its screen leaves the run to time out. Help ids are followed through the xcid variable in
 * the shared state.
 */
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include "data/appstate.h"
#include "data/appvars.h"
#include "support/qtprint.h"
#include "support/scriptedinteraction.h"
#include "ui/registry.h"
#include "ui/screen.h"

namespace {

// A screen that counts its activations and can open a child by name.
class Probe : public ui::Screen {
public:
    Probe(const ui::AppContext& ctx, const QString& name, QWidget* parent) : ui::Screen(ctx, name, parent) {}
    int activations = 0;

protected:
    // Called by the base class. A count of 1 means the screen was just opened, 2 that it also came
    // back from a child.
    void activated() override { ++activations; }
};

struct Kit {
    // The context holds addresses of this Kit's own members, so the Kit must stay in place and
    // outlive the screens opened with it.
    Kit()
    {
        ctx.state = &state;
        ctx.interaction = &ia;
        ctx.registry = &registry;
        ctx.host = &host;
        // Larger than the 300 by 200 probes, so a centred screen has a clear place to be. It must
        // be visible, since one test checks that a child's parent window can be seen.
        host.setGeometry(100, 100, 900, 700);
        host.show();
    }
    // Registers `name` with a help id and policy.
    void add(const QString& name, const QString& id, ui::HelpPolicy policy)
    {
        // The factory runs later, when open or openChild asks for the name, so it captures copies
        // and not references to add's arguments. The help id is set before the screen is handed
        // over, so it is in place when the screen opens.
        registry.add(name, [name, id, policy](const ui::AppContext& c, QWidget* parent) {
            auto s = std::make_unique<Probe>(c, name, parent);
            s->setHelpId(id, policy);
            s->resize(300, 200);
            return s;
        });
    }
    data::AppState state;
    testsupport::ScriptedInteraction ia;
    ui::ScreenRegistry registry;
    QMainWindow host;
    ui::AppContext ctx;
};

}  // namespace

TEST(ScreenHelp, PoliciesStoreTheIdWhenTheySay)
{
    struct Case {
        ui::HelpPolicy policy;
        const char* onOpen;      // xcid once the screen is open
        const char* afterChild;  // xcid after a child that stores "child" has closed
    };
    // With OnOpen the parent writes "mine" once, so the child's "child" is still there after it
    // closes. OnActivate and PerPage write "mine" again on the return. None never writes, so
    // "before" lasts until the child replaces it.
    const Case cases[] = {
        {ui::HelpPolicy::OnOpen, "mine", "child"},
        {ui::HelpPolicy::OnActivate, "mine", "mine"},
        {ui::HelpPolicy::PerPage, "mine", "mine"},
        {ui::HelpPolicy::None, "before", "child"},
    };
    for (const Case& c : cases) {
        Kit k;
        k.state.set(vars::xcid, "before");
        k.add("parent", "mine", c.policy);
        // The child's policy is the same in each row, so it overwrites xcid whatever the parent
        // does.
        k.add("child", "child", ui::HelpPolicy::OnActivate);
        QString seenOpen, seenAfter;
        // Starts at a value no count can have, so a script that never ran cannot pass.
        int activations = -1;
        k.ia.onScreen("parent", [&](ui::Screen& s) {
            seenOpen = k.state.str(vars::xcid);
            EXPECT_TRUE(s.openChild("child"));
            seenAfter = k.state.str(vars::xcid);
            // The cast holds because Kit::add registers nothing but Probe screens.
            activations = static_cast<Probe&>(s).activations;
            s.closeScreen();
        });
        k.ia.allowScreen("child");
        ASSERT_TRUE(k.registry.open("parent", k.ctx, &k.host));
        EXPECT_EQ(seenOpen, c.onOpen) << static_cast<int>(c.policy);
        EXPECT_EQ(seenAfter, c.afterChild) << static_cast<int>(c.policy);
        EXPECT_EQ(activations, 2) << "activated on open and when the child closed";
    }
}

// Setting a page id stores it at once and also replaces the id that later activations write. The
// third entry is therefore "rodeo3-2", not the child's id and not the first page's "rodeo3-1".
TEST(ScreenHelp, PageChangesStoreTheirIdAndActivationKeepsThePage)
{
    Kit k;
    k.add("rodeo4", "rodeo3-1", ui::HelpPolicy::PerPage);
    k.add("child", "child", ui::HelpPolicy::OnActivate);
    k.ia.allowScreen("child");
    QStringList seen;
    k.ia.onScreen("rodeo4", [&](ui::Screen& s) {
        seen << k.state.str(vars::xcid);
        s.setPageHelpId("rodeo3-2");
        seen << k.state.str(vars::xcid);
        s.openChild("child");
        seen << k.state.str(vars::xcid);
        s.closeScreen();
    });
    k.registry.open("rodeo4", k.ctx, &k.host);
    EXPECT_EQ(seen, (QStringList{"rodeo3-1", "rodeo3-2", "rodeo3-2"}));
}

TEST(ScreenBase, ModalCentredAndEscOnlyWhenAllowed)
{
    Kit k;
    k.add("plain", "x", ui::HelpPolicy::None);
    k.add("escapable", "x", ui::HelpPolicy::None);
    bool stillOpen = false;
    k.ia.onScreen("plain", [&](ui::Screen& s) {
        EXPECT_TRUE(s.isModal());
        EXPECT_EQ(s.windowModality(), Qt::WindowModal);
        EXPECT_EQ(s.parentWidget(), &k.host);
        // Centres are whole pixels, so each axis may be off by one from rounding; a Manhattan
        // distance of 2 allows for both.
        EXPECT_LE((s.frameGeometry().center() - k.host.frameGeometry().center()).manhattanLength(), 2);
        EXPECT_FALSE(s.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(s.windowFlags() & Qt::WindowMinimizeButtonHint);
        QTest::keyClick(&s, Qt::Key_Escape);
        // Read before closeScreen, since afterwards the screen would be hidden whether Esc worked
        // or not.
        stillOpen = s.isVisible();
        s.closeScreen();
    });
    k.ia.onScreen("escapable", [&](ui::Screen& s) {
        s.setEscapeCloses(true);
        QTest::keyClick(&s, Qt::Key_Escape);
    });
    k.registry.open("plain", k.ctx, &k.host);
    EXPECT_TRUE(stillOpen) << "Esc does nothing on a screen that may not be closed so";
    k.registry.open("escapable", k.ctx, &k.host);  // closes by Esc, else the run times out
    EXPECT_EQ(k.ia.screensRun(), (QStringList{"plain", "escapable"}));
}

TEST(ScreenBase, WindowLookPerScreen)
{
    Kit k;
    // A copy, so that clearing the host leaves the Kit's own context as it was.
    ui::AppContext noHost = k.ctx;
    noHost.host = nullptr;
    Probe s(noHost, "info", nullptr);
    ui::WindowLook look;
    look.titleBar = false;
    look.staysOnTop = true;
    s.setWindowLook(look);
    EXPECT_TRUE(s.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(s.windowFlags() & Qt::WindowStaysOnTopHint);
    s.setClosable(true);
    EXPECT_TRUE(s.closable());
    // Back to the defaults, so the missing title bar and the on-top setting do not carry over into
    // the second look.
    look = {};
    look.closeButton = true;
    s.setWindowLook(look);
    EXPECT_TRUE(s.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(s.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(s.windowModality(), Qt::ApplicationModal) << "with nothing to be modal to";
}

TEST(ScreenBase, HidesTheCallerAroundAChild)
{
    Kit k;
    k.add("qvmain", "qvmain", ui::HelpPolicy::OnActivate);
    bool callerVisibleInChild = true;
    QWidget* childParent = nullptr;
    ui::Screen* menu = nullptr;
    k.ia.onScreen("reports", [&](ui::Screen& s) {
        // A null menu would give false here too, which is why the test later asserts that menu was
        // set.
        callerVisibleInChild = menu && menu->isVisible();
        childParent = s.parentWidget();
        s.closeScreen();
    });
    k.add("reports", "reports", ui::HelpPolicy::OnActivate);
    bool visibleAfter = false;
    k.ia.onScreen("qvmain", [&](ui::Screen& s) {
        menu = &s;
        // The second argument asks for the caller to be hidden while the child runs; it is shown
        // again before openChild returns.
        s.openChild("reports", true);
        visibleAfter = s.isVisible();
        s.closeScreen();
    });
    k.registry.open("qvmain", k.ctx, &k.host);
    EXPECT_FALSE(callerVisibleInChild);
    ASSERT_NE(menu, nullptr);
    // The hidden caller is no owner for the child: the window below it is.
    EXPECT_EQ(childParent, static_cast<QWidget*>(&k.host));
    EXPECT_TRUE(childParent->isVisible());
    EXPECT_TRUE(visibleAfter);
    // The child stored "reports"; the caller's activation on return put "qvmain" back.
    EXPECT_EQ(k.state.str(vars::xcid), "qvmain");
}

TEST(Registry, NameNotBuiltYetTellsAndChangesNothing)
{
    Kit k;
    k.add("qvmain", "qvmain", ui::HelpPolicy::OnActivate);
    k.ia.answerMessage(ui::Button::Ok, "not available yet");
    int activations = -1;
    bool opened = true;
    k.ia.onScreen("qvmain", [&](ui::Screen& s) {
        // A value the screen itself would not write. With OnActivate a stray activation after the
        // failed open would turn it back into "qvmain".
        k.state.set(vars::xcid, "changed");
        opened = s.openChild("rodeo1", true);
        activations = static_cast<Probe&>(s).activations;
        EXPECT_TRUE(s.isVisible());
        s.closeScreen();
    });
    k.registry.open("qvmain", k.ctx, &k.host);
    EXPECT_FALSE(opened);
    EXPECT_EQ(activations, 1) << "no activation for a screen that never opened";
    EXPECT_EQ(k.state.str(vars::xcid), "changed");
    // The registry notes names that were asked for, even one it could not build, while screensRun
    // lists the screens that really ran.
    EXPECT_EQ(k.registry.opened(), (QStringList{"qvmain", "rodeo1"}));
    EXPECT_EQ(k.ia.screensRun(), QStringList{"qvmain"});
    ASSERT_EQ(k.ia.callsOf("message").size(), 1);
    EXPECT_TRUE(k.ia.callsOf("message")[0].text.contains("rodeo1"));
    EXPECT_EQ(k.registry.current(), nullptr);
}
