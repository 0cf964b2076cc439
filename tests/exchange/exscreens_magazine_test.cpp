/*
 * Drives the magazine export and state separation screens with simulated clicks against a small
 * database, then checks the messages, the shared state values and the files left on disk. A Desk
 * supplies the registered screens, a fixed clock and seeded rows; its run call opens a screen by
 * id and hands it to a callback that does the clicking. Answers to boxes are queued before the
 * click that raises them. Checks on held tables come after run returns, when the screen has
 * closed.
 */
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>

#include "data/appvars.h"
#include "data/names.h"
#include "data/owntable.h"
#include "exchange/magazine.h"
#include "exchange/screens/magazinescreen.h"
#include "exchange/screens/register.h"
#include "exchange/screens/statesepscreen.h"
#include "exchange/statesep.h"
#include "exchange_fixture.h"
#include "support/screenfixture.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

// Folder is listed before Station, so it is constructed first and db is ready when Station takes
// it.
struct Desk : extest::Folder, Station {
    Desk() : Station(db)
    {
        exchange::registerScreens(registry);
        // A fixed time keeps anything taken from the clock the same on each run.
        clock.setNow(QDateTime(QDate(2012, 11, 9), QTime(14, 5, 9)));
        EXPECT_TRUE(db.exec("UPDATE sysinfo SET regname='Example Rodeo Club', rstate='TX', regnum=12"));
        // Rodeo 7 is stored before rodeo 3, so row 1 is rodeo 7 in a list sorted by number but
        // rodeo 3 in one kept in stored order. Both are named SPRING, so only the number tells
        // which one was picked.
        add("rodeo", {{"rodnum", 7}, {"rname", "SPRING"}, {"rcity", "CODY"}, {"rdate", "2012-05-03"}});
        add("rodeo", {{"rodnum", 3}, {"rname", "SPRING"}, {"rcity", "LANDER"}, {"rdate", "2012-04-01"}});
        add("scores", {{"scnum", 1},
                       {"rodnum", 7},
                       {"ridnum", 1},
                       {"rider", "DOE, JANE"},
                       {"event", "BARRELS"},
                       {"tyme", "15.1"},
                       {"pts", "10.00"}});
    }
};

template <class S>
S& as(ui::Screen& s)
{
    auto* p = dynamic_cast<S*>(&s);
    EXPECT_NE(p, nullptr);
    return *p;
}

// Clicks the centre of column 0 in the given row. visualRect gives viewport coordinates, so the
// click has to go to the viewport and not to the grid itself. The row must be scrolled into view,
// or the rectangle is empty.
void clickRow(QTableView* grid, int row)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    settle();
}

}  // namespace

TEST(ExScreensMagazine, APickedRodeoGivesItsFileAndTheMessages)
{
    Desk d;
    // A leftover choice is planted here so that the check for an empty xchoice below proves the
    // screen resets it on opening.
    d.state.set(vars::xchoice, 4);
    d.run("file2mag1", [&](ui::Screen& s) {
        auto& screen = as<exchange::MagazineScreen>(s);
        EXPECT_EQ(s.windowTitle(), "Generate File For Magazine");
        EXPECT_EQ(d.state.str(vars::xchoice), "");
        // In rodeo-number order.
        EXPECT_EQ(screen.rodeos()->model()->rowCount(), 2);
        // No rodeo is picked yet, so the first click must end in a bell and a box mentioning the
        // rodeo.
        d.ia.answerMessage(ui::Button::Ok, "rodeo");
        click(screen.button("Generate File"));
        EXPECT_EQ(d.ia.bells(), 1);
        clickRow(screen.rodeos(), 1);
        EXPECT_EQ(d.state.integer(vars::xrodnum), 7);
        EXPECT_EQ(d.state.str(vars::xrodeo), "SPRING");
        // Forgets the calls of the refused attempt, so the single timed message counted below
        // belongs to the successful one.
        d.ia.clearCalls();
        click(screen.button("Generate File"));
        EXPECT_EQ(screen.status()->text(), "Text file ' Example_Rodeo_Club50709.TXT ' has been generated...");
        ASSERT_EQ(d.ia.callsOf("timed").size(), 1);
        EXPECT_EQ(d.ia.callsOf("timed")[0].text, "Text file Example_Rodeo_Club50709.TXT has been generated...");
        EXPECT_EQ(d.ia.callsOf("timed")[0].seconds, 8);
        EXPECT_TRUE(d.ia.callsOf("timed")[0].bellFirst);
        click(screen.button("Exit"));
    });
    // The spaces of the club name set in Desk have become underscores in the file name.
    EXPECT_TRUE(QFileInfo::exists(QDir(d.path()).filePath("Example_Rodeo_Club50709.TXT")));
    EXPECT_TRUE(d.tables.held().isEmpty());

    d.run("file2mag", [&](ui::Screen& s) {
        auto& screen = as<exchange::MagazineScreen>(s);
        clickRow(screen.rodeos(), 1);
        click(screen.button("Generate File"));
        // The other screen id names the file differently for the same rodeo: TX is the rstate set
        // in Desk, and 120503 matches rodeo 7's date, 2012-05-03.
        EXPECT_EQ(d.ia.callsOf("timed").last().text, "Text file TX120503.TXT has been generated...");
    });
}

TEST(ExScreensStateSep, BeginProcessWarnsForEachStateAndAFolderClickChangesIt)
{
    Desk d;
    d.add("rider", {{"ridnum", 1}, {"ropinst", "TX"}});
    // Rider 9 has no rider row, so this score has no state to be found; it accounts for the second
    // box, the one answered under VOLQ.
    d.add("scores", {{"scnum", 2}, {"rodnum", 7}, {"ridnum", 9}});
    // A row left from an earlier run, which must be gone once the screen is open.
    d.add("sfnound", {{"state", "ZZ"}, {"stcount", 5}});
    d.run("statesep", [&](ui::Screen& s) {
        auto& screen = as<exchange::StateSepScreen>(s);
        EXPECT_EQ(s.windowTitle(), "State Separation of Contestants");
        EXPECT_FALSE(s.isModal());
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(screen.states()->model()->rowCount(), 0);  // emptied on opening
        EXPECT_TRUE(d.tables.holdsExclusive(tbl::sfnound));
        EXPECT_EQ(screen.rodeos()->model()->index(0, 0).data().toString().trimmed(), "7");  // stored order
        d.ia.answerMessage(ui::Button::Ok, "TX");
        d.ia.answerMessage(ui::Button::Ok, "VOLQ");
        click(screen.button("Begin Process"));
        const auto boxes = d.ia.callsOf("message");
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_EQ(boxes[0].title, "Warning....");
        EXPECT_EQ(boxes[0].icon, ui::Icon::Stop);
        EXPECT_TRUE(boxes[0].text.startsWith("A NEW STATE HAS BEEN ADDED TO THE LIST\nTX\nMAKE SURE THE FOLDER\n"));
        EXPECT_TRUE(boxes[0].text.endsWith("EXISTS BEFORE PROCEEDING TO THE \"APPEND FILES\" STEP..."));
        EXPECT_EQ(d.ia.timedTexts(), QStringList{"This section of the process is COMPLETE..."});
        EXPECT_EQ(screen.states()->model()->rowCount(), 2);
        EXPECT_EQ(screen.states()->model()->index(0, 1).data().toString(), "1");

        // An empty folder answer is stored as an empty stdir, while the row for TX stays in
        // statedir.
        d.ia.answerFolder({});
        clickRow(screen.folders(), 0);
        EXPECT_EQ(d.count("statedir", "state='TX' AND stdir=''"), 1);
        click(screen.button("Exit"));
    });
    EXPECT_TRUE(d.tables.held().isEmpty());
}

TEST(ExScreensStateSep, AppendFilesCopiesTheRodeoChosenOnTheList)
{
    Desk d;
    d.add("rider", {{"ridnum", 1}, {"ropinst", "TX"}});
    // Only this score belongs to rodeo 3; score 1 from Desk belongs to rodeo 7 and must not be
    // copied.
    d.add("scores", {{"scnum", 5}, {"rodnum", 3}, {"ridnum", 1}});
    QTemporaryDir tx;
    d.run("statesep", [&](ui::Screen& s) {
        auto& screen = as<exchange::StateSepScreen>(s);
        clickRow(screen.rodeos(), 1);  // rodeo 3, the second in stored order
        d.ia.answerMessage(ui::Button::Ok, "TX");
        click(screen.button("Begin Process"));
        d.ia.answerFolder(tx.path());
        clickRow(screen.folders(), 0);
        click(screen.button("Append Files"));
        EXPECT_EQ(d.ia.timedTexts().last(), "COMPLETE...SCORES HAVE BEEN TRANSFERRED!");
        click(screen.button("Exit"));
    });
    const data::OwnTableContents c = data::readOwnTable(
        QDir(tx.path()).filePath("SCORES.tbl"), data::OwnTableLayout::of(tbl::scores), exchange::kStateFolderKind);
    // Reading the rows only makes sense after a successful open, so this check ends the test on
    // failure and prints the reason.
    ASSERT_TRUE(c.ok()) << c.outcome.message.toStdString();
    ASSERT_EQ(c.rows.size(), 1);
    EXPECT_EQ(c.rows[0].record.integer(fields::scores::scnum), 5);
}
