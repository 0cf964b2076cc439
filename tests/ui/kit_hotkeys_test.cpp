/*
 * Sends key events to open screens and checks which accessory, child screen or registered callback
 * answers. Bodies queued with onScreen run while their screen is open, so checks on stacked
 * screens sit inside them, and registry.open returns only after they have finished. What they
 * record in local variables is compared afterwards. The last test feeds key characters straight to
 * the calculator's engine and needs no window.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/tableuse.h"
#include "support/qtprint.h"
#include "support/scriptedinteraction.h"
#include "ui/deskaccessories.h"
#include "ui/hotkeys.h"
#include "ui/registry.h"
#include "ui/screen.h"

namespace {

// Takes a shared hold on `holds` when it opens, like a list screen on its tables.
class Holder : public ui::Screen {
public:
    Holder(const ui::AppContext& ctx, const QString& name, QWidget* parent, QStringList holds)
        : ui::Screen(ctx, name, parent), holds_(std::move(holds))
    {
        resize(320, 200);
    }
    // The holds are taken before the base class goes on and given back in closing(), so
    // tables.held() tells which Holder screens are open at that moment.
    void aboutToRun() override
    {
        for (const QString& t : holds_) ctx().tables->useShared(t);
        ui::Screen::aboutToRun();
    }

protected:
    void closing() override
    {
        for (const QString& t : holds_) ctx().tables->release(t);
    }

private:
    QStringList holds_;
};

// Wires one AppContext to members of the fixture. The context keeps plain pointers, so the fixture
// must outlive each screen opened with it.
class HotKeysTest : public ::testing::Test {
protected:
    HotKeysTest() : tables(dir.path())
    {
        ctx.state = &state;
        ctx.tables = &tables;
        ctx.interaction = &ia;
        ctx.registry = &registry;
        ctx.clock = &clock;
        ctx.host = &host;
        // A fixed day makes the date that the calendar selects predictable.
        clock.setToday(QDate(2027, 3, 15));
        host.setGeometry(50, 50, 900, 700);
        host.show();
        hot = std::make_unique<ui::HotKeys>(ctx);
        // Can be set only once the object exists. Screens opened later with this context reach the
        // hot keys through it.
        ctx.hotKeys = hot.get();
        hot->install();
    }
    // The factory captures name, id and holds by value because it runs long after this call has
    // returned. The help id may differ from the screen name, as with "email1" and "email", and it
    // is the id that ends up in vars::xcid.
    void add(const QString& name, const QString& id, QStringList holds = {})
    {
        registry.add(name, [name, id, holds](const ui::AppContext& c, QWidget* parent) {
            auto s = std::make_unique<Holder>(c, name, parent, holds);
            s->setHelpId(id, ui::HelpPolicy::OnActivate);
            return s;
        });
    }
    static void clickInWindow(QWidget* w)
    {
        // Through the window, so a window blocked by a modal screen would drop it.
        QWidget* top = w->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
    }

    // Declared before tables, which is initialised from this folder's path.
    QTemporaryDir dir;
    data::AppState state;
    data::TableUse tables;
    data::ManualClock clock;
    testsupport::ScriptedInteraction ia;
    ui::ScreenRegistry registry;
    QMainWindow host;
    ui::AppContext ctx;
    // Declared last so that it is destroyed first, while the context, host window and interaction
    // still exist.
    std::unique_ptr<ui::HotKeys> hot;
};

}  // namespace

TEST_F(HotKeysTest, F2AndF3BringTheDeskAccessoriesOverAModalScreen)
{
    add("rider1", "rider1");
    ui::Calculator* calc = nullptr;
    QString shown;
    ia.onScreen("rider1", [&](ui::Screen& s) {
        QTest::keyClick(&s, Qt::Key_F2);
        calc = hot->calculator();
        ASSERT_TRUE(calc->isVisible());
        EXPECT_TRUE(calc->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(QApplication::activeModalWidget(), &s) << "the screen stays modal";
        // 7 + 5 = 12. The display is copied right after this, since the typing further down
        // changes it.
        for (const char* key : {"key_7", "key_+", "key_5", "key_="}) clickInWindow(calc->findChild<QPushButton*>(key));
        shown = calc->display();
        // A second F2 brings the same window, and typing works on it too.
        QTest::keyClick(&s, Qt::Key_F2);
        EXPECT_EQ(hot->calculator(), calc);
        // Carries on from the result still on display: 12 * 2 = 24.
        QTest::keyClicks(calc, "*2=");
        EXPECT_EQ(calc->display(), "24");

        QTest::keyClick(&s, Qt::Key_F3);
        EXPECT_TRUE(hot->calendar()->isVisible());
        EXPECT_EQ(hot->calendar()->calendar()->selectedDate(), QDate(2027, 3, 15));
        EXPECT_TRUE(s.isVisible()) << "the screen below carries on";
        s.closeScreen();
    });
    registry.open("rider1", ctx, &host);
    EXPECT_EQ(shown, "12");
    hot->closeAccessories();
    // The pointer is still read here, so closing the accessories must hide the window and not
    // delete it.
    EXPECT_FALSE(calc->isVisible());
}

TEST_F(HotKeysTest, HotKeysWorkOverAMessageBox)
{
    QMessageBox box(QMessageBox::Question, "Question...", "Go on?", QMessageBox::Yes | QMessageBox::No, &host);
    // open() returns at once, unlike exec(), so the test itself can send the key while the box is
    // up.
    box.open();
    QTest::keyClick(&box, Qt::Key_F2);
    EXPECT_TRUE(hot->calculator()->isVisible());
    box.reject();
    hot->closeAccessories();
}

TEST_F(HotKeysTest, F4OverAScreenLeavesItsTablesHeldAndActivatesItAgain)
{
    add("scores1", "scores1", {"scores", "rodeo"});
    add("email1", "email", {"i_email"});
    QStringList heldInEmail, heldAfter;
    QString xcidInEmail, xcidAfter;
    // Queued before scores1 is opened, because F4 inside that screen's body opens email1 and runs
    // this body.
    ia.onScreen("email1", [&](ui::Screen& s) {
        heldInEmail = tables.held();
        xcidInEmail = state.str(vars::xcid);
        QTest::keyClick(&s, Qt::Key_F4);  // already in front: no second copy
        s.closeScreen();
    });
    ia.onScreen("scores1", [&](ui::Screen& s) {
        QTest::keyClick(&s, Qt::Key_F4);
        // keyClick returns only after email1 has run and closed, so i_email must be released by
        // now while the two tables of scores1 are still held.
        heldAfter = tables.held();
        xcidAfter = state.str(vars::xcid);
        s.closeScreen();
    });
    registry.open("scores1", ctx, &host);
    // Sorted because the order in which holds are listed is not part of the check.
    heldInEmail.sort();
    heldAfter.sort();
    EXPECT_EQ(heldInEmail, (QStringList{"i_email", "rodeo", "scores"}));
    EXPECT_EQ(heldAfter, (QStringList{"rodeo", "scores"}));
    EXPECT_EQ(xcidInEmail, "email");
    EXPECT_EQ(xcidAfter, "scores1") << "the screen below stores its id again";
    // email1 is listed once although F4 was pressed twice.
    EXPECT_EQ(ia.screensRun(), (QStringList{"scores1", "email1"}));
}

TEST_F(HotKeysTest, F1OpensHelpOnceOrSaysItIsNotAvailable)
{
    add("qvmain", "qvmain");
    // No help screen registered yet: the not-available message, nothing else changes.
    ia.onScreen("qvmain", [&](ui::Screen& s) {
        QTest::keyClick(&s, Qt::Key_F1);
        EXPECT_EQ(state.str(vars::xcid), "qvmain");
        s.closeScreen();
    });
    // Answers the box that F1 brings up while no hlpform is registered.
    ia.answerMessage(ui::Button::Ok, "hlpform");
    registry.open("qvmain", ctx, &host);

    // This screen gets no help id, so opening it leaves vars::xcid at the id of the screen below,
    // which is the topic to show.
    registry.add("hlpform", [](const ui::AppContext& c, QWidget* parent) {
        return std::make_unique<Holder>(c, "hlpform", parent, QStringList{});
    });
    QString topic;
    ia.onScreen("hlpform", [&](ui::Screen& s) {
        topic = state.str(vars::xcid);
        // F1 on the help screen itself must not open a second one; hlpform appears only once in
        // screensRun() below.
        QTest::keyClick(&s, Qt::Key_F1);
        s.closeScreen();
    });
    ia.onScreen("qvmain", [&](ui::Screen& s) {
        QTest::keyClick(&s, Qt::Key_F1);
        s.closeScreen();
    });
    registry.open("qvmain", ctx, &host);
    EXPECT_EQ(topic, "qvmain");
    EXPECT_EQ(ia.screensRun(), (QStringList{"qvmain", "qvmain", "hlpform"}));
}

TEST_F(HotKeysTest, RegisteredKeysComeAndGo)
{
    add("util1", "utility");
    add("evnt1", "eentry");
    QStringList ran;
    ia.onScreen("evnt1", [&](ui::Screen& s) {
        // Both keys were registered by the screen below, and must work from this child too.
        QTest::keyClick(&s, Qt::Key_F1, Qt::AltModifier);
        QTest::keyClick(&s, Qt::Key_X, Qt::AltModifier);
        s.closeScreen();
    });
    ia.onScreen("util1", [&](ui::Screen& s) {
        ui::HotKeys* keys = s.ctx().hotKeys;
        ASSERT_NE(keys, nullptr);
        const auto dict = keys->registerKey(QKeySequence(Qt::ALT | Qt::Key_F1), [&] { ran << "dictionary"; });
        const auto cancel = keys->registerKey(QKeySequence(Qt::ALT | Qt::Key_X), [&] { ran << "cancel"; });
        // Runs evnt1 to its end, which adds "dictionary" and "cancel" to the list.
        s.openChild("evnt1");
        keys->unregisterKey(cancel);
        // The key is no longer registered, so this press must add nothing.
        QTest::keyClick(&s, Qt::Key_X, Qt::AltModifier);
        // A later registration of the same key wins until it goes.
        const auto other = keys->registerKey(QKeySequence(Qt::ALT | Qt::Key_F1), [&] { ran << "other"; });
        QTest::keyClick(&s, Qt::Key_F1, Qt::AltModifier);
        keys->unregisterKey(other);
        QTest::keyClick(&s, Qt::Key_F1, Qt::AltModifier);
        keys->unregisterKey(dict);
        EXPECT_FALSE(keys->isBound(QKeySequence(Qt::ALT | Qt::Key_F1)));
        s.closeScreen();
    });
    registry.open("util1", ctx, &host);
    // Nothing is bound to the key by now; a callback that outlived its registration would add a
    // fifth entry.
    QTest::keyClick(&host, Qt::Key_F1, Qt::AltModifier);
    EXPECT_EQ(ran, (QStringList{"dictionary", "cancel", "other", "dictionary"}));
}

TEST(CalcEngine, ChainsLeftToRight)
{
    struct Case {
        const char* keys;
        const char* display;
    };
    // There is no operator precedence: 12+3*2 is 15*2 = 30, not 18. In 200+10% the percentage is
    // taken of the first operand, 20, giving 220. "<" drops the last digit (12 becomes 1, then
    // 13), "~" flips the sign (-8+2 = -6), "E" drops the current entry but keeps 9+, "C" clears
    // the error, and a second point is ignored.
    const Case cases[] = {
        {"12+3*2=", "30"}, {"7/2=", "3.5"},     {"5/0=", "Error"}, {"5/0=C9", "9"}, {"1.5+1.5=", "3"},
        {"12<3", "13"},    {"200+10%=", "220"}, {"8~+2=", "-6"},   {"..5", "0.5"},  {"9+E4=", "13"},
    };
    for (const Case& c : cases) {
        ui::CalcEngine e;
        for (const char* k = c.keys; *k; ++k) e.press(QLatin1Char(*k));
        EXPECT_EQ(e.display(), c.display) << c.keys;
    }
}
