/*
 * Exercises the re-index and clear-old-data screens: which boxes are ticked, what happens when
 * another station holds a table, and what is left in the database afterwards. RdxDesk gives both
 * groups of tests a database folder, registered screens and a fixed clock. A callback ticks boxes
 * and queues answers before pressing Process, since the messages come up during that click. The
 * in-use cases rely on a separate process that keeps a table held until it is killed.
 */
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "exchange/screens/cldatascreen.h"
#include "exchange/screens/rdxscreen.h"
#include "exchange/screens/register.h"
#include "exchange_fixture.h"
#include "support/screenfixture.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

// Gives the callback access to the members of the concrete screen. The type must match the id
// passed to run, otherwise the expectation fails.
template <class S>
S& as(ui::Screen& s)
{
    auto* p = dynamic_cast<S*>(&s);
    EXPECT_NE(p, nullptr);
    return *p;
}

}  // namespace

namespace {
struct RdxDesk : extest::Folder, Station {
    RdxDesk() : Station(db)
    {
        exchange::registerScreens(registry);
        // The date ends up in the backup's name: 2012-11-09 gives DT110912.ZIP, which a test below
        // opens.
        clock.setNow(QDateTime(QDate(2012, 11, 9), QTime(14, 5, 9)));
    }
};
}  // namespace

TEST(ExScreensRdx, OpensCleanAndANoBoxRunOnlyClosesTheScreen)
{
    RdxDesk d;
    // A table is opened first, so that the empty held list seen inside the callback shows the
    // screen closed it.
    d.tables.useShared(tbl::rider);
    bool closedByItself = false;
    d.runInFront("rdx", [&](ui::Screen& s) {
        auto& screen = as<exchange::RdxScreen>(s);
        EXPECT_EQ(s.windowTitle(), "Re-Index Utility");
        EXPECT_TRUE(s.windowLook().closeButton);
        EXPECT_EQ(d.state.str(vars::xcid), "rdx");
        EXPECT_TRUE(d.tables.held().isEmpty());  // all tables closed on opening
        EXPECT_EQ(screen.packOption()->choice(), 0);
        for (int n = 1; n <= 10; ++n) {
            EXPECT_FALSE(screen.box(n)->isChecked());
            EXPECT_FALSE(screen.pointer(n)->isVisible());
        }
        EXPECT_EQ(screen.box(9)->text(), "Stock/Roughstock");
        click(screen.button("Flag ALL"));
        for (int n = 1; n <= 10; ++n) EXPECT_TRUE(screen.box(n)->isChecked());
        click(screen.button("Clea ALL"));
        for (int n = 1; n <= 10; ++n) EXPECT_FALSE(screen.box(n)->isChecked());
        click(screen.button("Process"));
        // Recorded inside the callback, while the screen object can still be asked, and checked
        // after run returns.
        closedByItself = !s.isVisible();
    });
    EXPECT_TRUE(closedByItself);
    // Keeps just the bells and timed messages in the order they came. A bell has no text, hence
    // the bare "bell:", and the absence of a further entry shows that no completion message
    // follows.
    QStringList seen;
    for (const auto& c : d.ia.calls())
        if (c.kind == "bell" || c.kind == "timed") seen << c.kind + ":" + c.text;
    EXPECT_EQ(seen, (QStringList{"bell:", "timed: Please wait..."}));
}

TEST(ExScreensRdx, ABoxRefusedAsInUseKeepsTheScreenOpen)
{
    RdxDesk d;
    d.add("scores", {{"event", "ROPING"}, {"payout", 100}});
    extest::OtherStation other;
    // Holds events from another process, which is what makes box 2 fail while box 1 can still run.
    other.hold(d.path(), "events");
    d.run("rdx", [&](ui::Screen& s) {
        auto& screen = as<exchange::RdxScreen>(s);
        // The three boxes show the three possible ends of a stopped run. Box 1 finishes, so it is
        // unticked and its pointer shows the saved picture; box 2 is refused and stays ticked
        // beside the arrow; box 3 is not reached, so it stays ticked with no pointer.
        for (int n : {1, 2, 3}) click(screen.box(n));
        d.ia.answerMessage(ui::Button::Ok, data::dataInUseMessage());
        click(screen.button("Process"));
        EXPECT_TRUE(s.isVisible());
        EXPECT_TRUE(screen.button("Process")->isVisible());
        EXPECT_TRUE(screen.button("Exit")->isVisible());
        EXPECT_FALSE(screen.box(1)->isChecked());
        EXPECT_EQ(screen.pointer(1)->objectName(), "a_save1.bmp");
        EXPECT_TRUE(screen.box(2)->isChecked());
        EXPECT_EQ(screen.pointer(2)->objectName(), "arrow2.png");
        EXPECT_TRUE(screen.pointer(2)->isVisible());
        EXPECT_TRUE(screen.box(3)->isChecked());
        EXPECT_FALSE(screen.pointer(3)->isVisible());
        EXPECT_EQ(screen.statusSeen().first(), " Accessing the All Around INFORMATION... ");
        EXPECT_EQ(screen.statusSeen().last(), " Accessing the Event INFORMATION... ");

        // Once the other station lets go, box 10 runs and the screen closes.
        other.p.kill();
        // The table is free only once the process has really ended, so the next run must wait for
        // that.
        other.p.waitForFinished();
        // Boxes 2 and 3 are still ticked from the stopped run and would be processed again along
        // with box 10.
        click(screen.button("Clea ALL"));
        click(screen.box(10));
        // Without this the timed texts checked after the run would include those of the refused
        // attempt.
        d.ia.clearCalls();
        click(screen.button("Process"));
        EXPECT_FALSE(s.isVisible());
        EXPECT_EQ(screen.status()->text(), " COMPLETE... ");
    });
    EXPECT_EQ(d.state.str(vars::xstatus), " COMPLETE... ");
    EXPECT_EQ(d.ia.timedTexts(), QStringList{" Please wait..."});
    EXPECT_TRUE(d.tables.held().isEmpty());
}

TEST(ExScreensClData, ConfirmBackupThenClearAndTheBoxesStayTicked)
{
    RdxDesk d;
    // Grade 11 with membership year 2012 is the starting point for the promotion checked at the
    // end: once xcurryear is 2013 the grade must read 12.
    d.add("rider", {{"grade", "11"}, {"memyear", 2012}});
    d.add("rodeo", {{"rodnum", 1}});
    d.state.set(vars::xcurryear, 2012);
    d.run("cldata", [&](ui::Screen& s) {
        auto& screen = as<exchange::ClDataScreen>(s);
        EXPECT_EQ(s.windowTitle(), "Clear Old Data");
        EXPECT_TRUE(s.windowLook().closeButton);
        EXPECT_EQ(d.state.str(vars::xcid), "notfound");
        EXPECT_EQ(screen.box(5)->text(), "Delete ALL Contestants");

        // No box: bell and the completion only.
        click(screen.button("Process"));
        EXPECT_EQ(d.ia.timedTexts(), QStringList{"Process Complete..."});
        EXPECT_EQ(d.ia.bells(), 1);

        // No to the confirmation changes nothing.
        click(screen.box(1));
        click(screen.box(2));
        d.ia.clearCalls();
        // With xcurryear at 2012 the confirmation carries the word WARNING. After it is raised to
        // 2013 below, the same two boxes must be confirmed without that word.
        d.ia.answerMessage(ui::Button::No, "WARNING");
        click(screen.button("Process"));
        const auto box = d.ia.callsOf("message").first();
        EXPECT_EQ(box.title, " Please Confirm...");
        EXPECT_EQ(box.icon, ui::Icon::Question);
        // No is the default, so a stray Enter does not start the clearing.
        EXPECT_EQ(box.defaultButton, ui::Button::No);
        EXPECT_TRUE(box.text.contains("Rodeo Data") && box.text.contains("Update Contestants"));
        EXPECT_EQ(d.count("rodeo"), 1);
        EXPECT_TRUE(d.ia.timedTexts().isEmpty());

        // Yes, and the backup first.
        d.state.set(vars::xcurryear, 2013);
        d.ia.clearCalls();
        // Two questions follow each other: the confirmation, which names the ticked boxes, and
        // then the offer of a backup.
        d.ia.answerMessage(ui::Button::Yes, "Rodeo Data");
        d.ia.answerMessage(ui::Button::Yes, "backup");
        click(screen.button("Process"));
        EXPECT_FALSE(d.ia.callsOf("message").first().text.contains("WARNING"));
        EXPECT_EQ(d.ia.timedTexts(), QStringList{"Process Complete..."});
        // Unlike the re-index screen, a finished box keeps its tick here.
        EXPECT_TRUE(screen.box(1)->isChecked());
        EXPECT_TRUE(screen.box(2)->isChecked());
    });
    EXPECT_EQ(d.count("rodeo"), 0);
    ASSERT_TRUE(data::Table(d.db, tbl::rider).first());
    EXPECT_EQ(data::Table(d.db, tbl::rider).first()->text(fields::rider::grade), "12");
    // The archive still counts one rodeo while the live table counts none, which fixes the order
    // of backup and clearing.
    const QJsonObject dt = extest::readArchive(d.zips("DT110912.ZIP"));
    EXPECT_EQ(dt.value("tables").toObject().value("rodeo").toInt(), 1);  // made before anything was cleared
}

TEST(ExScreensClData, AHeldTableStopsTheProcessWithTheInUseMessage)
{
    RdxDesk d;
    d.add("rodeo", {{"rodnum", 1}});
    extest::OtherStation other;
    // The process is confirmed and the backup declined before the held feescore is met, so three
    // answers are needed.
    other.hold(d.path(), "feescore");
    d.run("cldata", [&](ui::Screen& s) {
        auto& screen = as<exchange::ClDataScreen>(s);
        click(screen.box(1));
        click(screen.box(3));
        d.ia.answerMessage(ui::Button::Yes, "Scores");
        d.ia.answerMessage(ui::Button::No, "backup");
        d.ia.answerMessage(ui::Button::Ok, data::dataInUseMessage());
        click(screen.button("Process"));
        EXPECT_TRUE(d.ia.timedTexts().isEmpty());
    });
    // The rodeo row survives although box 1 was ticked and confirmed: the refusal comes before
    // rodeo is cleared.
    EXPECT_EQ(d.count("rodeo"), 1);
}
