/*
 * Drives the event draw screen and the menu that opens the draws the way a user would, then checks
 * what reached the tables. The fixture seeds one rodeo with four barrel racing entries. A test
 * hands runDraw a function that clicks through the running screen, and checks made after runDraw
 * returns see what stayed stored once the screen was done. Random picks and message answers are
 * queued before the press that uses them, so the order of those lines matters. Positions live in
 * posdraw, posdraw1 and posdraw2 for the 1st, 2nd and short go, while draws and typed changes are
 * logged in trope.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "data/appvars.h"
#include "data/names.h"
#include "draw_fixture.h"
#include "entries/screens/drawchoice.h"
#include "entries/screens/eventdraw.h"
#include "ui/optiongroup.h"

using namespace drawtest;
using entries::EventDraw;

namespace {

// Base of the event draw tests. The seeded names are in alphabetical order, so row 0 to 3 of the
// draw list match the order in which positions() reports the riders; a new entry that sorts
// between them would break that match.
class EventDrawScreen : public DrawDesk {
protected:
    EventDrawScreen()
    {
        // All three goes are switched on so that one rodeo serves the tests of the 1st, 2nd and
        // short go.
        add("rodeo", {{"rodnum", 12},
                      {"rname", "SPRING RODEO"},
                      {"rdate", "2027-04-16"},
                      {"fstgo", true},
                      {"secgo", true},
                      {"shtgo", true}});
        add("rodsess", {{"rodnum", 12},
                        {"perfname", "SAT PERF"},
                        {"perfdate", "2027-04-16"},
                        {"event", "BARREL RACING"},
                        {"t_or_s", "T"}});
        // ADAMS alone gets an average, which the first test looks for in row 0 of the Avg column.
        adams = entry("ADAMS, AL", {{"tymeavg", "17.250"}});
        baker = entry("BAKER, BO");
        clark = entry("CLARK, CY");
        davis = entry("DAVIS, DI");
    }

    // Rodeo, performance and go chosen as the user does.
    static void choose(EventDraw& s, int go)
    {
        clickCell(s.rodeoList(), 0, 0);
        clickCell(s.performanceList(), 0, 0);
        // The go counts from 1 and the options from 0, so choose(s, 3) clicks option 2, the short
        // go.
        click(s.goOptions()->option(go - 1));
    }
    void runDraw(std::function<void(EventDraw&)> drive) { runAs<EventDraw>("draw1", std::move(drive)); }
    // Reads the stored values rider by rider in the fixed order ADAMS, BAKER, CLARK, DAVIS, not in
    // list order. The screen's unsaved numbers do not show here, which is how the tests tell a
    // drawn position from a saved one.
    QStringList positions(const char* field)
    {
        QStringList out;
        for (const auto& r : {adams, baker, clark, davis}) out << QString::number(stored(r, field));
        return out;
    }
    data::Record adams, baker, clark, davis;
};

}  // namespace

TEST_F(EventDrawScreen, AFirstGoDrawIsLoggedAtOnceAndStoredBySave)
{
    runDraw([this](EventDraw& s) {
        EXPECT_EQ(s.windowTitle(), "Event Draw");
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(state.str(vars::xcid), "edraw");
        // Nothing is chosen yet, so neither the goes nor the buttons that work on a draw are
        // offered, and the draw column has its neutral heading until a go names it.
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(s.goOptions()->option(i)->isVisible());
        for (const char* b : {"Process", "Save", "Cancel", "Reverse Order"})
            EXPECT_FALSE(s.button(b)->isVisible()) << b;
        EXPECT_EQ(header(s.drawList(), EventDraw::DrawColumn), "Draw");

        choose(s, 1);
        EXPECT_EQ(header(s.drawList(), EventDraw::DrawColumn), "1st");
        EXPECT_EQ(column(s.drawList(), EventDraw::Contestant),
                  (QStringList{"ADAMS, AL", "BAKER, BO", "CLARK, CY", "DAVIS, DI"}));
        EXPECT_EQ(column(s.drawList(), EventDraw::Avg)[0], "17.250");
        // The status text joins rodeo, performance, event and go with ten blanks between them; the
        // blanks are part of the expected value.
        EXPECT_EQ(state.str(vars::xstatus), QString("SPRING RODEO") + QString(10, ' ') + "SAT PERF" + QString(10, ' ') +
                                                "BARREL RACING" + QString(10, ' ') + "1st Go");
        // In the 1st go a row starts out picked, whereas the short go starts with unpicked rows.
        EXPECT_EQ(s.drawList()->item(0, EventDraw::PickColumn)->checkState(), Qt::Checked);

        // A pushed value is an index into the positions still free, which stay in ascending order.
        // From 1 2 3 4 index 2 takes 3, from 1 2 4 index 0 takes 1, from 2 4 index 1 takes 4, and
        // the last index 0 takes 2, giving 3, 1, 4, 2 from the top row down.
        for (int p : {2, 0, 1, 0}) random.pushRange(p);
        // Taken just before the press so that the check counts the one bell of the draw and no
        // earlier ones.
        const int bells = ia.bells();
        press(s, "Process");
        EXPECT_EQ(column(s.drawList(), EventDraw::DrawColumn), (QStringList{"3", "1", "4", "2"}));
        EXPECT_EQ(ia.bells(), bells + 1);
        EXPECT_EQ(ia.timedTexts().last(), "Draw Complete...");
        EXPECT_EQ(ia.callsOf("timed").last().seconds, 1);
        // The log is written before anything is saved.
        const auto log = rows("trope");
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0].integer(fields::trope::rodnum), 12);
        EXPECT_EQ(log[0].text(fields::trope::rname), "SPRING RODEO");
        EXPECT_EQ(log[0].text(fields::trope::event), "BARREL RACING");
        // A processed draw is one log row for the whole event, so it names no rider. Typed numbers
        // are logged per rider instead.
        EXPECT_EQ(log[0].text(fields::trope::rider), "");
        EXPECT_EQ(log[0].integer(fields::trope::processbtn), 1);
        EXPECT_EQ(log[0].text(fields::trope::prdate), "2027-04-16 10:15:30");
        EXPECT_EQ(log[0].integer(fields::trope::manualbtn), 0);
        EXPECT_EQ(log[0].text(fields::trope::mandate), "");
        // The list already shows the new numbers, but the entries stay at 0 until Save.
        EXPECT_EQ(positions("posdraw"), (QStringList{"0", "0", "0", "0"}));

        press(s, "Save");
        EXPECT_EQ(positions("posdraw"), (QStringList{"3", "1", "4", "2"}));
        EXPECT_EQ(s.drawList()->rowCount(), 0);
        for (const char* b : {"Process", "Save", "Cancel"}) EXPECT_FALSE(s.button(b)->isVisible()) << b;
        EXPECT_TRUE(s.button("Exit")->isVisible());
        // After Save the chosen event is back to its start value, which is 20 blanks and not an
        // empty string.
        EXPECT_EQ(state.str(vars::xevent), QString(20, ' '));
        press(s, "Exit");
    });
    // Leaving the screen must give back every table hold it took.
    EXPECT_TRUE(tables.held().isEmpty());
}

// Cancel throws away the drawn numbers but not the record that a draw was made. No random values
// are queued because the drawn numbers themselves are not checked.
TEST_F(EventDrawScreen, CancelKeepsThePositionsAndTheCount)
{
    runDraw([this](EventDraw& s) {
        choose(s, 1);
        press(s, "Process");
        press(s, "Cancel");
        EXPECT_EQ(column(s.drawList(), EventDraw::DrawColumn), (QStringList{"", "", "", ""}));
        EXPECT_TRUE(s.button("Process")->isVisible());
        // The draw column is blank at this point, so this Save has to leave the stored positions
        // at 0.
        press(s, "Save");
    });
    EXPECT_EQ(positions("posdraw"), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(rows("trope")[0].integer(fields::trope::processbtn), 1);
}

TEST_F(EventDrawScreen, ReverseOrderTurnsTheFirstGoAroundInTheSecondGoOnly)
{
    // Gives the 1st go a known order to turn around. The rows are updated through the members
    // themselves, so the members and the table agree afterwards.
    for (auto [r, p] : {std::pair{&adams, 3}, {&baker, 1}, {&clark, 4}, {&davis, 2}}) {
        r->setInteger(fields::scores::posdraw, p);
        ASSERT_TRUE(data::Table(db, tbl::scores).update(*r));
    }
    runDraw([this](EventDraw& s) {
        choose(s, 1);
        EXPECT_FALSE(s.button("Reverse Order")->isVisible());
        clickCell(s.performanceList(), 0, 1);  // ready again: the button shows
        click(s.button("Reverse Order"));
        // The message speaks of the 2nd go even while the 1st is chosen, and the numbers of the
        // 1st go stay as they were.
        EXPECT_EQ(ia.timedTexts().last(), "PERFORMING REVERSE DRAW FOR 2ND GO...PLEASE WAIT");
        EXPECT_EQ(ia.callsOf("timed").last().seconds, 2);
        EXPECT_EQ(column(s.drawList(), EventDraw::DrawColumn), (QStringList{"3", "1", "4", "2"}));

        click(s.goOptions()->option(1));
        EXPECT_EQ(header(s.drawList(), EventDraw::DrawColumn), "2nd");
        click(s.button("Reverse Order"));
        // With four entries a position p becomes 5 - p: 3, 1, 4, 2 turn into 2, 4, 1, 3, so
        // whoever went last now goes first.
        EXPECT_EQ(column(s.drawList(), EventDraw::DrawColumn), (QStringList{"2", "4", "1", "3"}));
        press(s, "Save");
    });
    EXPECT_EQ(positions("posdraw1"), (QStringList{"2", "4", "1", "3"}));
    EXPECT_EQ(positions("posdraw"), (QStringList{"3", "1", "4", "2"}));
    // Reversing a draw and saving it writes no log row, unlike Process or typed numbers.
    EXPECT_EQ(count("trope"), 0);

    // DAVIS deleted: the others keep the order of the 1st go.
    ASSERT_TRUE(data::Table(db, tbl::scores).remove(davis.id()));
    runDraw([this](EventDraw& s) {
        choose(s, 2);
        ASSERT_TRUE(s.button("Reverse Order")->isVisible());
        click(s.button("Reverse Order"));
        // The gap left by DAVIS is not closed. The 1st go positions 3, 1, 4 still turn about 5 and
        // give 2, 4, 1, with 3 unused; turning them about the three remaining rows would give 1, 3
        // and 0.
        EXPECT_EQ(column(s.drawList(), EventDraw::DrawColumn), (QStringList{"2", "4", "1"}));
    });
}

TEST_F(EventDrawScreen, TheShortGoDrawsOnlyPickedRowsOverEveryPerformance)
{
    // A second performance of the same event, so that the short go has an entry outside SAT PERF
    // to bring in.
    add("rodsess", {{"rodnum", 12}, {"perfname", "SUN PERF"}, {"event", "BARREL RACING"}});
    const auto sunday = entry("EVANS, ED", {{"perfname", "SUN PERF"}});
    runDraw([this](EventDraw& s) {
        choose(s, 3);
        EXPECT_EQ(header(s.drawList(), EventDraw::DrawColumn), "Short");
        // The short go ignores the performance clicked in choose(), so the status must not name it
        // and the list holds the four SAT PERF rows plus the one from SUN PERF.
        EXPECT_TRUE(state.str(vars::xstatus).contains("(Performance NOT Required)"));
        EXPECT_FALSE(state.str(vars::xstatus).contains("SAT PERF"));
        ASSERT_EQ(s.drawList()->rowCount(), 5);
        EXPECT_EQ(s.drawList()->item(0, EventDraw::PickColumn)->checkState(), Qt::Unchecked);
        s.drawList()->item(1, EventDraw::PickColumn)->setCheckState(Qt::Checked);  // BAKER
        s.drawList()->item(4, EventDraw::PickColumn)->setCheckState(Qt::Checked);  // EVANS
        // Positions come from all five rows, not from the two picked ones: index 4 of 1 2 3 4 5
        // gives BAKER 5, then index 0 of 1 2 3 4 gives EVANS 1. Rows without a pick use up no
        // random value and stay blank.
        random.pushRange(4);
        random.pushRange(0);
        press(s, "Process");
        EXPECT_EQ(column(s.drawList(), EventDraw::DrawColumn), (QStringList{"", "5", "", "", "1"}));
        press(s, "Save");
    });
    EXPECT_EQ(positions("posdraw2"), (QStringList{"0", "5", "0", "0"}));
    EXPECT_EQ(stored(sunday, "posdraw2"), 1);
    // The picks serve this draw alone and must not be left set in the stored entries.
    EXPECT_EQ(count("scores", "dselect=1"), 0);
}

TEST_F(EventDrawScreen, FifteenHundredRowsAndARedrawTouchOnlyTheFirstGo)
{
    // One transaction around the inserts spares a commit per row. With the four seeded entries
    // they make 1500 rows, and the 7 in posdraw1 is a marker that a 1st go draw must not touch.
    ASSERT_TRUE(db.begin());
    for (int i = 0; i < 1496; ++i) entry(QStringLiteral("ZED, %1").arg(i, 4, 10, QChar('0')), {{"posdraw1", 7}});
    ASSERT_TRUE(db.commit());
    runDraw([this](EventDraw& s) {
        choose(s, 1);
        ASSERT_EQ(s.drawList()->rowCount(), 1500);
        press(s, "Process");
        press(s, "Save");
    });
    // The random order is not fixed here, so the test checks its shape: 1500 different values
    // between 1 and 1500 leave no gap and no repeat.
    QSqlQuery q = db.query("SELECT COUNT(DISTINCT posdraw), MIN(posdraw), MAX(posdraw) FROM scores");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1500);
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toInt(), 1500);
    EXPECT_EQ(count("scores", "posdraw1=7"), 1496);
    EXPECT_EQ(count("scores", "posdraw2<>0"), 0);
}

// Team roping draws the headers, and Save then copies each position to the heeler who belongs to
// that header. The rows cover a heeler entered twice, a header whose cnumt fits no heeler, and a
// header without a partner.
TEST_F(EventDrawScreen, HeadersPassTheirPositionToTheirOwnHeelerOnSave)
{
    add("rodsess", {{"rodnum", 12}, {"perfname", "SAT PERF"}, {"event", "TEAM ROPING"}, {"tevent", true}});
    // The entry is moved to TEAM ROPING after it is added, and the updated record is returned so
    // that its stored position can be looked up later.
    auto team = [this](const char* rider, Fields more) {
        data::Record r = entry(rider, more);
        r.setText(fields::scores::event, "TEAM ROPING");
        EXPECT_TRUE(data::Table(db, tbl::scores).update(r));
        return r;
    };
    team("ALLEN, A", {{"teampos", 1}, {"ridnumt", 70}, {"cnumt", 7001}});
    const auto h = team("BROWN, H", {{"teampos", 1}, {"ridnumt", 70}, {"cnumt", 7002}});
    // The same heeler rides with both ALLEN and BROWN, so ridnum 70 fits two rows and cnum has to
    // decide: 7001 goes with ALLEN, 7002 with BROWN.
    const auto heel1 = team("PARTNER, P", {{"teampos", 2}, {"ridnum", 70}, {"cnum", 7001}});
    const auto heel2 = team("PARTNER, P", {{"teampos", 2}, {"ridnum", 70}, {"cnum", 7002}});
    // cnumt 555 matches no cnum, yet QUINN still has to get the position of CROSS, through ridnumt
    // 80 and ridnum 80 alone.
    const auto copied = team("CROSS, C", {{"teampos", 1}, {"ridnumt", 80}, {"cnumt", 555}});
    const auto heel3 = team("QUINN, Q", {{"teampos", 2}, {"ridnum", 80}, {"cnum", 9001}});
    const auto orphan = team("DOE, O", {{"teampos", 1}});

    runDraw([this](EventDraw& s) {
        clickCell(s.rodeoList(), 0, 0);
        clickCell(s.performanceList(), 1, 2);
        click(s.goOptions()->option(0));
        EXPECT_EQ(column(s.drawList(), EventDraw::Contestant),
                  (QStringList{"ALLEN, A", "BROWN, H", "CROSS, C", "DOE, O"}));
        // Index 0 takes the lowest free position each time, so the headers get 1, 2, 3, 4 in list
        // order and a heeler's number shows which header it came from.
        for (int p : {0, 0, 0, 0}) random.pushRange(p);
        press(s, "Process");
        press(s, "Save");
    });
    EXPECT_EQ(stored(h, "posdraw"), 2);
    EXPECT_EQ(stored(heel1, "posdraw"), 1);
    EXPECT_EQ(stored(heel2, "posdraw"), 2);
    EXPECT_EQ(stored(copied, "posdraw"), 3);
    EXPECT_EQ(stored(heel3, "posdraw"), 3);
    EXPECT_EQ(stored(orphan, "posdraw"), 4);
    // DOE drew position 4 but has no partner, so no heeler may end up with 4.
    EXPECT_EQ(count("scores", "teampos=2 AND posdraw=4"), 0);
    const QStringList texts = ia.timedTexts();
    const int at = static_cast<int>(texts.indexOf("Updating Teammates with Draw Position...Please Wait!"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(texts.value(at + 1), "Updating Teammates COMPLETE...");
    // The index found in the texts also fits the list of timed calls, which gives access to how
    // long that message stood.
    EXPECT_EQ(ia.callsOf("timed")[at].seconds, 1.5);
}

TEST_F(EventDrawScreen, HandTypedNumbersAreLoggedAndRepeatsAskBeforeSaving)
{
    runDraw([this](EventDraw& s) {
        choose(s, 1);
        QCheckBox* manual = s.manualBox();
        QTableWidgetItem* cell = s.drawList()->item(0, EventDraw::DrawColumn);
        EXPECT_FALSE(cell->flags() & Qt::ItemIsEditable);
        EXPECT_EQ(cell->background().color(), QColor(174, 211, 219));
        click(manual);
        // The item is fetched again after the click instead of trusting the old pointer, which
        // would dangle if the list was refilled.
        cell = s.drawList()->item(0, EventDraw::DrawColumn);
        EXPECT_TRUE(cell->flags() & Qt::ItemIsEditable);
        EXPECT_EQ(cell->background().color(), QColor(Qt::white));
        s.drawList()->item(0, EventDraw::DrawColumn)->setText("2");
        s.drawList()->item(1, EventDraw::DrawColumn)->setText("2");
        s.drawList()->item(2, EventDraw::DrawColumn)->setText("");  // left unchanged

        // Two riders with 2 are a repeat, so Save asks first. Answering No keeps the typed numbers
        // on screen for correction and stores nothing.
        ia.answerMessage(ui::Button::No, "SOME DRAW NUMBERS REPEAT OR ARE OUT OF RANGE...SAVE ANYWAY?");
        press(s, "Save");
        EXPECT_EQ(column(s.drawList(), EventDraw::DrawColumn), (QStringList{"2", "2", "", ""}));
        EXPECT_TRUE(s.button("Save")->isVisible());
    });
    const auto box = ia.callsOf("message");
    ASSERT_EQ(box.size(), 1);
    EXPECT_EQ(box[0].title, " Please Confirm...");
    EXPECT_EQ(box[0].buttons, ui::Button::Yes | ui::Button::No);
    EXPECT_EQ(box[0].defaultButton, ui::Button::No);
    EXPECT_EQ(positions("posdraw"), (QStringList{"0", "0", "0", "0"}));
    const auto log = rows("trope");
    // One row records the click on the manual box, and one follows for each of the two numbers
    // typed. The blank set over a blank adds none, and the answer No does not take the log rows
    // back.
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0].integer(fields::trope::manualbtn), 1);
    EXPECT_EQ(log[0].integer(fields::trope::processbtn), 0);
    EXPECT_EQ(log[1].text(fields::trope::rider), "ADAMS, AL");
    EXPECT_EQ(log[1].integer(fields::trope::olddnum), 0);
    EXPECT_EQ(log[1].integer(fields::trope::newdnum), 2);
    EXPECT_EQ(log[2].text(fields::trope::rider), "BAKER, BO");
    EXPECT_EQ(log[2].text(fields::trope::mandate), "2027-04-16 10:15:30");
}

// The menu has to clear what an earlier screen left behind, open a draw again when its option is
// clicked twice, and close on the third option.
TEST_F(EventDrawScreen, TheDrawMenuOpensEachDrawWithItsStartValues)
{
    stub("draw2", "sdraw");
    QStringList seen;
    ia.allowScreen("draw1", [&](ui::Screen& s) {
        seen << "draw1" << state.str(vars::xrodeo) << QString::number(state.integer(vars::xrodnum));
        s.closeScreen();
    });
    ia.allowScreen("draw2", [&](ui::Screen& s) {
        seen << "draw2" << state.str(vars::xevent);
        s.closeScreen();
    });
    // A leftover rodeo number that must be 0 by the time the menu is up, and so also when a draw
    // opens.
    state.set(vars::xrodnum, 44);
    run("drchoice", [&](ui::Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Make A Choice");
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(state.str(vars::xcid), "notfound");
        EXPECT_EQ(state.integer(vars::xrodnum), 0);
        auto* menu = dynamic_cast<entries::DrawChoice*>(&s);
        ASSERT_TRUE(menu);
        click(menu->options()->option(0));
        click(menu->options()->option(0));
        click(menu->options()->option(1));
        // The draw screens set xcid to their own value, so the menu's value has to be in place
        // again once they have closed.
        EXPECT_EQ(state.str(vars::xcid), "notfound");
        click(menu->options()->option(2));
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_EQ(seen, (QStringList{"draw1", "", "0", "draw1", "", "0", "draw2", QString(20, ' ')}));
}
