/*
 * Drives the events list through its real widgets and checks both what it shows and what reaches
 * the events table. A test fills the table with add, then run opens evnt1 and hands the screen to
 * a lambda; once run returns, the stored rows are read back through row and rows. Answers to
 * message boxes are queued on ia before the press that raises them. The last two tests also start
 * a worker process that changes the same data folder while the screen is open, as another station
 * would.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "app/screens/helpregister.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "settings/screens/eventsscreen.h"
#include "support/screenfixture.h"
#include "ui/hotkeys.h"
#include "ui/optiongroup.h"
#include "ui/spinners.h"

using settings::EventsScreen;
using ui::GridEditor;
using namespace testsupport;

namespace {

// Filled by position, so the field order matters: the last three are all bool, and swapping them
// would still compile while changing what the tests store. The defaults let a test about order
// give just a name and a number.
struct Ev {
    const char* name;
    int order;
    const char* ts = "T";
    const char* etype = "S";
    int lev = 1;
    bool stock = false;
    bool team = false;
    bool aa = false;
};

class EventsList : public ::testing::Test, public ScreenDesk {
protected:
    EventsList()
    {
        settings::registerEventsScreen(registry);
        app::registerHelpScreens(registry);
    }

    // Writes straight to the table, past the screen, which lets a test store codes the screen's
    // own choices don't offer, such as etype "X". It uses EXPECT because a gtest ASSERT can't be
    // used in a function that returns a value.
    qint64 add(const Ev& e)
    {
        data::Table t(db, tbl::events);
        data::Record r = t.blank();
        r.setText(fields::events::event, e.name);
        r.setInteger(fields::events::porder, e.order);
        r.setText(fields::events::t_or_s, e.ts);
        r.setText(fields::events::etype, e.etype);
        r.setInteger(fields::events::lev, e.lev);
        r.setLogical(fields::events::roughstock, e.stock);
        r.setLogical(fields::events::tevent, e.team);
        r.setLogical(fields::events::countaa, e.aa);
        EXPECT_TRUE(t.insert(r));
        return r.id();
    }
    // These come in id order, not in running order as the screen first lists them.
    QList<data::Record> rows() { return data::Table(db, tbl::events).select({}, {}, "id"); }
    // Queries the table on each call, so it shows what is stored at that moment, even while the
    // screen holds an unsaved edit. No match gives an empty optional, which is why callers assert
    // it before reading several fields.
    std::optional<data::Record> row(const QString& name)
    {
        return data::Table(db, tbl::events).first("event=?", {name});
    }

    // Opens evnt1 and runs `drive` on it while it is in front.
    void run(std::function<void(EventsScreen&)> drive) { runAs<EventsScreen>("evnt1", std::move(drive)); }

    static QStringList names(EventsScreen& s)
    {
        QStringList l;
        for (int i = 0; i < s.source().size(); ++i) l << s.source().row(i).text(fields::events::event);
        return l;
    }
    // With no current record this gives a text that no event has, so a comparison fails readably
    // instead of following a null pointer.
    static QString currentName(EventsScreen& s)
    {
        const data::Record* r = s.currentRecord();
        return r ? r->text(fields::events::event) : QStringLiteral("<none>");
    }
};

}  // namespace

TEST_F(EventsList, ShowsSevenColumnsInRunningOrder)
{
    add({"BULL RIDING", 3, "S", "S", 2, true, false, true});
    add({"Barrels", 1, "T", "W", 1});
    add({"TEAM ROPING", 2, "T", "S", 1, false, true, true});
    run([this](EventsScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Events");
        EXPECT_FALSE(s.windowLook().closeButton || s.windowLook().minimiseButton || s.windowLook().maximiseButton);
        EXPECT_EQ(state.str(vars::xcid), "eentry");
        EXPECT_TRUE(s.grid()->hasFocus());
        EXPECT_TRUE(tables.holdsShared(tbl::events));

        auto* m = s.grid()->recordModel();
        QStringList headers;
        for (int c = 0; c < m->columnCount(); ++c) headers << m->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(headers, QStringList({"*Event", "*Order", "Stock?", "Time -or- Score", "Team Event?", "Payout Level",
                                        "Calc AA?"}));
        EXPECT_EQ(names(s), QStringList({"Barrels", "TEAM ROPING", "BULL RIDING"}));
        // The rows were added with orders 3, 1, 2 but are listed as 1, 2, 3, so row 2 is BULL
        // RIDING, row 1 TEAM ROPING and row 0 Barrels. Each of the cells below is checked on the
        // row whose value shows that column at work.
        EXPECT_EQ(m->data(m->index(2, 1)).toString(), "3");
        EXPECT_EQ(m->data(m->index(2, 2), Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_EQ(m->data(m->index(2, 3)).toString(), "S");
        EXPECT_EQ(m->data(m->index(1, 4), Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_EQ(m->data(m->index(2, 5)).toString(), "2");
        EXPECT_EQ(m->data(m->index(0, 6), Qt::CheckStateRole).toInt(), Qt::Unchecked);
        // Only the order is typed into the list.
        for (int c = 0; c < m->columnCount(); ++c)
            EXPECT_EQ(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), c == 1) << c;
    });
}

TEST_F(EventsList, StarHeadersSortAndColour)
{
    add({"GOAT TYING", 2});
    add({"BARRELS", 3});
    add({"CALF ROPING", 1});
    run([](EventsScreen& s) {
        // Row 2 is BARRELS at this point, with order 3. Starting away from the top means the check
        // for row 0 after the sort can't pass merely because the cursor never moved.
        s.grid()->goToRow(2);
        clickHeader(s.grid(), 0);
        EXPECT_EQ(names(s), QStringList({"BARRELS", "CALF ROPING", "GOAT TYING"}));
        EXPECT_EQ(s.grid()->currentIndex().row(), 0);
        EXPECT_EQ(s.grid()->currentIndex().column(), 0);
        EXPECT_TRUE(s.grid()->hasFocus());
        auto* m = s.grid()->recordModel();
        auto bg = [m](int c) { return m->headerData(c, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(); };
        auto fg = [m](int c) { return m->headerData(c, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(); };
        EXPECT_EQ(bg(0), QColor(0, 0, 160));
        for (int c = 1; c < 7; ++c) EXPECT_EQ(bg(c), QColor(182, 10, 35)) << c;
        EXPECT_EQ(fg(0), QColor(Qt::white));
        EXPECT_EQ(fg(3), QColor(Qt::white));

        clickHeader(s.grid(), 1);
        EXPECT_EQ(names(s), QStringList({"CALF ROPING", "GOAT TYING", "BARRELS"}));
        EXPECT_EQ(s.grid()->currentIndex().column(), 1);
        EXPECT_EQ(bg(1), QColor(0, 0, 160));
        EXPECT_EQ(bg(0), QColor(182, 10, 35));

        // Other headers do not sort.
        s.grid()->goToRow(2);
        // Clicked with the cursor on the last row, so that a sort or a jump to the top would both
        // show. The blue stays on the order column, the one still sorted by.
        clickHeader(s.grid(), 3);
        EXPECT_EQ(names(s), QStringList({"CALF ROPING", "GOAT TYING", "BARRELS"}));
        EXPECT_EQ(s.grid()->currentIndex().row(), 2);
        EXPECT_EQ(bg(1), QColor(0, 0, 160));
    });
}

TEST_F(EventsList, OrderTypedInTheListIsWrittenWhenTheCellIsLeft)
{
    add({"BARRELS", 1});
    add({"POLES", 2});
    add({"GOATS", 3});
    run([this](EventsScreen& s) {
        struct Case {
            int row;
            const char* typed;
            const char* event;
            int stored;
            QStringList after;
        } cases[] = {
            {2, "0", "GOATS", 0, {"GOATS", "BARRELS", "POLES"}},        // out of programs, first in order
            {1, "250", "BARRELS", 250, {"GOATS", "POLES", "BARRELS"}},  // no range check
        };
        // The second case starts from the list the first one leaves. GOATS goes from 3 to 0 and
        // moves to the top, giving GOATS, BARRELS, POLES; only then is row 1 BARRELS, whose 250
        // sends it to the end. Reordering the cases would make the row numbers point at other
        // events.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            const QModelIndex idx = s.grid()->model()->index(c.row, 1);
            s.grid()->setCurrentIndex(idx);
            s.grid()->edit(idx);
            auto* editor = s.grid()->viewport()->findChild<QSpinBox*>();
            // An ASSERT that fails inside the lambda leaves only the lambda, not the whole test:
            // the checks placed after run would still be carried out.
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, c.typed);
            // Nothing is written while the cell is being typed into.
            ASSERT_TRUE(row(c.event));
            // This works only because each case types a number unlike the stored one: 0 against 3,
            // then 250 against 1.
            EXPECT_NE(row(c.event)->integer(fields::events::porder), c.stored);
            QTest::keyClick(editor, Qt::Key_Tab);
            // Lets the event loop finish what leaving the cell set off. Qt's item views also
            // dispose of a closed editor through the event loop, so without the wait the next
            // findChild could return the old spin box.
            QTest::qWait(20);
            EXPECT_EQ(row(c.event)->integer(fields::events::porder), c.stored);
            EXPECT_EQ(names(s), c.after);
            EXPECT_EQ(currentName(s), c.event);  // the row moved and stays current
        }
    });
}

TEST_F(EventsList, ArrowKeysLeaveAnOrderCellWithTheNumberAsTyped)
{
    add({"BARRELS", 1});
    add({"POLES", 2});
    add({"GOATS", 3});
    add({"RIBBON", 4});
    run([this](EventsScreen& s) {
        // Typed straight into the cell; the arrows move to the next row and the
        // wheel does nothing: neither steps the number typed.
        struct Case {
            int row;
            const char* typed;
            Qt::Key leave;
            const char* event;
            int stored;
            QStringList after;
            const char* landed;
        } cases[] = {
            {1, "7", Qt::Key_Down, "POLES", 7, {"BARRELS", "GOATS", "RIBBON", "POLES"}, "GOATS"},
            {2, "0", Qt::Key_Up, "RIBBON", 0, {"RIBBON", "BARRELS", "GOATS", "POLES"}, "GOATS"},
        };
        // The landing row follows from the order before the save. Down from POLES at row 1 goes to
        // GOATS at row 2, and the new order 7 then sends POLES to the end. The second case builds
        // on that list: Up from RIBBON at row 2 goes to GOATS at row 1, and order 0 then lifts
        // RIBBON to the top.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            s.grid()->goToCell(c.row, 1);
            s.grid()->setFocus();
            QTest::keyClicks(s.grid(), c.typed);  // typing opens the cell
            auto* editor = s.grid()->viewport()->findChild<QSpinBox*>();
            ASSERT_NE(editor, nullptr);
            // One notch upwards, which would step an ordinary spin box by one. It is sent to the
            // editor directly while the cell is open, before the arrow key closes it.
            QWheelEvent wheel(QPointF(5, 5), editor->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(editor, &wheel);
            QTest::keyClick(editor, c.leave);
            QTest::qWait(20);
            ASSERT_TRUE(row(c.event));
            EXPECT_EQ(row(c.event)->integer(fields::events::porder), c.stored);
            EXPECT_EQ(names(s), c.after);
            EXPECT_EQ(currentName(s), c.landed);  // the row the arrow went to
            EXPECT_TRUE(s.grid()->hasFocus());    // the cell closed
        }
    });
}

// Zero is below what the spinners' arrows reach, yet a field that is never touched is saved with
// it. The new event therefore goes in front of BARRELS, whose order is 5.
TEST_F(EventsList, NewEventWithoutSpinnersStoresZeroesAndTheGroupsAtOpen)
{
    add({"BARRELS", 5});
    run([this](EventsScreen& s) {
        auto* ts = child<ui::OptionGroup>(s, "t_or_s");
        auto* et = child<ui::OptionGroup>(s, "etype");
        press(s, "Add");
        EXPECT_EQ(s.state(), GridEditor::State::Entry);
        EXPECT_EQ(state.str(vars::add_upd), "A");
        EXPECT_FALSE(s.grid()->isVisible());
        EXPECT_FALSE(s.button("Add")->isVisible());
        EXPECT_TRUE(s.button("Save")->isVisible());
        EXPECT_EQ(ts->choice(), 0);
        EXPECT_EQ(et->choice(), 0);
        EXPECT_EQ(child<QSpinBox>(s, "porder")->value(), 0);
        EXPECT_EQ(child<QSpinBox>(s, "lev")->value(), 0);

        auto* name = child<QLineEdit>(s, "event");
        EXPECT_TRUE(name->hasFocus());
        QTest::keyClicks(name, "Breakaway roping plus");  // 21 characters: the field holds 20
        click(child<QCheckBox>(s, "countaa"));
        press(s, "Save");
        EXPECT_EQ(s.state(), GridEditor::State::List);
        EXPECT_EQ(currentName(s), "Breakaway roping plu");
        EXPECT_EQ(names(s).first(), "Breakaway roping plu");  // order 0 runs first
        EXPECT_EQ(state.str(vars::add_upd), "A");             // kept after Save
    });
    const auto r = row("Breakaway roping plu");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->integer(fields::events::porder), 0);
    EXPECT_EQ(r->integer(fields::events::lev), 0);
    // Choice 0 of the two groups is stored as "T" and "S". The edit test below shows the other
    // side, where choice 1 stands for "S" and "W", so the letter "S" means different things in the
    // two fields.
    EXPECT_EQ(r->text(fields::events::t_or_s), "T");
    EXPECT_EQ(r->text(fields::events::etype), "S");
    EXPECT_TRUE(r->logical(fields::events::countaa));
    EXPECT_FALSE(r->logical(fields::events::roughstock) || r->logical(fields::events::tevent));
}

// The steps share one open screen because the group choices carry over from one press to the next.
// Cancelling RIBBON ROPING leaves 1 and 1, so POLE BENDING is stored as "S" and "W"; picking
// option 0 during the next add stores BARRELS as "T" and "W", and the add after that opens with 0
// and 1. Leaving out a step changes what the later ones find.
TEST_F(EventsList, EditShowsTheCodingAndTheGroupsKeepItForTheNextAdd)
{
    add({"ODD ONE", 1, "S", "X", 2, true});
    add({"RIBBON ROPING", 2, "S", "W", 1, false, true});
    run([this](EventsScreen& s) {
        auto* ts = child<ui::OptionGroup>(s, "t_or_s");
        auto* et = child<ui::OptionGroup>(s, "etype");

        // An etype that is neither "S" nor "W": no category, saved as "W".
        s.grid()->goToRow(0);
        press(s, "Edit");
        EXPECT_EQ(state.str(vars::add_upd), "C");
        EXPECT_EQ(child<QLineEdit>(s, "event")->text(), "ODD ONE");
        EXPECT_EQ(child<QSpinBox>(s, "lev")->value(), 2);
        EXPECT_TRUE(child<QCheckBox>(s, "roughstock")->isChecked());
        EXPECT_EQ(ts->choice(), 1);
        // With -1 no button of the group is chosen, and the save below turns that into "W" even
        // though the user picked nothing.
        EXPECT_EQ(et->choice(), -1);
        press(s, "Save");
        EXPECT_EQ(currentName(s), "ODD ONE");

        // A scored wrangler event edited and cancelled leaves its choices for Add.
        s.grid()->goToRow(1);
        press(s, "Edit");
        EXPECT_EQ(ts->choice(), 1);
        EXPECT_EQ(et->choice(), 1);
        press(s, "Cancel");
        EXPECT_EQ(s.state(), GridEditor::State::List);
        press(s, "Add");
        EXPECT_EQ(ts->choice(), 1);
        EXPECT_EQ(et->choice(), 1);
        EXPECT_FALSE(child<QCheckBox>(s, "tevent")->isChecked());  // the copy itself is blank
        QTest::keyClicks(child<QLineEdit>(s, "event"), "POLE BENDING");
        press(s, "Save");
        // And a choice made during an add stays for the add after it.
        press(s, "Add");
        click(ts->option(0));
        QTest::keyClicks(child<QLineEdit>(s, "event"), "BARRELS");
        press(s, "Save");
        press(s, "Add");
        EXPECT_EQ(ts->choice(), 0);
        EXPECT_EQ(et->choice(), 1);
        press(s, "Cancel");
    });
    ASSERT_TRUE(row("ODD ONE"));
    EXPECT_EQ(row("ODD ONE")->text(fields::events::etype), "W");
    EXPECT_EQ(row("ODD ONE")->text(fields::events::t_or_s), "S");
    EXPECT_EQ(row("ODD ONE")->integer(fields::events::lev), 2);
    ASSERT_TRUE(row("RIBBON ROPING"));
    EXPECT_EQ(row("RIBBON ROPING")->text(fields::events::etype), "W");  // Cancel wrote nothing
    EXPECT_TRUE(row("RIBBON ROPING")->logical(fields::events::tevent));
    ASSERT_TRUE(row("POLE BENDING"));
    EXPECT_EQ(row("POLE BENDING")->text(fields::events::t_or_s), "S");
    EXPECT_EQ(row("POLE BENDING")->text(fields::events::etype), "W");
    ASSERT_TRUE(row("BARRELS"));
    EXPECT_EQ(row("BARRELS")->text(fields::events::t_or_s), "T");
    EXPECT_EQ(row("BARRELS")->text(fields::events::etype), "W");
    // Two events added at the start and two saved through Add; the cancelled add left no row
    // behind.
    EXPECT_EQ(rows().size(), 4);
}

TEST_F(EventsList, SpinnersArrowInTheirRangeAndTypedValues)
{
    run([this](EventsScreen& s) {
        press(s, "Add");
        auto* order = child<ui::RangeSpinner>(s, "porder");
        auto* lev = child<ui::RangeSpinner>(s, "lev");
        // A new event starts at 0, so one step up gives 1. A step down then stays at 1, the lowest
        // the arrows go, and 150 steps up stop at 100. The limits bind the arrows only: 250 typed
        // below is kept.
        order->stepBy(1);
        EXPECT_EQ(order->value(), 1);
        order->stepBy(-1);
        EXPECT_EQ(order->value(), 1);
        order->stepBy(150);
        EXPECT_EQ(order->value(), 100);

        // Typed: taken as typed when the field is left.
        order->setFocus();
        order->selectAll();
        QTest::keyClicks(order, "250");
        // Moving the focus away is what makes the typed 250 count, and it also puts the cursor in
        // the level field for the next part.
        lev->setFocus();
        EXPECT_EQ(order->value(), 250);

        lev->stepBy(1);
        lev->stepBy(1);
        EXPECT_EQ(lev->value(), 2);
        lev->selectAll();
        QTest::keyClicks(lev, "5");
        // Unlike the order, a level out of range is refused on leaving: the 5 falls back to the
        // earlier 2, a timed message appears and the focus returns to the field.
        child<QLineEdit>(s, "event")->setFocus();
        EXPECT_EQ(lev->value(), 2);
        EXPECT_EQ(ia.timedTexts(), QStringList({"Payout Level must be 1 or 2"}));
        EXPECT_TRUE(lev->hasFocus());

        // QTest sends the keys to the named widget itself, so the name is filled in although the
        // level field has the focus.
        QTest::keyClicks(child<QLineEdit>(s, "event"), "SADDLE BRONC");
        press(s, "Save");
    });
    ASSERT_TRUE(row("SADDLE BRONC"));
    EXPECT_EQ(row("SADDLE BRONC")->integer(fields::events::porder), 250);
    EXPECT_EQ(row("SADDLE BRONC")->integer(fields::events::lev), 2);
}

TEST_F(EventsList, DeleteAsksAndOnlyYesDeletes)
{
    add({"BARRELS", 1});
    add({"POLES", 2});
    add({"GOATS", 3});
    run([this](EventsScreen& s) {
        s.grid()->goToRow(1);
        // The same row is tried twice. Refusing must leave both the list and the current row as
        // they were, or the Yes that follows would hit another event.
        ia.answerMessage(ui::Button::No, EventsScreen::deleteText());
        press(s, "Delete");
        EXPECT_EQ(names(s).size(), 3);
        EXPECT_EQ(currentName(s), "POLES");
        ia.answerMessage(ui::Button::Yes, EventsScreen::deleteText());
        press(s, "Delete");
        EXPECT_EQ(names(s), QStringList({"BARRELS", "GOATS"}));
    });
    const auto asked = ia.callsOf("message");
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].title, "Warning....");
    EXPECT_EQ(asked[0].icon, ui::Icon::Stop);
    EXPECT_EQ(asked[0].buttons, ui::Button::Yes | ui::Button::No);
    EXPECT_EQ(asked[0].defaultButton, ui::Button::No);
    EXPECT_FALSE(row("POLES"));
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(EventsList, OnAnEmptyListEditOpensNothingAndDeleteOnlyAsks)
{
    run([this](EventsScreen& s) {
        press(s, "Edit");
        // With no current record the screen has to stay in its list state, since there is nothing
        // for the entry fields to show.
        EXPECT_EQ(s.state(), GridEditor::State::List);
        EXPECT_TRUE(s.button("Edit")->isVisible());
        ia.answerMessage(ui::Button::Yes, EventsScreen::deleteText());
        press(s, "Delete");
    });
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(EventsList, ExitClosesEveryTable)
{
    ASSERT_TRUE(tables.useShared(tbl::rodeo));  // held by the screens beneath
    run([this](EventsScreen& s) {
        EXPECT_TRUE(tables.holdsShared(tbl::events));
        press(s, "Exit");
        EXPECT_FALSE(s.isVisible());
    });
    // Nothing in this test lets go of the rodeo table taken above, so an empty list shows that
    // Exit releases tables opened before this screen as well as its own.
    EXPECT_TRUE(tables.held().isEmpty());
}

TEST_F(EventsList, F1KeepsTheListsRowAndTablesAndTheAddedText)
{
    add({"BARRELS", 1});
    add({"POLES", 2});
    add({"GOATS", 3});
    ui::HotKeys hotkeys(ctx);
    hotkeys.install();
    QString caption;
    bool eventsHeldDuringHelp = false;
    // Two handlers are given for the same screen, one for each F1 press below. The first adds the
    // note and leaves by the exit button; the second must find the note there, so their order
    // matters.
    ia.onScreen("hlpform", [&](ui::Screen& h) {
        caption = h.windowTitle();
        eventsHeldDuringHelp = tables.holdsShared(tbl::events);
        auto* text = h.findChild<QPlainTextEdit*>("details");
        click(h.findChild<QWidget*>("addHelpText"));
        QTest::keyClicks(text, " Our note.");
        click(h.findChild<QWidget*>("exitHelp"));
    });
    ia.onScreen("hlpform", [&](ui::Screen& h) {
        EXPECT_TRUE(h.findChild<QPlainTextEdit*>("details")->toPlainText().contains(" Our note."));
        h.closeScreen();
    });
    run([&](EventsScreen& s) {
        s.grid()->goToCell(1, 1);
        QTest::keyClick(s.grid(), Qt::Key_F1);
        EXPECT_EQ(currentName(s), "POLES");
        EXPECT_EQ(s.grid()->currentIndex().column(), 1);
        EXPECT_TRUE(tables.holdsShared(tbl::events));
        EXPECT_FALSE(tables.holdsShared(tbl::volqhelp));
        // The added note is found below under this same value as its topic. If help left another
        // value behind, the second F1 would not come back to the same text.
        EXPECT_EQ(state.str(vars::xcid), "eentry");
        QTest::keyClick(s.grid(), Qt::Key_F1);
        press(s, "Exit");
    });
    EXPECT_EQ(caption, "Context Senitive HELP for:          **Events**");
    EXPECT_TRUE(eventsHeldDuringHelp);

    // Another station sees the text.
    data::Database other;
    // A separate connection reads what has actually been stored, so text held only by the help
    // screen or by the first connection's open transaction would not be found. The trim lets a
    // topic padded with blanks match.
    ASSERT_TRUE(other.open(path()));
    const auto help = data::Table(other, tbl::volqhelp).first("trim(topic)=?", {"eentry"});
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->text(fields::volqhelp::details).contains(" Our note."));
}

TEST_F(EventsList, DeleteOfARowAnotherStationDeletedDeletesNothingAndSaysSo)
{
    add({"BAREBACK", 1});
    add({"GOAT TYING", 2});
    run([this](EventsScreen& s) {
        s.grid()->goToRow(1);
        ASSERT_EQ(currentName(s), "GOAT TYING");
        // Another station deletes that last event and adds one, which would once have taken its id.
        QProcess b;
        b.start(RD_WORKER, {"replace-last", path(), "events", "event", "TEAM ROPING"});
        // The change has to be finished before Delete is pressed, while the screen still has GOAT
        // TYING as its current record. The exit code is asserted because a worker that failed
        // would leave the row in place and turn this into an ordinary delete.
        ASSERT_TRUE(b.waitForFinished(30000));
        ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

        // Two answers are needed, in this order: Yes to the question, then Ok to the notice that
        // the row is already gone.
        ia.answerMessage(ui::Button::Yes, EventsScreen::deleteText());
        ia.answerMessage(ui::Button::Ok, "deleted at another station");
        press(s, "Delete");
        EXPECT_EQ(names(s), QStringList({"BAREBACK", "TEAM ROPING"}));
    });
    // Had the delete hit whatever row was now last, this event would be missing.
    EXPECT_TRUE(row("TEAM ROPING"));
    EXPECT_EQ(rows().size(), 2);
    const auto told = ia.callsOf("message");
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[1].text, data::deletedElsewhereMessage());
}

TEST_F(EventsList, SaveOfARowAnotherStationChangedWritesNothingAndSaysSo)
{
    add({"BAREBACK", 1});
    add({"GOAT TYING", 2});
    run([this](EventsScreen& s) {
        s.grid()->goToRow(1);
        press(s, "Edit");
        ASSERT_EQ(child<QLineEdit>(s, "event")->text(), "GOAT TYING");
        // Three different numbers tell the outcomes apart: 2 was there when the edit began, 7 is
        // the unsaved change and 5 is the other station's. Finding 5 at the end shows that the
        // worker's write went in and that Save did not write over it.
        child<QSpinBox>(s, "porder")->setValue(7);
        // Another station gives that event another running order meanwhile.
        QProcess b;
        b.start(RD_WORKER, {"set-field", path(), "events", "event", "GOAT TYING", "porder", "5"});
        ASSERT_TRUE(b.waitForFinished(30000));
        ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

        ia.answerMessage(ui::Button::Ok, "changed at another station");
        press(s, "Save");
        // The refused save still ends the edit, so the 7 is given up rather than kept in the entry
        // fields for another try.
        EXPECT_EQ(s.state(), GridEditor::State::List);
    });
    EXPECT_EQ(row("GOAT TYING")->integer(fields::events::porder), 5);
    EXPECT_EQ(row("BAREBACK")->integer(fields::events::porder), 1);
    const auto told = ia.callsOf("message");
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text, data::changedElsewhereMessage());
}
