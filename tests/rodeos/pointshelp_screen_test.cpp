/*
 * Runs the points help screen "hlp1" through the registry and reads its labels back by object
 * name. Each test queues one handler per screen name with ia.onScreen() before registry.open(),
 * because the handlers must have run by the time open() returns. Every handler ends by closing its
 * screen. The second test nests three screens, an editor, hlp1 and the help form, to see which
 * help topic F1 brings up.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "app/screens/helpregister.h"
#include "data/appvars.h"
#include "rodeos/screens/pointshelp.h"
#include "support/screenfixture.h"
#include "ui/hotkeys.h"

namespace {

// A bare screen in the role of the editor that opens hlp1. All it brings is a help id, set on
// activation.
class Opener : public ui::Screen {
public:
    explicit Opener(const ui::AppContext& ctx) : ui::Screen(ctx, "rodeo4", nullptr)
    {
        // The id differs from the screen name "rodeo4", so the last check can tell which of the
        // two was stored.
        setHelpId("rodeo3-1", ui::HelpPolicy::OnActivate);
    }
};

class PointsHelpTest : public ::testing::Test, public testsupport::ScreenDesk {
protected:
    PointsHelpTest() { rodeos::registerPointsHelp(registry); }
    QString text(ui::Screen& s, const char* name)
    {
        // A missing label gives a marker text with its name instead of a null dereference, so a
        // failed comparison shows which label was absent.
        auto* l = s.findChild<QLabel*>(name);
        return l ? l->text() : QStringLiteral("<missing %1>").arg(name);
    }
};

}  // namespace

TEST_F(PointsHelpTest, ShowsTheFixedTextsAndExample)
{
    ia.onScreen("hlp1", [this](ui::Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Points Awarded  -  HELP");
        EXPECT_TRUE(s.windowLook().closeButton);
        EXPECT_FALSE(s.windowLook().minimiseButton);
        EXPECT_FALSE(s.windowLook().maximiseButton);
        EXPECT_TRUE(s.findChildren<QAbstractButton*>().isEmpty());

        const QStringList headings = {"# of Event Places - ", "# of Points for 1st  -  ", "# of All Around Places  -  ",
                                      "# of Points for 1st  -  ", "Based on # of Entries (check box)  -  "};
        // Label names count from 1 and the lists from 0: heading1 is compared with headings[0].
        for (int i = 0; i < headings.size(); ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            EXPECT_EQ(text(s, "heading" + n), headings[i]);
            EXPECT_FALSE(text(s, "explain" + n).isEmpty());
        }
        EXPECT_TRUE(text(s, "explain1").contains("event points"));
        EXPECT_TRUE(text(s, "explain3").contains("all around points"));
        EXPECT_TRUE(text(s, "explain5").contains("number of entries"));

        EXPECT_EQ(text(s, "example"), "EXAMPLE:");
        const QStringList settings = {"# of Event Places", "# of points for 1st", "# of All Around Places",
                                      "# of points for 1st", "# of Entries"};
        const QStringList values = {"10", "10", "15", "150", "8"};
        for (int i = 0; i < settings.size(); ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            EXPECT_EQ(text(s, "setting" + n), settings[i]);
            EXPECT_EQ(text(s, "value" + n), values[i]);
        }

        // Both cases use the 8 entries of the example. Unchecked, 150 drops by 10 for each of
        // eight places, down to 80. Checked, the total is 500 + 5 x 8 = 540, and 29% of it is
        // 156.6.
        struct Case {
            const char* prefix;
            const char* title;
            const char* aaCount;
            const char* aaPoints;
        } cases[] = {{"unchecked", "Box NOT checked:", "15", "150, 140, 130, 120, 110, 100, 90, 80"},
                     {"checked", "Box checked:", "6", "156.6, 129.6, 102.6, 75.6, 48.6, 27.0"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.prefix);
            const QByteArray p = c.prefix;
            auto* box = s.findChild<QGroupBox*>(p + "Box");
            // A failed ASSERT leaves only this handler, not the whole test.
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->title(), c.title);
            EXPECT_EQ(text(s, p + "Awarded"), "Points Awarded:");
            EXPECT_EQ(text(s, p + "EventCount"), "8");
            EXPECT_EQ(text(s, p + "EventPoints"), "10,9,8,7,6,5,4,3");
            EXPECT_EQ(text(s, p + "AaCount"), c.aaCount);
            EXPECT_EQ(text(s, p + "AaPoints"), c.aaPoints);
        }
        // The notes are joined so that a phrase counts whichever of the three labels holds it.
        const QString notes = text(s, "checkedNote1") + text(s, "checkedNote2") + text(s, "checkedNote3");
        for (const char* part :
             {"All Around points only", "500 + 5 for each entry", "top 6 places", "29%, 24%, 19%, 14%, 9% and 5%",
              "540", "540 x 29% = 156.6", "540 x 24% = 129.6", "540 x 5% = 27.0"})
            EXPECT_TRUE(notes.contains(part)) << part;
        s.close();
    });
    ASSERT_TRUE(registry.open("hlp1", ctx, nullptr));
}

TEST_F(PointsHelpTest, StoresNoHelpIdSoF1ShowsTheEditorsTopic)
{
    app::registerHelpScreens(registry);
    registry.add("rodeo4", [](const ui::AppContext& c, QWidget*) { return std::make_unique<Opener>(c); });
    ui::HotKeys hotkeys(ctx);
    hotkeys.install();

    QString caption;
    // hlp1 is opened from inside the running editor, so the editor's help id is already in place
    // when F1 is pressed.
    ia.onScreen("rodeo4", [](ui::Screen& s) {
        s.openChild("hlp1");
        s.closeScreen();
    });
    ia.onScreen("hlp1", [](ui::Screen& s) {
        QTest::keyClick(&s, Qt::Key_F1);
        s.close();
    });
    // The caption is copied out because it is compared after the form has closed.
    ia.onScreen("hlpform", [&caption](ui::Screen& s) {
        caption = s.windowTitle();
        s.closeScreen();
    });
    ASSERT_TRUE(registry.open("rodeo4", ctx, nullptr));
    EXPECT_EQ(caption, "Context Senitive HELP for:          **Rodeo - General Information**");
    // Had hlp1 stored an id of its own on activation, it would have replaced the editor's here.
    EXPECT_EQ(state.str(vars::xcid), "rodeo3-1");
}
