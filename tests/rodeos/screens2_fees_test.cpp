/*
 * Opens the fees screen on a small stored rodeo, drives it through typed keys, clicks and scripted
 * answers, and checks both what it shows and what it leaves in the tables. Each test hands
 * openFees a handler that works the screen and normally ends with Exit; the checks on stored rows
 * come after openFees returns. The screen learns its rodeo from the shared state, so any change to
 * xrodnum or to the stored percentage has to be made before it is opened. Amounts are compared as
 * text while the screen is open and as fixed-point values once they are stored.
 */
#include <QLabel>

#include "data/appvars.h"
#include "data/names.h"
#include "data/view.h"
#include "rodeos/screens/feesscreen.h"
#include "screens_fixture.h"
#include "ui/listscreen.h"
#include "ui/maskededit.h"
#include "ui/picbuttons.h"

using namespace rodeotest;

namespace {

// The stored data is built so that a wrong filter, sort order or number shows up in a result.
// Tests change it freely, because the fixture is constructed anew for each one.
class FeesTest : public Screens {
protected:
    FeesTest()
    {
        // The events go in out of running order on purpose: sorted by porder they read BARRELS,
        // BAREBACK, GOAT TYING, which neither the insertion order nor the alphabet gives.
        add("events", {{"event", "BAREBACK"}, {"porder", 2}});
        add("events", {{"event", "BARRELS"}, {"porder", 1}});
        add("events", {{"event", "GOAT TYING"}, {"porder", 3}});
        add("rodeo", {{"rodnum", 7}, {"rname", "SPRING RODEO"}, {"assocfee", "10.0"}});
        add("rodeofee", {{"rodfee", 3}, {"rodnum", 7}, {"event", "BARRELS"}, {"fee", "20.00"}, {"payout", "20.00"}});
        // This row has a fee but no payout or percentage amount, so values that appear there later
        // must come from the screen's arithmetic.
        add("rodeofee", {{"rodfee", 4}, {"rodnum", 7}, {"event", "BAREBACK"}, {"fee", "30.00"}});
        // Rodeo 8 uses the same event name as a row of rodeo 7, so a list or a delete that went by
        // event alone would be caught.
        add("rodeofee", {{"rodfee", 9}, {"rodnum", 8}, {"event", "BARRELS"}, {"fee", "99.00"}});
        // The counter holds the last number used, well above the rows' own 3, 4 and 9; the next
        // fee saved must get 42.
        setCounter("rodfee", 41);
        state.set(vars::xrodnum, 7);
    }
    void openFees(std::function<void(rodeos::FeesScreen&)> h) { runAs<rodeos::FeesScreen>("fees", std::move(h)); }
    static QString shown(rodeos::FeesScreen& s, const char* field)
    {
        // A missing field gives a text no expectation matches, so the test fails on the comparison
        // instead of on a null pointer.
        QLineEdit* e = s.findChild<QLineEdit*>(QString::fromLatin1(field));
        return e ? e->text() : QStringLiteral("<none>");
    }
    static void selectEvent(rodeos::FeesScreen& s, const char* event)
    {
        ui::RecordGrid* g = s.feeList();
        // Looks the row up by its event, so tests don't depend on the order of the fee list. The
        // first match wins. Without a match the failure is recorded, but the test goes on with the
        // row that was current.
        for (int i = 0; i < g->source().size(); ++i)
            if (g->source().row(i).text(fields::rodeofee::event) == QLatin1String(event)) {
                g->goToRow(i);
                return;
            }
        ADD_FAILURE() << "no fee row " << event;
    }
    static QStringList visibleButtons(rodeos::FeesScreen& s)
    {
        // The names are tried in one fixed order, so the result can be compared as a whole list
        // whatever the layout of the buttons.
        QStringList l;
        for (const char* b : {"Add", "Edit", "Delete", "Exit", "Save", "Cancel"})
            if (s.button(QString::fromLatin1(b))->isVisible()) l << QString::fromLatin1(b);
        return l;
    }
    std::optional<data::Record> feeRow(qint64 rodnum, const char* event)
    {
        // Gives a row only when exactly one matches. No row and a duplicate both come back empty,
        // so a test that adds a second row for an event has to look it up by rodfee instead.
        const auto l = rows("rodeofee", "rodnum=? AND event=?", {rodnum, QString::fromLatin1(event)});
        if (l.size() != 1) return std::nullopt;
        return l.first();
    }
};

}  // namespace

TEST_F(FeesTest, OpensOnTheRodeosRowsAtRest)
{
    openFees([this](rodeos::FeesScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Entry Fees");
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(state.str(vars::xcid), "notfound");
        ASSERT_EQ(s.feeList()->source().size(), 2);  // rodeo 8's row is not shown
        QStringList headers;
        for (int c = 0; c < s.feeList()->recordModel()->columnCount(); ++c)
            headers << s.feeList()->recordModel()->caption(c);
        EXPECT_EQ(headers, (QStringList{"Event", "Fee", "Stock Charge", "Awards Fee", "Office Fee", "Assoc. Fee",
                                        "Payout", "Added Money"}));
        EXPECT_TRUE(s.feeList()->isVisible());
        EXPECT_FALSE(s.eventList()->isVisible());
        EXPECT_EQ(visibleButtons(s), (QStringList{"Add", "Edit", "Delete", "Exit"}));
        EXPECT_TRUE(s.feeList()->hasFocus());
        EXPECT_EQ(shown(s, "assocfee"), "10.0");
        // The entry fields follow the row the list stands on.
        selectEvent(s, "BARRELS");
        EXPECT_EQ(shown(s, "fee"), "20.00");
        selectEvent(s, "BAREBACK");
        EXPECT_EQ(shown(s, "fee"), "30.00");
        EXPECT_EQ(s.field("apcent")->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(s.field("payout")->focusPolicy(), Qt::NoFocus);
        press(s, "Exit");
        EXPECT_FALSE(s.isVisible());
    });
}

// The association's share is taken from what remains of the fee after the three deductions, and
// the payout is the rest. First case: 50.00 - 10.00 - 5.00 - 2.00 = 33.00, 10.0 percent of it is
// 3.30, and 29.70 remains. The second shows the rounding: 7.5 percent of 32.50 is 2.4375, stored
// as 2.44, which leaves 30.06.
TEST_F(FeesTest, TheArithmeticRunsWhenAnAmountIsLeftAndExitKeepsIt)
{
    struct Case {
        const char* assoc;
        const char* fee;
        const char* stcharge;
        const char* awards;
        const char* offfee;
        const char* apcent;
        const char* payout;
    } cases[] = {
        {"10.0", "50.00", "10.00", "5.00", "2.00", "3.30", "29.70"},
        {"7.5", "40.00", "7.50", "0.00", "0.00", "2.44", "30.06"},
        {"0.0", "25.00", "0.00", "0.00", "0.00", "0.00", "25.00"},
        {"10.0", "10.00", "15.00", "0.00", "0.00", "-0.50", "-4.50"},  // fee below its deductions
    };
    // The cases run one after another on the same stored row, so every amount is typed again in
    // each pass; otherwise a case would inherit deductions from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fee);
        // The percentage is stored as a count of tenths: "7.5" is parsed with one decimal and
        // bound as 75. It must be written before the screen opens.
        ASSERT_TRUE(
            db.exec("UPDATE rodeo SET assocfee=? WHERE rodnum=7", {qint64(data::Fixed::parse(c.assoc, 1).units())}));
        // Capturing the case by reference relies on the handler running before openFees returns;
        // the check of the stored row below relies on the same thing.
        openFees([&c](rodeos::FeesScreen& s) {
            selectEvent(s, "BARRELS");
            typeAndLeave(s.field("fee"), c.fee);
            typeAndLeave(s.field("stcharge"), c.stcharge);
            typeAndLeave(s.field("awards"), c.awards);
            typeAndLeave(s.field("offfee"), c.offfee);
            EXPECT_EQ(shown(s, "apcent"), c.apcent);
            EXPECT_EQ(shown(s, "payout"), c.payout);
            // Added money computes nothing.
            typeAndLeave(s.field("adddoll"), "500");
            EXPECT_EQ(shown(s, "payout"), c.payout);
            press(s, "Exit");
        });
        const auto r = feeRow(7, "BARRELS");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->fixed(fields::rodeofee::apcent).toString(), c.apcent);
        EXPECT_EQ(r->fixed(fields::rodeofee::payout).toString(), c.payout);
        // The 500 typed above, counted in cents. It went into the row without Save, since Exit
        // alone keeps changes made at rest.
        EXPECT_EQ(r->fixed(fields::rodeofee::adddoll), money(50000));
    }
}

TEST_F(FeesTest, LeavingAnUnchangedFeeRecomputesWithTheStoredPercentage)
{
    openFees([](rodeos::FeesScreen& s) {
        selectEvent(s, "BAREBACK");
        // Passes through the field without typing. BAREBACK has no stored payout, so 3.00 and
        // 27.00 (10.0 percent of 30.00, and the rest) can only come from leaving the field.
        s.field("fee")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s.field("fee"), Qt::Key_Tab);
        EXPECT_EQ(shown(s, "apcent"), "3.00");
        EXPECT_EQ(shown(s, "payout"), "27.00");
        press(s, "Exit");
    });
    ASSERT_TRUE(feeRow(7, "BAREBACK"));
    EXPECT_EQ(feeRow(7, "BAREBACK")->fixed(fields::rodeofee::payout), money(2700));
}

TEST_F(FeesTest, AddThenCancelLeavesNoRowAndTakesNoNumber)
{
    openFees([this](rodeos::FeesScreen& s) {
        press(s, "Add");
        EXPECT_EQ(state.str(vars::add_upd1), "A");
        EXPECT_FALSE(s.feeList()->isVisible());
        EXPECT_TRUE(s.eventList()->isVisible());
        EXPECT_TRUE(s.eventList()->hasFocus());
        EXPECT_EQ(visibleButtons(s), (QStringList{"Save", "Cancel"}));
        EXPECT_EQ(shown(s, "fee"), "0.00");
        // Typed so that Cancel has something to throw away: the new row must vanish with its
        // amount, and not just when it is empty.
        typeAndLeave(s.field("fee"), "45");
        press(s, "Cancel");
        EXPECT_EQ(state.str(vars::add_upd1), "");
        EXPECT_TRUE(s.feeList()->isVisible());
        EXPECT_EQ(visibleButtons(s), (QStringList{"Add", "Edit", "Delete", "Exit"}));
        EXPECT_EQ(s.feeList()->source().size(), 2);
        press(s, "Exit");
    });
    // A cancelled add must not use up a number, or the fee numbers would get gaps.
    EXPECT_EQ(counter("rodfee"), 41);
    EXPECT_EQ(count("rodeofee", "rodnum=7"), 2);
}

TEST_F(FeesTest, AddAndCancelKeepTheSizeAndTheButtonsPlaces)
{
    openFees([this](rodeos::FeesScreen& s) {
        const QSize size = s.size();
        // The button's corner is taken in the screen's own coordinates, so the comparison holds
        // even if the button sits in a nested container. settle() runs before each later
        // measurement to let the layout finish.
        const QPoint exitAt = s.button("Exit")->mapTo(&s, QPoint(0, 0));
        press(s, "Add");
        settle();
        EXPECT_EQ(s.size(), size);
        press(s, "Cancel");
        settle();
        EXPECT_EQ(s.size(), size);
        EXPECT_EQ(s.button("Exit")->mapTo(&s, QPoint(0, 0)), exitAt);
        press(s, "Exit");
    });
}

TEST_F(FeesTest, AnEmptyEventListSaysWhereEventsAreAdded)
{
    // The table has to be emptied before the screen opens, so that Add meets an event list with no
    // rows.
    ASSERT_TRUE(db.exec("DELETE FROM events"));
    openFees([this](rodeos::FeesScreen& s) {
        press(s, "Add");
        const QLabel* hint = s.eventList()->findChild<QLabel*>("emptyHint");
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->isVisible());
        EXPECT_EQ(hint->text(), "No events yet: add them under Utilities, Event Listing.");
        press(s, "Cancel");
        press(s, "Exit");
    });
}

TEST_F(FeesTest, AddAndSaveStoresTheNextFeeNumberAndTheEventLastMovedTo)
{
    openFees([this](rodeos::FeesScreen& s) {
        press(s, "Add");
        // The event list in running order; the row takes the event it stands on, then each one moved to.
        ui::RecordGrid* events = s.eventList();
        ASSERT_EQ(events->source().size(), 3);
        EXPECT_EQ(events->source().row(0).text(fields::events::event), "BARRELS");
        EXPECT_EQ(events->source().row(1).text(fields::events::event), "BAREBACK");
        // The row being added is followed by its index in the view, because the fee list is hidden
        // during an add.
        const int added = s.boundRow();
        ASSERT_GE(added, 0);
        EXPECT_EQ(s.view().row(added).text(fields::rodeofee::event), "BARRELS");
        // Two steps down and one up end on the second event. Stopping in the middle shows that the
        // last event moved to is kept, not the first, the furthest or the lowest in the list.
        QTest::keyClick(events, Qt::Key_Down);
        QTest::keyClick(events, Qt::Key_Down);
        EXPECT_EQ(s.view().row(added).text(fields::rodeofee::event), "GOAT TYING");
        QTest::keyClick(events, Qt::Key_Up);
        EXPECT_EQ(s.view().row(added).text(fields::rodeofee::event), "BAREBACK");
        // 40.00 less 10.00 leaves 30.00; the stored 10.0 percent gives 3.00 and a payout of 27.00,
        // checked in the table below.
        typeAndLeave(s.field("fee"), "40");
        typeAndLeave(s.field("stcharge"), "10");
        press(s, "Save");
        EXPECT_EQ(state.str(vars::add_upd1), "");
        EXPECT_TRUE(s.feeList()->isVisible());
        ASSERT_TRUE(s.feeList()->currentRecord());
        EXPECT_EQ(s.feeList()->currentRecord()->integer(fields::rodeofee::rodfee), 42);
        press(s, "Exit");
    });
    EXPECT_EQ(counter("rodfee"), 42);
    const auto l = rows("rodeofee", "rodnum=7 AND rodfee=42");
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].text(fields::rodeofee::event), "BAREBACK");  // a second row for the event, stored without a test
    EXPECT_EQ(l[0].fixed(fields::rodeofee::fee), money(4000));
    EXPECT_EQ(l[0].fixed(fields::rodeofee::apcent), money(300));
    EXPECT_EQ(l[0].fixed(fields::rodeofee::payout), money(2700));
    EXPECT_EQ(count("rodeofee", "rodnum=7"), 3);
}

TEST_F(FeesTest, EditThenCancelDropsTheRowsChangesAndEditThenSaveStoresThem)
{
    openFees([this](rodeos::FeesScreen& s) {
        selectEvent(s, "BARRELS");
        press(s, "Edit");
        EXPECT_EQ(state.str(vars::add_upd1), "C");
        EXPECT_TRUE(s.field("fee")->hasFocus());
        ASSERT_TRUE(s.eventList()->currentRecord());
        EXPECT_EQ(s.eventList()->currentRecord()->text(fields::events::event), "BARRELS");
        typeAndLeave(s.field("fee"), "99");
        press(s, "Cancel");
        EXPECT_EQ(shown(s, "fee"), "20.00");

        // The second edit starts from the restored row, so the 99 dropped by Cancel can't reach
        // the stored result.
        selectEvent(s, "BARRELS");
        press(s, "Edit");
        // A click on an event writes it and goes on to "Event Fee:".
        const QRect goat = s.eventList()->visualRect(s.eventList()->model()->index(2, 0));
        QTest::mouseClick(s.eventList()->viewport(), Qt::LeftButton, {}, goat.center());
        EXPECT_TRUE(s.field("fee")->hasFocus());
        typeAndLeave(s.field("fee"), "35");
        press(s, "Save");
        press(s, "Exit");
    });
    // Found by its number, since the edit changed the event. An edit keeps rodfee 3 and leaves the
    // counter at 41.
    const auto l = rows("rodeofee", "rodnum=7 AND rodfee=3");
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].text(fields::rodeofee::event), "GOAT TYING");
    EXPECT_EQ(l[0].fixed(fields::rodeofee::fee), money(3500));
    EXPECT_EQ(counter("rodfee"), 41);
}

TEST_F(FeesTest, DeleteAsksWithNoAsTheDefault)
{
    openFees([this](rodeos::FeesScreen& s) {
        selectEvent(s, "BARRELS");
        // Each answer is scripted before the press that raises the question. The first run refuses
        // and must leave both rows; the second accepts and must remove just the selected one.
        ia.answerMessage(ui::Button::No, "DELETE this Entry Fee");
        press(s, "Delete");
        EXPECT_EQ(s.feeList()->source().size(), 2);
        ia.answerMessage(ui::Button::Yes, "DELETE this Entry Fee");
        press(s, "Delete");
        EXPECT_EQ(s.feeList()->source().size(), 1);
        // Deleted at once, before Exit.
        EXPECT_FALSE(feeRow(7, "BARRELS"));
        press(s, "Exit");
    });
    const auto asked = ia.callsOf("message");
    ASSERT_EQ(asked.size(), 2);
    for (const auto& m : asked) {
        EXPECT_EQ(m.title, "Warning....");
        EXPECT_EQ(m.text, "Are you sure you want to DELETE this Entry Fee?");
        EXPECT_EQ(m.icon, ui::Icon::Stop);
        EXPECT_EQ(m.buttons, ui::Button::Yes | ui::Button::No);
        EXPECT_EQ(m.defaultButton, ui::Button::No);
    }
    EXPECT_TRUE(feeRow(7, "BAREBACK"));
    EXPECT_TRUE(feeRow(8, "BARRELS"));
}

TEST_F(FeesTest, ARodeoBeingAddedUsesTheEditorsUnsavedPercentage)
{
    // Without a stored rodeo there is no percentage to read from the table, so the screen has to
    // fall back on the value in the state. Fixed(75, 1) is 7.5, and the amounts below repeat the
    // rounding case: 2.44 and 30.06 from 40.00 less 7.50.
    state.set(vars::xrodnum, 12);  // no stored rodeo 12 yet
    state.set(vars::xassocfee, QVariant::fromValue(data::Fixed(75, 1)));
    openFees([](rodeos::FeesScreen& s) {
        EXPECT_EQ(shown(s, "assocfee"), "7.5");
        EXPECT_EQ(s.feeList()->source().size(), 0);
        press(s, "Add");
        typeAndLeave(s.field("fee"), "40");
        typeAndLeave(s.field("stcharge"), "7.50");
        EXPECT_EQ(shown(s, "apcent"), "2.44");
        EXPECT_EQ(shown(s, "payout"), "30.06");
        press(s, "Save");
        press(s, "Exit");
    });
    const auto l = rows("rodeofee", "rodnum=12");
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].fixed(fields::rodeofee::apcent), money(244));
    EXPECT_EQ(l[0].integer(fields::rodeofee::rodfee), 42);
}
