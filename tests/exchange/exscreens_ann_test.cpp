/*
 * Drives the announcement screen through its widgets and checks the announce record it edits. The
 * screen is opened by its registered name, text goes in through the box, and the outcome is read
 * from the database rather than from the screen.
 */
#include <QPlainTextEdit>

#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "exchange/screens/annscreen.h"
#include "exchange/screens/register.h"
#include "support/screenfixture.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

struct AnnDesk : ::testing::Test, ScreenDesk {
    AnnDesk() { exchange::registerScreens(registry); }
    QString stored()
    {
        const auto r = data::Table(db, tbl::announce).first({}, {}, QStringLiteral("id"));
        return r ? r->text(fields::announce::atext) : QString("<none>");
    }
};

}  // namespace

TEST_F(AnnDesk, TheTextIsStoredWhenTheBoxIsLeftAndSaveClosesEveryTable)
{
    EXPECT_EQ(count("announce"), 1);  // delivered with the data
    // A hold taken outside the screen, to show that Save releases it along with the screen's own
    // table.
    ASSERT_TRUE(tables.useShared(tbl::rider));
    state.set(vars::xcid, "utility");
    runInFront("ann", [this](ui::Screen& s) {
        auto& a = dynamic_cast<exchange::AnnScreen&>(s);
        EXPECT_EQ(s.windowTitle(), "Announcements");
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(state.str(vars::xcid), "utility");
        EXPECT_TRUE(tables.holdsShared(tbl::announce));
        a.textBox()->setFocus();
        a.textBox()->setPlainText("  Finals moved\nto Casper  ");
        a.button("Save")->setFocus();  // leaving the box stores it
        // Storing hangs on the change of focus, so pending events are handled before the record is
        // read.
        settle();
        EXPECT_EQ(stored(), "  Finals moved\nto Casper  ");
        a.textBox()->setFocus();
        a.textBox()->setPlainText("Second text");
        press(a, "Save");
    });
    EXPECT_EQ(stored(), "Second text");
    // The existing record was changed, not joined by a second one.
    EXPECT_EQ(count("announce"), 1);
    EXPECT_TRUE(tables.held().isEmpty());
}

TEST_F(AnnDesk, WithoutARecordSaveMakesIt)
{
    ASSERT_TRUE(db.exec("DELETE FROM announce"));
    run("ann", [](ui::Screen& s) {
        auto& a = dynamic_cast<exchange::AnnScreen&>(s);
        EXPECT_EQ(a.textBox()->toPlainText(), "");
        a.textBox()->setPlainText("New");
        press(a, "Save");
    });
    EXPECT_EQ(stored(), "New");
}
