/*
 * Drives the entry screen and the dialogs it opens as a user would, then checks the widgets and
 * the stored rows. A test first queues handlers for the dialogs to come, through ia.onScreen and
 * the helpers built on it, and then works the entry screen in openEntry or enter. The order
 * matters, because a save opens the fee and team dialogs itself and a handler has to be waiting
 * for them. One handler answers one opening, so a save with two events needs two for the fee
 * screen.
 */
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

#include "data/appvars.h"
#include "data/names.h"
#include "entries/screens/feescreen.h"
#include "entries/screens/performancedisplay.h"
#include "entries/screens/teampartner.h"
#include "screens_fixture.h"
#include "ui/optiongroup.h"

using namespace entrytest;
using entries::FeeScreen;
using entries::ScoresEntry;

namespace {

// Money tracking on; class "HS" has an office charge kept once per rodeo, a
// stock charge due in rough-stock events only and an insurance line not kept;
// class "JH" has none. Members 102 to 104 are "JH"; 104 is not a member.
struct EntryDialogs : ::testing::Test, EntryDesk {
    EntryDialogs()
    {
        tracking(true);
        brk(3, "Office Charge", 500, 500, true, true);
        brk(4, "Stock Charge", 1500, 0, true, false);
        brk(6, "Insurance", 200, 200, false, false);
        member(102, "WHITE", "ANN", "CASPER", "WY0321", "JH");
        member(103, "JONES", "AMY", "RIVERTON", "WY0456", "JH", "", true, 21);
        member(104, "BROWN", "TOM", "LANDER", "WY0789", "JH", "", false, 33);
    }
    // The class is fixed to "HS", so members of class "JH" get no charge lines, just the event's
    // fee.
    void brk(int lnum, const char* sdesc, qint64 amt, qint64 nsamt, bool uamt, bool onetime)
    {
        add("feebrk", {{"lnum", lnum},
                       {"ridclss", "HS"},
                       {"sdesc", sdesc},
                       {"amt", QVariant::fromValue(money(amt))},
                       {"nsamt", QVariant::fromValue(money(nsamt))},
                       {"uamt", uamt},
                       {"onetime", onetime}});
    }
    // Stores a class name; the class box of the quick add is later searched for one of them.
    void ridclass(const char* c) { add("ridclass", {{"ridclss", c}}); }
    // Reads the cents from the stored lines and not from a draft, so a test sees what the save
    // wrote.
    QList<qint64> amounts(qint64 scnum)
    {
        QList<qint64> out;
        for (const auto& l : data::Table(db, tbl::feescore).select("scnum=?", {scnum}))
            out << l.fixed(fields::feescore::amt).units();
        return out;
    }
    // Enters a member in events of rodeo 12 in one save; team rows choose `position`.
    void enter(const char* lname, QStringList events)
    {
        // The work is done before openEntry returns, so capturing lname and events by reference
        // holds. One press of "Save Entry" stores all ticked events.
        openEntry("A", 0, [&](ScoresEntry& s) {
            pickMember(s, lname);
            pickRodeo(s, "SPRING RODEO");
            for (const auto& e : events) tickEvent(s, e);
            press(s, "Save Entry");
        });
    }
    void okOnFees()
    {
        // The cast to a reference throws if the screen is not a FeeScreen, so a wrong type does
        // not pass unnoticed.
        ia.onScreen("feescore", [](ui::Screen& s) { press(dynamic_cast<FeeScreen&>(s), "O.K."); });
    }
    void choose(int option)
    {
        // option is captured by value because the handler runs later, after choose has returned.
        // Options count from 0 while teampos counts from 1: choose(0) gives position 1, choose(1)
        // position 2.
        ia.onScreen("teamsel", [option](ui::Screen& s) {
            auto* o = s.findChild<ui::OptionGroup*>();
            // A failing ASSERT leaves only this handler, not the test that queued it.
            ASSERT_NE(o, nullptr);
            click(o->option(option));
        });
    }
};

}  // namespace

TEST_F(EntryDialogs, FeeLinesAreBuiltPerRowAndStampedWithTheirEntry)
{
    okOnFees();
    okOnFees();
    enter("SMITH", {"BAREBACK", "BARREL RACING"});
    EXPECT_EQ(amounts(1001), QList<qint64>({500, 1500, 0, 4000}));
    ASSERT_TRUE(entry(1001));
    EXPECT_EQ(entry(1001)->fixed(fields::scores::totdue), money(6000));
    // Both rows belong to one save, yet the office charge is already 0 here: the lines of 1001
    // were stored before those of 1002 were built.
    EXPECT_EQ(amounts(1002), QList<qint64>({0, 0, 0, 3500}));
    ASSERT_TRUE(entry(1002));
    EXPECT_EQ(entry(1002)->fixed(fields::scores::totdue), money(3500));
    // The save stamps the lines with rodeo, event, class and member, and the event has to be that
    // of the line's own entry.
    for (const auto& l : rows("feescore")) {
        const qint64 scnum = l.integer(fields::feescore::scnum);
        EXPECT_EQ(l.integer(fields::feescore::rodnum), 12);
        EXPECT_EQ(l.text(fields::feescore::event), scnum == 1001 ? "BAREBACK" : "BARREL RACING");
        EXPECT_EQ(l.text(fields::feescore::ridclss), "HS");
        EXPECT_EQ(l.integer(fields::feescore::ridnum), 101);
    }
    EXPECT_EQ(state.str(vars::xcid).trimmed(), "scorefees");
}

TEST_F(EntryDialogs, TheFeeScreenAddsAndTotalsLines)
{
    // This handler serves the BARREL RACING row, and the okOnFees after it the GOAT TYING row, as
    // handlers are used in the order they are queued.
    ia.onScreen("feescore", [](ui::Screen& screen) {
        auto& s = dynamic_cast<FeeScreen&>(screen);
        EXPECT_EQ(s.windowTitle(), "Entry Fee Breakdowns");
        // The member's class has no charges, so the event's fee is the only line at first.
        ASSERT_EQ(s.lines()->rowCount(), 1);
        EXPECT_EQ(s.lines()->item(0, 0)->text(), "Entry Fee (BARREL RACING)");
        press(s, "Add Line");
        ASSERT_EQ(s.lines()->rowCount(), 2);
        EXPECT_EQ(s.lines()->item(1, 0)->text(), "");
        typeInCell(s.lines(), 1, 0, "LATE FEE");
        // Entering the amount brings the total on the screen up to date before "O.K." is pressed:
        // 35.00 + 10.00 = 45.00.
        typeInCell(s.lines(), 1, FeeScreen::kAmountColumn, "10.00");
        EXPECT_EQ(child<QLineEdit>(s, "totdue")->text(), "45.00");
        typeAndLeave(child<QWidget>(s, "amtpaid"), "20.00");
        typeAndLeave(child<QWidget>(s, "chknum"), "1234");
        press(s, "O.K.");
    });
    okOnFees();
    enter("WHITE", {"BARREL RACING", "GOAT TYING"});
    const auto lines = data::Table(db, tbl::feescore).select("scnum=1001", {}, "lnum");
    ASSERT_EQ(lines.size(), 2);
    // The number of the added line follows the 1 of the fee line.
    EXPECT_EQ(lines[1].integer(fields::feescore::lnum), 2);
    EXPECT_EQ(lines[1].text(fields::feescore::sdesc), "LATE FEE");
    EXPECT_TRUE(lines[1].logical(fields::feescore::uamt));
    EXPECT_EQ(lines[1].fixed(fields::feescore::amt), money(1000));
    ASSERT_TRUE(entry(1001));
    EXPECT_EQ(entry(1001)->fixed(fields::scores::totdue), money(4500));
    EXPECT_EQ(entry(1001)->fixed(fields::scores::amtpaid), money(2000));
    EXPECT_EQ(entry(1001)->text(fields::scores::chknum), "1234");
    // the next row starts unpaid and with its own lines
    ASSERT_TRUE(entry(1002));
    // The 20.00 and the "1234" were typed for 1001 and must not carry over, although both entries
    // come from one save.
    EXPECT_EQ(entry(1002)->fixed(fields::scores::amtpaid), money(0));
    EXPECT_EQ(entry(1002)->text(fields::scores::chknum), "");
    EXPECT_EQ(amounts(1002), QList<qint64>({0}));
    ASSERT_TRUE(stats("GOAT TYING"));
    EXPECT_EQ(stats("GOAT TYING")->integer(fields::rstats::rcount), 1);
    // The event has no fee row, so the entry is counted but adds 0 to the fees.
    EXPECT_EQ(stats("GOAT TYING")->fixed(fields::rstats::feeamt), money(0));
}

TEST_F(EntryDialogs, TeamPartnersArePickedFromTheOrphansOfTheOtherPosition)
{
    choose(0);  // 103 heads; nobody heels yet
    okOnFees();
    enter("JONES", {"TEAM ROPING"});
    // With no unpaired heeler stored, the partner dialog is not opened at all.
    EXPECT_FALSE(ia.screensRun().contains("tpos1"));
    ASSERT_TRUE(entry(1001));
    const entries::Entry header(*entry(1001));
    EXPECT_EQ(header.teampos(), 1);
    EXPECT_EQ(header.partner().ridnumt, 0);
    EXPECT_EQ(header.partner().ridertid, "0");
    EXPECT_EQ(header.partner().ridert, "");

    choose(1);  // 104 heels and picks 103
    ia.onScreen("tpos1", [](ui::Screen& s) {
        auto& p = dynamic_cast<entries::TeamPartner&>(s);
        EXPECT_EQ(p.windowTitle(), "Please Select the Other Team Member");
        // Entry 1001 is the one unpaired header, hence a single row. The last column checked shows
        // its position.
        ASSERT_EQ(p.list()->rowCount(), 1);
        EXPECT_EQ(p.list()->item(0, 0)->text(), "JONES, AMY");
        EXPECT_EQ(p.list()->item(0, 1)->text(), "TEAM ROPING");
        EXPECT_EQ(p.list()->item(0, 2)->text(), "1");
        // The double click both picks the partner and ends the dialog; no button is pressed after
        // it.
        doubleClickRow(p.list(), 0);
    });
    okOnFees();
    enter("BROWN", {"TEAM ROPING"});
    // The pick has to fill both entries, the new 1002 and the older 1001, so both are read again
    // after the save.
    ASSERT_TRUE(entry(1002));
    const entries::Entry heeler(*entry(1002)), paired(*entry(1001));
    EXPECT_EQ(heeler.teampos(), 2);
    const auto hp = heeler.partner();
    EXPECT_EQ(hp.ridnumt, 103);
    EXPECT_EQ(hp.ridert, "JONES, AMY");
    EXPECT_EQ(hp.ridetcity, "RIVERTON, WY");
    EXPECT_EQ(hp.cnumt, 5001);
    EXPECT_EQ(hp.bknumt, 21);
    EXPECT_EQ(hp.ridertid, "WY0456");
    EXPECT_FALSE(heeler.member());
    const auto pp = paired.partner();
    EXPECT_EQ(pp.ridnumt, 104);
    EXPECT_EQ(pp.ridert, "BROWN, TOM");
    EXPECT_EQ(pp.ridetcity, "LANDER, WY");
    EXPECT_EQ(pp.cnumt, 5002);
    EXPECT_EQ(pp.bknumt, 33);
    EXPECT_EQ(pp.ridertid, "WY0789");
    EXPECT_FALSE(paired.member());
    ASSERT_TRUE(stats("TEAM ROPING"));
    EXPECT_EQ(stats("TEAM ROPING")->integer(fields::rstats::rcount), 2);
    EXPECT_EQ(stats("TEAM ROPING")->fixed(fields::rstats::feeamt), money(9000));
    EXPECT_EQ(stats("TEAM ROPING")->fixed(fields::rstats::prizeamt), money(7200));

    // a later heeler is not offered the paired header
    choose(1);
    okOnFees();
    // Drops the record of the earlier run, in which "tpos1" did open; otherwise the check below
    // would still find it.
    ia.clearCalls();
    enter("WHITE", {"TEAM ROPING"});
    EXPECT_FALSE(ia.screensRun().contains("tpos1"));

    // the partner of a deleted entry is an orphan again
    ia.answerMessage(ui::Button::Yes, "Are you sure you want to DELETE this scores entry?");
    // The answer to the question is queued before "Delete" is pressed, since the question comes up
    // during the press.
    openEntry("D", 1001, [&](ScoresEntry& s) { press(s, "Delete"); });
    ASSERT_FALSE(entry(1001));
    const entries::Entry left(*entry(1002));
    EXPECT_FALSE(left.hasPartner());
    EXPECT_EQ(left.partner().ridert, "");
    EXPECT_EQ(left.partner().ridertid, "0");
    // Losing the partner does not change the position: the entry stays a heeler.
    EXPECT_EQ(left.teampos(), 2);
}

TEST_F(EntryDialogs, AClassChangeAtThePickDropsLinesOnlyInTheDraft)
{
    okOnFees();
    enter("SMITH", {"BAREBACK"});
    ASSERT_EQ(amounts(1001).size(), 4);
    openEntry("C", 1001, [&](ScoresEntry& s) {
        // The picked member's class has no charges, and the lines built for "HS" leave the draft.
        // Since "Cancel" follows, the four stored lines and the total of 6000 have to stay.
        pickMember(s, "WHITE");  // "JH"
        EXPECT_FALSE(s.draft().holdsLines());
        press(s, "Cancel");
    });
    EXPECT_EQ(amounts(1001).size(), 4);
    ASSERT_TRUE(entry(1001));
    EXPECT_EQ(entry(1001)->fixed(fields::scores::totdue), money(6000));
}

TEST_F(EntryDialogs, QuickAddStoresACompleteMemberAndRefusesBlankNames)
{
    ridclass("HS");
    ridclass("JH");
    // The test does not set the counter, so the new member's number is checked against this value.
    const qint64 before = counter("ridnum");
    // Part of the text is enough to match the message; the full wording is compared further down.
    ia.answerMessage(ui::Button::Ok, "A LAST NAME MUST BE ENTERED");
    openEntry("A", 0, [&](ScoresEntry& s) {
        // A member is picked first to show what the quick add leaves of the earlier pick.
        pickMember(s, "SMITH");
        ia.onScreen("qrider", [](ui::Screen& q) {
            EXPECT_EQ(q.windowTitle(), "Quick Add Screen");
            auto* classes = child<QComboBox>(q, "clss");
            // findText gives -1 for a text that is not in the box, which would leave no class
            // chosen.
            classes->setCurrentIndex(classes->findText("JH"));
            clickNamed(q, "member");
            typeAndLeave(child<QWidget>(q, "fname"), "bo");
            click(q.findChild<ui::OptionGroup*>("morf")->option(0));
            // The refused save keeps the dialog open with what was typed, so the handler goes on
            // and adds just the last name.
            clickNamed(q, "Save");  // no last name
            typeAndLeave(child<QWidget>(q, "lname"), "diaz");
            clickNamed(q, "Save");
        });
        press(s, "Quick Add");
        // The grid now stands on the new contestant, while the draft has taken over only part of
        // the new data.
        ASSERT_TRUE(s.memberGrid()->currentRecord());
        EXPECT_EQ(s.memberGrid()->currentRecord()->text(fields::rider::lname), "DIAZ");
        EXPECT_FALSE(s.button("NOTES!")->isVisible());
        // the copy's member number waits for a pick; class and mark are the quick add's
        EXPECT_EQ(s.draft().copy.ridnum(), 0);
        EXPECT_EQ(s.draft().copy.clss(), "JH");
        EXPECT_TRUE(s.draft().copy.member());
        // The name is still that of the earlier pick, next to the class of the new contestant.
        EXPECT_EQ(s.draft().copy.rider(), "SMITH, JOHN");
    });
    // The second save, now with a last name, raised no further message.
    ASSERT_EQ(ia.messageTexts().size(), 1);
    EXPECT_EQ(ia.messageTexts()[0], "A LAST NAME MUST BE ENTERED BEFORE SAVING THIS ENTRY...");
    EXPECT_EQ(ia.callsOf("message")[0].title, "error...");
    const auto m = data::Table(db, tbl::rider).first("lname='DIAZ'");
    ASSERT_TRUE(m);
    // Names typed in small letters are stored in capitals, and the first option of "morf" is
    // stored as "M".
    EXPECT_EQ(m->text(fields::rider::fname), "BO");
    EXPECT_EQ(m->text(fields::rider::morf), "M");
    EXPECT_EQ(m->text(fields::rider::fullname), "DIAZ, BO");
    EXPECT_EQ(m->text(fields::rider::clss), "JH");
    EXPECT_TRUE(m->logical(fields::rider::member));
    EXPECT_EQ(m->integer(fields::rider::ridnum), before + 1);
    EXPECT_EQ(counter("ridnum"), before + 1);
    EXPECT_TRUE(ia.timedTexts().contains("Contestant record added..."));
}

TEST_F(EntryDialogs, PerformancesAndNotesAreShownFromTheEntryScreen)
{
    // The notes are stored before the screen opens and belong to member 101 alone.
    ASSERT_TRUE(db.exec("UPDATE rider SET notes='Pays at the gate' WHERE ridnum=101"));
    openEntry("A", 0, [&](ScoresEntry& s) {
        // A member without notes is picked first, so the button is seen to follow the pick.
        pickMember(s, "BROWN");
        EXPECT_FALSE(s.button("NOTES!")->isVisible());
        pickMember(s, "SMITH");
        ASSERT_TRUE(s.button("NOTES!")->isVisible());
        ia.onScreen("rnotes", [](ui::Screen& n) {
            EXPECT_EQ(n.windowTitle(), "NOTES / COMMENTS");
            EXPECT_EQ(child<QTextEdit>(n, "notes")->toPlainText(), "Pays at the gate");
            clickNamed(n, "Return");
        });
        press(s, "NOTES!");
        // The rodeo is picked before "Perfs" is pressed, and the list then shows its four
        // performances.
        pickRodeo(s, "SPRING RODEO");
        ia.onScreen("rperfdisp", [](ui::Screen& p) {
            auto& d = dynamic_cast<entries::PerformanceDisplay&>(p);
            EXPECT_TRUE(d.closable());
            ASSERT_EQ(d.list()->rowCount(), 4);
            EXPECT_EQ(d.list()->item(0, 1)->text(), "SAT PERF");
            // Columns 3 and 4 show the limit of 20 and the current count, which is 0 because
            // nothing has been saved yet.
            EXPECT_EQ(d.list()->item(0, 3)->text(), "20");
            EXPECT_EQ(d.list()->item(0, 4)->text(), "0");
            clickNamed(d, "O.K.");
        });
        press(s, "Perfs");
    });
}
