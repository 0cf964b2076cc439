/*
 * Drives the stock draw, the roughstock entry screen and the copying of stock to another rodeo,
 * and checks the stored rows afterwards. The fixture holds two rodeos with their performances, and
 * the tests add animals and riders as they need them. Animals are kept in rstock; the draw assigns
 * them to entries by writing the animal's name to roughname in scores, which happens on Save and
 * not on Process. Message answers, random picks and the handler for the copy screen must be set up
 * before the press that calls for them.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "data/appvars.h"
#include "data/names.h"
#include "draw_fixture.h"
#include "entries/screens/stockcopy.h"
#include "entries/screens/stockdraw.h"
#include "entries/screens/stockentry.h"
#include "ui/listscreen.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

using namespace drawtest;
using entries::StockDraw;
using entries::StockEntry;

namespace {

// Base of the stock tests. Rodeo 12 has bull riding and team roping, rodeo 15 only bull riding;
// the copy test relies on that difference.
class StockScreens : public DrawDesk {
protected:
    StockScreens()
    {
        add("rodeo", {{"rodnum", 12},
                      {"rname", "SPRING RODEO"},
                      {"rdate", "2027-04-16"},
                      {"fstgo", true},
                      {"secgo", true},
                      {"shtgo", false},
                      {"rotgoat", 2}});
        add("rodeo", {{"rodnum", 15}, {"rname", "FALL CLASSIC"}, {"rdate", "2027-09-20"}, {"fstgo", true}});
        add("rodsess", {{"rodnum", 12}, {"perfname", "SAT PERF"}, {"event", "BULL RIDING"}, {"t_or_s", "S"}});
        add("rodsess", {{"rodnum", 12}, {"perfname", "SAT PERF"}, {"event", "TEAM ROPING"}, {"tevent", true}});
        add("rodsess", {{"rodnum", 15}, {"perfname", "SAT"}, {"event", "BULL RIDING"}});
        // The next animal saved through the entry screen gets number 301, which sets it apart from
        // animals added straight to the table.
        setCounter("stnum", 300);
    }
    // The rodeo and performance names follow from rodnum: 12 gives SPRING RODEO and SAT PERF, any
    // other number gives FALL CLASSIC and SAT. All animals added here share stnum 1, so tests must
    // tell them apart by name.
    void animal(const char* name, const char* event = "BULL RIDING", qint64 rodnum = 12)
    {
        add("rstock", {{"stnum", 1},
                       {"rodnum", rodnum},
                       {"rnumname", rodnum == 12 ? "SPRING RODEO" : "FALL CLASSIC"},
                       {"perfname", rodnum == 12 ? "SAT PERF" : "SAT"},
                       {"event", event},
                       {"sname", name}});
    }
    // Adds n riders named A, B, C and so on, which keeps list order equal to the order of the
    // returned records; beyond 26 the names would leave the alphabet. EXPECT is used because the
    // ASSERT macros cannot stand in a function that returns a value.
    QList<data::Record> riders(int n, const char* event = "BULL RIDING")
    {
        QList<data::Record> out;
        for (int i = 0; i < n; ++i) {
            data::Record r = entry(QStringLiteral("RIDER, %1").arg(QChar('A' + i)));
            r.setText(fields::scores::event, event);
            EXPECT_TRUE(data::Table(db, tbl::scores).update(r));
            out << r;
        }
        return out;
    }
    // Performance row 0 is bull riding and row 1 team roping. Rodeo row 0 is SPRING RODEO on this
    // screen, while the entry screen lists FALL CLASSIC first, so row numbers do not carry over
    // between the two.
    static void choose(StockDraw& s, int perfRow)
    {
        clickCell(s.rodeoList(), 0, 0);
        clickCell(s.performanceList(), perfRow, 0);
        click(s.goOptions()->option(0));
    }
    QString storedAnimal(const data::Record& r)
    {
        auto s = stored(r);
        // A question mark means the entry itself is gone; an empty string means it is there but
        // has no animal.
        return s ? s->text(fields::scores::roughname) : QString("?");
    }
};

}  // namespace

TEST_F(StockScreens, TheDrawGivesEveryAnimalOnceBeforeRepeatsAndSaveStoresIt)
{
    for (const char* a : {"101 BLACKJACK", "202 DUSTY", "303 THUNDER"}) animal(a);
    const auto entries = riders(7);
    runAs<StockDraw>("draw2", [this](StockDraw& s) {
        EXPECT_EQ(s.windowTitle(), "Stock Draw");
        EXPECT_EQ(state.str(vars::xcid), "sdraw");
        // Unlike the event draw, this screen offers all goes from the start and hides those the
        // rodeo lacks once it is chosen.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.goOptions()->option(i)->isVisible());
        for (const char* b : {"Process", "Save", "Cancel"}) EXPECT_FALSE(s.button(b)->isVisible()) << b;
        choose(s, 0);
        EXPECT_FALSE(s.goOptions()->option(2)->isVisible());  // no short go at this rodeo
        EXPECT_EQ(column(s.stockList(), 0), (QStringList{"101 BLACKJACK", "202 DUSTY", "303 THUNDER"}));
        ASSERT_EQ(s.entryList()->rowCount(), 7);
        // The values index the animals not yet used in the round. From 101, 202, 303 the picks 1,
        // 0, 0 give 202, 101, 303. The pool is then refilled and 2, 0, 0 give 303, 101, 202, now
        // marked (RR) as repeats. The seventh entry starts a third round, where 2 gives 303 again.
        for (int p : {1, 0, 0, 2, 0, 0, 2}) random.pushRange(p);
        const int bells = ia.bells();
        press(s, "Process");
        // With a draw pending, Process and Exit are hidden, so the user has to save or cancel
        // before leaving.
        EXPECT_FALSE(s.button("Process")->isVisible());
        EXPECT_FALSE(s.button("Exit")->isVisible());
        EXPECT_EQ(column(s.entryList(), StockDraw::Roughstock),
                  (QStringList{"202 DUSTY", "101 BLACKJACK", "303 THUNDER", "303 THUNDER (RR)", "101 BLACKJACK (RR)",
                               "202 DUSTY (RR)", "303 THUNDER (RR)"}));
        EXPECT_EQ(ia.bells(), bells + 1);
        EXPECT_EQ(ia.timedTexts().last(), "Stock Draw Complete...");
        EXPECT_EQ(ia.callsOf("timed").last().seconds, 1.5);
        // The animals are on screen only; no entry has been written yet.
        EXPECT_EQ(count("scores", "roughname<>''"), 0);
        press(s, "Save");
        EXPECT_EQ(s.entryList()->rowCount(), 0);
        EXPECT_TRUE(s.button("Exit")->isVisible());
        EXPECT_FALSE(s.button("Process")->isVisible());
    });
    EXPECT_EQ(storedAnimal(entries[0]), "202 DUSTY");
    // The repeat mark is stored as part of the name.
    EXPECT_EQ(storedAnimal(entries[6]), "303 THUNDER (RR)");
}

TEST_F(StockScreens, ARerunAsksWhenAnyEntryHoldsAnAnimal)
{
    animal("101 BLACKJACK");
    const auto entries = riders(3);
    // Just the last of the three entries holds an animal, so a check of the first row alone would
    // miss the earlier draw.
    data::Record last = entries[2];
    last.setText(fields::scores::roughname, "OLD ONE");
    ASSERT_TRUE(data::Table(db, tbl::scores).update(last));
    runAs<StockDraw>("draw2", [this](StockDraw& s) {
        choose(s, 0);
        ia.answerMessage(ui::Button::No, "Stock Draw Already Run...RUN AGAIN?");
        press(s, "Process");
        EXPECT_EQ(ia.timedTexts().last(), "STOCK DRAW NOT RUN...");
        // Answering No must leave the earlier animal in the list.
        EXPECT_EQ(column(s.entryList(), StockDraw::Roughstock)[2], "OLD ONE");
        press(s, "Cancel");
        // After Cancel the performance is clicked again to get the screen ready for a second run.
        clickCell(s.performanceList(), 0, 0);
        ia.answerMessage(ui::Button::Yes, "RUN AGAIN?");
        press(s, "Process");
        // With a single animal the result does not depend on the random picks: the first entry
        // gets it plain, and each further entry begins a new round and gets the repeat mark. OLD
        // ONE is replaced as well.
        EXPECT_EQ(column(s.entryList(), StockDraw::Roughstock),
                  (QStringList{"101 BLACKJACK", "101 BLACKJACK (RR)", "101 BLACKJACK (RR)"}));
        press(s, "Save");
    });
    const auto box = ia.callsOf("message");
    ASSERT_EQ(box.size(), 2);
    EXPECT_EQ(box[0].title, " Please Confirm...");
    EXPECT_EQ(box[0].icon, ui::Icon::Question);
    EXPECT_EQ(box[0].defaultButton, ui::Button::No);
    EXPECT_EQ(storedAnimal(entries[2]), "101 BLACKJACK (RR)");
}

// Covers both ways a draw can come up empty: riders without animals in bull riding, then an animal
// without riders in team roping.
TEST_F(StockScreens, NoStockOrNoEntriesDrawsNothing)
{
    riders(2);
    runAs<StockDraw>("draw2", [this](StockDraw& s) {
        choose(s, 0);
        press(s, "Process");
        EXPECT_EQ(ia.timedTexts().last(), "There is no stock to draw from....enter stock first!");
        EXPECT_EQ(ia.callsOf("timed").last().seconds, 2);
        // The refused draw still brings up Save and Cancel, and Cancel is the way back out.
        EXPECT_TRUE(s.button("Save")->isVisible());
        EXPECT_TRUE(s.button("Cancel")->isVisible());
        press(s, "Cancel");
    });
    animal("A", "TEAM ROPING");
    runAs<StockDraw>("draw2", [this](StockDraw& s) {
        choose(s, 1);
        press(s, "Process");
        EXPECT_EQ(ia.timedTexts().last(), "NO ENTRIES TO DRAW...");
    });
}

TEST_F(StockScreens, HeelersTakeTheirHeadersAnimalAndTypedNamesAreCut)
{
    animal("ROPE STEER", "TEAM ROPING");
    auto team = [this](const char* rider, Fields more) {
        data::Record r = entry(rider, more);
        r.setText(fields::scores::event, "TEAM ROPING");
        EXPECT_TRUE(data::Table(db, tbl::scores).update(r));
        return r;
    };
    // The same heeler is entered twice, and cnumt 7002 ties the header to the second entry. The
    // entry with cnum 7001 is there to prove that matching on ridnum alone is not enough.
    const auto header = team("HEAD, H", {{"teampos", 1}, {"ridnumt", 70}, {"cnumt", 7002}});
    const auto other = team("HEEL, P", {{"teampos", 2}, {"ridnum", 70}, {"cnum", 7001}});
    const auto heeler = team("HEEL, P", {{"teampos", 2}, {"ridnum", 70}, {"cnum", 7002}});
    runAs<StockDraw>("draw2", [this](StockDraw& s) {
        choose(s, 1);
        // Heelers are not listed; they receive their animal on Save.
        ASSERT_EQ(s.entryList()->rowCount(), 1);
        press(s, "Process");
        click(s.manualBox());
        // Typed over the drawn animal after Process, so Save must take the cell's present text. Of
        // its 39 characters, the 24 up to LONGER are what remains in storage, and the heeler gets
        // the shortened name too.
        s.entryList()->item(0, StockDraw::Roughstock)->setText("A NAME TYPED MUCH LONGER THAN IT MAY BE");
        press(s, "Save");
    });
    EXPECT_EQ(storedAnimal(header), "A NAME TYPED MUCH LONGER");
    EXPECT_EQ(storedAnimal(heeler), "A NAME TYPED MUCH LONGER");
    EXPECT_EQ(storedAnimal(other), "");
    // Typing an animal by hand leaves no row in the log that the event draw fills.
    EXPECT_EQ(count("trope"), 0);
    const QStringList texts = ia.timedTexts();
    EXPECT_TRUE(texts.contains("Updating Teammates with Stock Draw ...Please Wait!"));
    EXPECT_EQ(texts.last(), "Updating Teammates COMPLETE...");
}

// Walks through the refusals of Save in entry mode and two good saves. A refused Save must not use
// up a stock number.
TEST_F(StockScreens, RoughstockSaveNeedsANameAndAPerformance)
{
    animal("A1");
    runAs<StockEntry>("rentry", [this](StockEntry& s) {
        EXPECT_EQ(s.windowTitle(), "Roughstock Data");
        EXPECT_EQ(state.str(vars::xcid), "sentry");
        // The performance list stays empty until a rodeo is clicked.
        EXPECT_EQ(s.performanceList()->model()->rowCount(), 0);
        press(s, "Add");
        EXPECT_TRUE(s.entryMode());
        EXPECT_FALSE(s.stockList()->isVisible());
        EXPECT_FALSE(s.button("Add")->isVisible());
        type(s.nameBox(), "dusty");
        EXPECT_EQ(s.nameBox()->text(), "DUSTY");
        // The name is filled in, so what stops this Save is the lack of a performance, and the
        // counter stays at 300.
        press(s, "Save");  // no performance chosen yet
        EXPECT_EQ(ia.timedTexts().last(), "A RODEO AND A PERFORMANCE MUST BE SELECTED FIRST...");
        EXPECT_EQ(counter("stnum"), 300);

        clickCell(s.rodeoList(), 1, 0);  // SPRING RODEO, after FALL CLASSIC by name
        clickCell(s.performanceList(), 0, 0);
        press(s, "Save");
        // A good Save clears the name but stays in entry mode with rodeo and performance still
        // chosen, so the next animal can be typed at once.
        EXPECT_EQ(s.nameBox()->text(), "");
        EXPECT_TRUE(s.entryMode());
        press(s, "Save");  // no name
        EXPECT_EQ(ia.timedTexts().last(), "A STOCK # AND/OR NAME MUST BE ENTERED...");
        type(s.nameBox(), "THUNDER");
        press(s, "Save");
        // DUSTY took 301 and THUNDER 302; the Save without a name in between took none, or this
        // would be 303.
        EXPECT_EQ(counter("stnum"), 302);
        press(s, "Cancel");
        EXPECT_FALSE(s.entryMode());
        EXPECT_TRUE(s.stockList()->isVisible());
    });
    const auto added = rows("rstock", "stnum>300");
    ASSERT_EQ(added.size(), 2);
    EXPECT_EQ(added[0].text(fields::rstock::sname), "DUSTY");
    EXPECT_EQ(added[0].integer(fields::rstock::stnum), 301);
    EXPECT_EQ(added[1].integer(fields::rstock::stnum), 302);
    // The rodeo and performance were clicked once, before the first good Save, and must also be on
    // the second animal.
    for (const auto& r : added) {
        EXPECT_EQ(r.integer(fields::rstock::rodnum), 12);
        EXPECT_EQ(r.text(fields::rstock::rnumname), "SPRING RODEO");
        EXPECT_EQ(r.text(fields::rstock::perfname), "SAT PERF");
        EXPECT_EQ(r.text(fields::rstock::event), "BULL RIDING");
    }
}

TEST_F(StockScreens, EditKeepsTheAnimalsPlaceAndDeleteAsksTwice)
{
    animal("A1");
    animal("A2", "TEAM ROPING");
    runAs<StockEntry>("rentry", [this](StockEntry& s) {
        // Puts the rodeo list on the wrong rodeo on purpose. Edit has to move it to the animal's
        // own rodeo 12, or Save would file A1 under FALL CLASSIC.
        clickCell(s.rodeoList(), 0, 0);  // FALL CLASSIC
        s.stockList()->goToRow(0);       // A1 of SPRING RODEO
        press(s, "Edit");
        EXPECT_EQ(s.nameBox()->text(), "A1");
        ASSERT_TRUE(s.rodeoList()->currentRecord());
        EXPECT_EQ(s.rodeoList()->currentRecord()->integer(fields::rodeo::rodnum), 12);
        replaceText(s.nameBox(), "A1 RENAMED");
        press(s, "Save");
        EXPECT_FALSE(s.entryMode());

        s.stockList()->goToRow(1);
        ia.answerMessage(ui::Button::No, "Are you sure you want to DELETE this Stock entry?");
        press(s, "Delete");
        // While a deletion is pending the Save button carries the caption Delete. It is still
        // found under the name Save, and pressing it asks the second question and then removes the
        // row.
        EXPECT_EQ(s.button("Save")->buttCaption(), "Delete");
        ia.answerMessage(ui::Button::Yes, "Are you sure you want to DELETE this ROUGHSTOCK entry?");
        press(s, "Save");
        EXPECT_EQ(s.button("Save")->buttCaption(), "Save");
        EXPECT_FALSE(s.entryMode());
    });
    const auto left = rows("rstock");
    // A2 is gone, and A1 has its new name with rodeo, performance and event unchanged.
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].text(fields::rstock::sname), "A1 RENAMED");
    EXPECT_EQ(left[0].integer(fields::rstock::rodnum), 12);
    EXPECT_EQ(left[0].text(fields::rstock::perfname), "SAT PERF");
    EXPECT_EQ(left[0].text(fields::rstock::event), "BULL RIDING");
    EXPECT_EQ(ia.callsOf("message")[0].title, "Warning....");
    EXPECT_EQ(ia.callsOf("message")[0].icon, ui::Icon::Stop);
    EXPECT_EQ(ia.callsOf("message")[0].defaultButton, ui::Button::No);
}

TEST_F(StockScreens, ARightClickDeletesEveryAnimalOfThatRodeo)
{
    animal("A1");
    animal("A2", "TEAM ROPING");
    animal("B1", "BULL RIDING", 15);
    runAs<StockEntry>("rentry", [this](StockEntry& s) {
        ui::RecordGrid* list = s.stockList();
        // The current row decides which rodeo loses its stock, so it is set before each of the two
        // clicks.
        list->goToRow(1);  // SPRING RODEO's first animal after FALL CLASSIC's
        ia.answerMessage(ui::Button::No, "DELETE ALL STOCK FOR THIS RODEO?");
        QContextMenuEvent no(QContextMenuEvent::Mouse, QPoint(20, 10), QPoint(20, 10), Qt::NoModifier);
        // The event goes to the viewport because that is the widget of a Qt scroll area that
        // receives mouse and context menu events.
        QApplication::sendEvent(list->viewport(), &no);
        EXPECT_EQ(count("rstock"), 3);
        list->goToRow(1);
        ia.answerMessage(ui::Button::Yes, "DELETE ALL STOCK FOR THIS RODEO?");
        QContextMenuEvent yes(QContextMenuEvent::Mouse, QPoint(20, 10), QPoint(20, 10), Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &yes);
        EXPECT_EQ(list->model()->rowCount(), 1);
    });
    EXPECT_EQ(count("rstock", "rodnum=12"), 0);
    EXPECT_EQ(count("rstock", "rodnum=15"), 1);
    const auto done = ia.callsOf("timed");
    // The message appears once, for the confirmed deletion; the click answered with No shows none.
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0].text, "Roughstock Deleted...");
    EXPECT_TRUE(done[0].noWait);
}

TEST_F(StockScreens, CopyStockCopiesTheCurrentRowsRodeoOnce)
{
    animal("A1");
    animal("A2", "TEAM ROPING");
    // This handler runs when Copy Stock opens the copy screen further down, so it has to be
    // registered before the entry screen is run.
    ia.onScreen("stcopy", [this](ui::Screen& screen) {
        auto* s = dynamic_cast<entries::StockCopy*>(&screen);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->windowTitle(), "Rodeo Entries to Another Rodeo");
        EXPECT_EQ(child<QLineEdit>(*s, "xrname")->text(), "SPRING RODEO");
        ASSERT_EQ(s->targets()->count(), 2);
        // Without a target the screen asks for one and stays open instead of copying. The answer
        // to that message is queued below, before the screen runs.
        click(child<QWidget>(*s, "Copy"));  // nothing picked
        EXPECT_TRUE(s->isVisible());
        s->pick(1);  // FALL CLASSIC, the later date
        EXPECT_EQ(child<QLineEdit>(*s, "target")->text(), "FALL CLASSIC");
        click(child<QWidget>(*s, "Copy"));
    });
    ia.answerMessage(ui::Button::Ok, "PLEASE PICK THE RODEO TO COPY THE STOCK TO...");
    runAs<StockEntry>("rentry", [this](StockEntry& s) {
        s.stockList()->goToRow(0);
        press(s, "Copy Stock");
        EXPECT_TRUE(s.button("Add")->isVisible());
        // The two originals and their two copies, so the list was refreshed after the copy screen
        // closed.
        EXPECT_EQ(s.stockList()->model()->rowCount(), 4);
    });
    const auto copied = rows("rstock", "rodnum=15");
    ASSERT_EQ(copied.size(), 2);
    // Bull riding exists at rodeo 15 under SAT, so the copy of A1 takes that performance name.
    // Team roping has no performance there, so the copy of A2 keeps SAT PERF from the source.
    EXPECT_EQ(copied[0].text(fields::rstock::perfname), "SAT");
    EXPECT_EQ(copied[1].text(fields::rstock::perfname), "SAT PERF");
    EXPECT_EQ(ia.timedTexts().last(), " Copy Process Complete... PLEASE WAIT");
    EXPECT_EQ(count("rstock", "rodnum=12"), 2);
}
