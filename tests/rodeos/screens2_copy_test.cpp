/*
 * Drives the two copy screens, "rodcopy" for a whole rodeo and "entcopy" for its entries, and then
 * reads tables and counters back. The fixture stores rodeo 5 with one fee row and one performance
 * and names it in the state as the source. Each test first sets the counters or rows it needs,
 * then passes run() a handler that types, picks and clicks as a user would. Number counters hold
 * the last number given out, so they show whether a copy took any.
 */
#include <QComboBox>

#include "data/appvars.h"
#include "data/names.h"
#include "rodeos/copies.h"
#include "rodeos/screens/entcopyscreen.h"
#include "rodeos/screens/rodcopyscreen.h"
#include "screens_fixture.h"
#include "ui/maskededit.h"

using namespace rodeotest;

namespace {

// Seeds the source rodeo before each test; a target rodeo or entries are added by the tests that
// need them.
class CopyScreens : public Screens {
protected:
    CopyScreens()
    {
        add("rodeo", {{"rodnum", 5},
                      {"rname", "SPRING RODEO"},
                      {"rcity", "MILES CITY"},
                      {"rdate", "2027-04-10"},
                      {"assocfee", "7.5"},
                      {"payplace", 4},
                      {"lev8", 999},
                      {"pay2_1", "60.00"}});
        add("rodeofee", {{"rodfee", 3}, {"rodnum", 5}, {"event", "BARRELS"}, {"fee", "20.00"}});
        // A nonzero ridcurr, so that its reset in the copied performance can be seen.
        add("rodsess", {{"rodnum", 5}, {"perfname", "SAT AM"}, {"event", "BARRELS"}, {"ridcurr", 12}});
        // Number and name of the source rodeo go in before any screen opens; both screens show
        // this name in their xrname box.
        state.set(vars::xrodeo, 5);
        state.set(vars::xrname, "SPRING RODEO");
    }
    // The copy screens close by themselves once a copy is done.
    void run(const QString& name, ScriptedInteraction::ScreenHandler h) { runInFront(name, std::move(h)); }
};

}  // namespace

TEST_F(CopyScreens, RodeoCopyStoresTheNewRodeoUnderTheNextNumber)
{
    // With 20 as the last number used, the copy must become rodeo 21 and leave the counter there.
    setCounter("rodnum", 20);
    // Declared outside the handler because the slot fills it by reference and it is compared after
    // the screen has closed.
    QStringList statusSeen;
    run("rodcopy", [&](ui::Screen& s) {
        auto* screen = dynamic_cast<rodeos::RodCopyScreen*>(&s);
        ASSERT_TRUE(screen);
        EXPECT_EQ(s.windowTitle(), "Rodeo Copy Routine");
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(state.str(vars::xcid), "notfound");
        EXPECT_EQ(child<QLineEdit>(s, "xrname")->text(), "SPRING RODEO");
        QLineEdit* name = child<QLineEdit>(s, "newname");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), "");
        name->setFocus();
        QTest::keyClicks(name, "SPRING COPY");
        QLineEdit* status = child<QLineEdit>(s, "xstatus");
        // The status line turns to the first text, then to the last, then the screen closes by itself.
        QObject::connect(status, &QLineEdit::textChanged, [&](const QString& t) { statusSeen << t; });
        click(child<QWidget>(s, "Copy"));
    });
    EXPECT_EQ(statusSeen, (QStringList{" Main Rodeo Data Copied... ", " Copy Process Complete... "}));
    EXPECT_EQ(clock.pauses(), (QList<qint64>{2000, 2000})) << "each text stays two seconds, on the run's clock";
    EXPECT_EQ(state.str(vars::xstatus), " Copy Process Complete... ");
    EXPECT_EQ(counter("rodnum"), 21);
    const auto r = rodeo(21);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(fields::rodeo::rname), "SPRING COPY");
    EXPECT_EQ(r->text(fields::rodeo::rcity), "MILES CITY");
    EXPECT_EQ(r->integer(fields::rodeo::payplace), 4);
    EXPECT_EQ(r->integer(fields::rodeo::lev8), 999);
    EXPECT_EQ(r->fixed(fields::rodeo::pay2_1), money(6000));
    // The fee row moves to the new rodeo number but keeps its own number 3.
    EXPECT_EQ(count("rodeofee", "rodnum=21 AND rodfee=3"), 1);
    const auto perfs = rows("rodsess", "rodnum=21");
    ASSERT_EQ(perfs.size(), 1);
    // The copied performance starts again at 0, while the source below keeps its 12.
    EXPECT_EQ(perfs[0].integer(fields::rodsess::ridcurr), 0);
    EXPECT_EQ(rows("rodsess", "rodnum=5")[0].integer(fields::rodsess::ridcurr), 12);
}

TEST_F(CopyScreens, TheNewNameBoxTakesTwentyCharactersAndCancelWritesNothing)
{
    setCounter("rodnum", 20);
    run("rodcopy", [](ui::Screen& s) {
        QLineEdit* name = child<QLineEdit>(s, "newname");
        ASSERT_TRUE(name);
        name->setFocus();
        // 25 letters are typed; the box stops at the twentieth, T.
        QTest::keyClicks(name, "ABCDEFGHIJKLMNOPQRSTUVWXY");
        EXPECT_EQ(name->text(), "ABCDEFGHIJKLMNOPQRST");
        click(child<QWidget>(s, "Cancel"));
    });
    // Opening the screen takes no number: the counter still stands at 20 after Cancel.
    EXPECT_EQ(counter("rodnum"), 20);
    EXPECT_EQ(count("rodeo"), 1);
}

TEST_F(CopyScreens, EntryCopyRefusesATargetWithEntriesAndThenCopiesIntoAnEmptyOne)
{
    // The two leading spaces are deliberate: the list and the name box show them, while the
    // refusal message has the name trimmed.
    add("rodeo", {{"rodnum", 6}, {"rname", "  BUSY RODEO"}, {"rcity", "BILLINGS"}, {"rdate", "2027-03-01"}});
    add("rodeo", {{"rodnum", 9}, {"rname", "EMPTY RODEO"}, {"rcity", "HELENA"}, {"rdate", "2027-05-20"}});
    add("scores",
        {{"scnum", 100}, {"cnum", 500}, {"rodnum", 5}, {"rname", "SPRING RODEO"}, {"ridnum", 1}, {"event", "BARRELS"}});
    add("scores",
        {{"scnum", 101}, {"cnum", 501}, {"rodnum", 5}, {"rname", "SPRING RODEO"}, {"ridnum", 2}, {"event", "BARRELS"}});
    add("scores",
        {{"scnum", 102}, {"cnum", 502}, {"rodnum", 6}, {"rname", "  BUSY RODEO"}, {"ridnum", 3}, {"event", "BARRELS"}});
    setCounter("scnum", 200);
    setCounter("cnum", 700);
    // Called once all three rodeos are stored and before the screen opens, since the list must
    // show every one of them.
    ASSERT_TRUE(rodeos::buildTmprodeo(db));

    // The answer is queued ahead because the message comes up during the click on Copy.
    ia.answerMessage(ui::Button::Ok, "ALREADY CONTAINS ENTRIES");
    run("entcopy", [this](ui::Screen& s) {
        auto* screen = dynamic_cast<rodeos::EntCopyScreen*>(&s);
        ASSERT_TRUE(screen);
        EXPECT_EQ(s.windowTitle(), "Rodeo Entries to Another Rodeo");
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(child<QLineEdit>(s, "xrname")->text(), "SPRING RODEO");
        QComboBox* list = screen->targets();
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->currentIndex(), -1);
        // Earliest date first, with name, city and date.
        EXPECT_EQ(list->model()->columnCount(), 3);
        // By date the rows are rodeo 6 (March), 5 (April) and 9 (May), so the source itself sits
        // in the middle.
        EXPECT_EQ(list->model()->index(0, 0).data().toString(), "  BUSY RODEO");
        EXPECT_EQ(list->model()->index(0, 1).data().toString(), "BILLINGS");
        EXPECT_EQ(list->model()->index(0, 2).data().toString(), "03/01/2027");
        EXPECT_EQ(list->model()->index(2, 0).data().toString(), "EMPTY RODEO");

        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);  // picks the first rodeo
        EXPECT_EQ(child<QLineEdit>(s, "newname")->text(), "  BUSY RODEO");
        // Counted beforehand so that only the bell of the refusal is measured.
        const int bellsBefore = ia.bells();
        click(child<QWidget>(s, "Copy"));
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(ia.bells(), bellsBefore + 1);
        // A refusal writes no score and uses up no number, and the screen stays open for another
        // pick.
        EXPECT_EQ(count("scores"), 3);
        EXPECT_EQ(counter("scnum"), 200);

        // Two steps down from the first row, past the source rodeo in the second, to the empty
        // one.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(child<QLineEdit>(s, "newname")->text(), "EMPTY RODEO");
        click(child<QWidget>(s, "Copy"));
    });
    const auto refusal = ia.callsOf("message");
    ASSERT_EQ(refusal.size(), 1);
    EXPECT_EQ(refusal[0].title, "ERROR");
    EXPECT_EQ(refusal[0].text, "RODEO BUSY RODEO ALREADY CONTAINS ENTRIES...TRY AGAIN!");
    EXPECT_EQ(refusal[0].icon, ui::Icon::Stop);
    EXPECT_EQ(refusal[0].buttons, static_cast<int>(ui::Button::Ok));

    const auto done = ia.callsOf("timed");
    // The closing text is a timed notice, not a message, which is why the list of messages above
    // holds the refusal alone.
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0].text, " Copy Process Complete... PLEASE WAIT");
    EXPECT_EQ(done[0].seconds, 3);
    EXPECT_TRUE(done[0].bellFirst);
    const auto copied = rows("scores", "rodnum=9");
    ASSERT_EQ(copied.size(), 2);
    // Copied entries take the target's name in place of SPRING RODEO. The rodeo field name works
    // here because scores has an rname column too.
    EXPECT_EQ(copied[0].text(fields::rodeo::rname), "EMPTY RODEO");
    // Two entries copied, two numbers taken: 200 becomes 202.
    EXPECT_EQ(counter("scnum"), 202);
    EXPECT_EQ(count("scores", "rodnum=6"), 1);
}

TEST_F(CopyScreens, EntryCopyWithNothingPickedCopiesNothing)
{
    add("scores",
        {{"scnum", 100}, {"cnum", 500}, {"rodnum", 5}, {"rname", "SPRING RODEO"}, {"ridnum", 1}, {"event", "BARRELS"}});
    ASSERT_TRUE(rodeos::buildTmprodeo(db));
    ia.answerMessage(ui::Button::Ok, "PICK");
    run("entcopy", [this](ui::Screen& s) {
        click(child<QWidget>(s, "Copy"));
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(count("scores"), 1);
        // With nothing copied the screen doesn't close by itself, so the handler has to cancel it.
        click(child<QWidget>(s, "Cancel"));
    });
    EXPECT_EQ(count("scores"), 1);
}
