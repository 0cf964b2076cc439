/*
 * Tests the utility menu's button that writes new members to a file for the state. The fixture
 * lays down settings, a date and one rider before the menu opens. Each test then queues an answer,
 * presses the button through run, and afterwards checks the file, the rider's stamp and the
 * recorded messages.
 */
#include <QDir>
#include <QFile>

#include "data/names.h"
#include "utilmenu_fixture.h"

using namespace utilmenutest;

namespace {

class NewMembersToState : public UtilMenuTest {
protected:
    NewMembersToState()
    {
        data::Settings s(db);
        EXPECT_TRUE(s.writeField("rstate", "XY"));
        EXPECT_TRUE(s.writeField("regnum", 3));
        EXPECT_TRUE(s.writeField("curryear", 2027));
        // The copies are taken from the database, so the settings have to be written before this
        // call.
        state.loadSettingsCopies(*s.read());
        clock.setToday(QDate(2027, 3, 15));
        data::Table t(db, tbl::rider);
        data::Record r = t.blank();
        r.setInteger(fields::rider::ridnum, 41);
        r.setText(fields::rider::lname, "ROPER");
        r.setInteger(fields::rider::memyear, 2027);
        EXPECT_TRUE(t.insert(r));
    }
    // The name joins rstate, regnum in two digits, and the month and day of the set clock: XY, 03
    // and 0315.
    QString file() const { return QDir(path()).filePath("XY03-0315.NEW"); }
    QString stamp()
    {
        return testsupport::foundRow(data::Table(db, tbl::rider).first("ridnum=41"), "rider")
            .text(fields::rider::stateinfo);
    }
};

TEST_F(NewMembersToState, NoTheDefaultDoesNothing)
{
    // A table is held on purpose; without it the check for an empty held list at the end would
    // prove nothing.
    ASSERT_TRUE(tables.useShared(tbl::rider));
    ia.answerMessage(ui::Button::No, "DO YOU WANT TO CONTINUE?");
    run([&](app::UtilityMenu& m) { press(m, "New Members to State"); });
    const auto asked = ia.callsOf("message");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, "Warning....");
    EXPECT_EQ(asked[0].text,
              "This process creates a file of ALL newly\njoined contestants!\n...DO YOU WANT TO CONTINUE?");
    EXPECT_EQ(asked[0].icon, ui::Icon::Stop);
    EXPECT_EQ(asked[0].defaultButton, ui::Button::No);
    EXPECT_EQ(asked[0].buttons, ui::Button::Yes | ui::Button::No);
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_TRUE(stamp().isEmpty());
    EXPECT_TRUE(ia.timedTexts().isEmpty());
    EXPECT_TRUE(tables.held().isEmpty()) << "all tables were closed before the question";
}

TEST_F(NewMembersToState, YesWritesTheFileStampsAndSaysSoForFiveSeconds)
{
    ia.answerMessage(ui::Button::Yes, "DO YOU WANT TO CONTINUE?");
    run([&](app::UtilityMenu& m) {
        press(m, "New Members to State");
        EXPECT_TRUE(m.isVisible());
    });
    EXPECT_TRUE(QFile::exists(file()));
    EXPECT_EQ(stamp(), "2027-03-15");
    const auto timed = ia.callsOf("timed");
    ASSERT_EQ(timed.size(), 1);
    EXPECT_EQ(timed[0].text, "PROCESS COMPLETE...File XY03-0315.NEW has been generated!");
    EXPECT_EQ(timed[0].seconds, 5);
    EXPECT_TRUE(timed[0].bellFirst);
}

}  // namespace
