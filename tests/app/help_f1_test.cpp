/*
 * Presses F1 on small stand-alone screens and checks which help topic comes up. The fixture
 * installs the hot keys on the station's context and registers two screens, one with a help id and
 * one without. Handlers queued on the interaction then drive the screens and record what hlpform
 * showed, and open() returns once they have all closed.
 */
#include "data/appvars.h"
#include "help_fixture.h"

using namespace helptest;

namespace {

// A plain screen with the help policy a test gives it.
class Probe : public ui::Screen {
public:
    Probe(const ui::AppContext& ctx, const QString& name, const QString& id, ui::HelpPolicy p)
        : ui::Screen(ctx, name, nullptr)
    {
        setHelpId(id, p);
        resize(200, 100);
    }
};

class HelpF1 : public HelpTest {
protected:
    // "opener" carries the id qvmain and "quiet" has an empty id with policy None, so a topic
    // shown over "quiet" can only come from elsewhere.
    HelpF1()
    {
        hotkeys = std::make_unique<ui::HotKeys>(st.ctx);
        hotkeys->install();
        st.registry.add("opener", [](const ui::AppContext& c, QWidget*) {
            return std::make_unique<Probe>(c, "opener", "qvmain", ui::HelpPolicy::OnActivate);
        });
        st.registry.add("quiet", [](const ui::AppContext& c, QWidget*) {
            return std::make_unique<Probe>(c, "quiet", QString(), ui::HelpPolicy::None);
        });
    }
    // Destroyed before the station in the base class, whose context it was built on.
    std::unique_ptr<ui::HotKeys> hotkeys;
};

}  // namespace

TEST_F(HelpF1, OnAScreenWithoutIdShowsTheTopicOfItsOpener)
{
    setTopic("qvmain", "Main Menu", "main text");
    Shown onOpener, onQuiet;
    st.ia.onScreen("opener", [&](ui::Screen& s) {
        QTest::keyClick(&s, Qt::Key_F1);
        // Opened while the opener is still running, so its topic is the one in force.
        s.openChild("quiet");
        s.closeScreen();
    });
    st.ia.onScreen("hlpform", recordAndExit(onOpener));
    st.ia.onScreen("quiet", [&](ui::Screen& s) {
        QTest::keyClick(&s, Qt::Key_F1);
        s.closeScreen();
    });
    // The second hlpform handler serves the second F1; the order of screens is checked at the end.
    st.ia.onScreen("hlpform", recordAndExit(onQuiet));
    ASSERT_TRUE(st.registry.open("opener", st.ctx, nullptr));
    EXPECT_EQ(onOpener.caption, QStringLiteral("Context Senitive HELP for:          **Main Menu**"));
    EXPECT_EQ(onQuiet.caption, onOpener.caption);
    EXPECT_EQ(onQuiet.text, "main text");
    EXPECT_EQ(st.ia.screensRun(), QStringList({"opener", "hlpform", "quiet", "hlpform"}));
}

TEST_F(HelpF1, TextAddedOnF1IsThereAtTheNextF1)
{
    Shown first, second;
    st.ia.onScreen("opener", [&](ui::Screen& s) {
        QTest::keyClick(&s, Qt::Key_F1);
        QTest::keyClick(&s, Qt::Key_F1);
        s.closeScreen();
    });
    st.ia.onScreen("hlpform", addText("Added on F1", &first));
    st.ia.onScreen("hlpform", recordAndExit(second));
    ASSERT_TRUE(st.registry.open("opener", st.ctx, nullptr));
    ASSERT_TRUE(first.opened && second.opened);
    EXPECT_TRUE(second.text.contains("Added on F1"));
    // "Added on F1" has 11 characters, so nothing else was added, not even a line break.
    EXPECT_EQ(second.text.size(), first.text.size() + 11);
    // The help screen stored no id of its own.
    EXPECT_EQ(st.state.str(vars::xcid), "qvmain");
}
