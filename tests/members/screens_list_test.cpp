// The member list rider1 with the membership entry screen over it.
#include <QHeaderView>
#include <QProcess>
#include <QRadioButton>

#include "data/appvars.h"
#include "data/database.h"
#include "data/names.h"
#include "members/screens/memberlistscreen.h"
#include "screens_fixture.h"
#include "ui/dateedit.h"
#include "ui/listscreen.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/spinners.h"

using namespace memberscreens;

namespace {

// The cast is to a reference, so a screen of another type throws std::bad_cast here instead of
// giving a null pointer to the checks.
members::MemberListScreen& list(ui::Screen& s)
{
    return dynamic_cast<members::MemberListScreen&>(s);
}

// Gives -1 when no row is current. No member here has that number, so a lost position shows as a
// failed comparison and not as a null pointer.
qint64 currentRidnum(ui::Screen& s)
{
    const data::Record* r = list(s).currentRecord();
    return r ? r->integer(fields::rider::ridnum) : -1;
}

// Members 1 ADAMS, 2 TAYLOR and 7 SMITH; member 7 has entries at two rodeos
// (one a team entry with member 2) and fee lines for each.
struct Roll : MemberDesk {
    // The orders differ on purpose: by name the members stand 1, 7, 2 and by phone 2, 7, 1. A test
    // can therefore tell from the current member which order is in force. Member 7 alone is a
    // rookie.
    Roll()
    {
        addRider(1, "ADAMS", "AMY");
        addRider(2, "TAYLOR", "TOM");
        addRider(7, "SMITH", "JOHN");
        EXPECT_TRUE(db.exec("UPDATE rider SET phone='555-900-0001', email='AMY@X.ORG' WHERE ridnum=1"));
        EXPECT_TRUE(db.exec("UPDATE rider SET phone='555-100-0002', email='tom@x.org' WHERE ridnum=2"));
        EXPECT_TRUE(db.exec("UPDATE rider SET phone='555-500-0007', rookie=1 WHERE ridnum=7"));
        entry(1, 100, 7, 0);
        // The two halves of the team entry: each row names the other member as its partner, and
        // each has its own scnum.
        entry(2, 200, 7, 2);
        entry(3, 200, 2, 7);
    }
    // Writes a score row and a fee line joined by the same scnum. A partner of 0 means the entry
    // has none; the fee line does not carry the partner.
    void entry(int scnum, int rodnum, int ridnum, int partner)
    {
        data::Table scores(db, tbl::scores), fees(db, tbl::feescore);
        data::Record e = scores.blank();
        e.setInteger(fields::scores::scnum, scnum);
        e.setInteger(fields::scores::rodnum, rodnum);
        e.setInteger(fields::scores::ridnum, ridnum);
        e.setInteger(fields::scores::ridnumt, partner);
        EXPECT_TRUE(scores.insert(e));
        data::Record l = fees.blank();
        l.setInteger(fields::feescore::scnum, scnum);
        l.setInteger(fields::feescore::ridnum, ridnum);
        EXPECT_TRUE(fees.insert(l));
    }
    // Counts in the database itself, not in the rows the screen has loaded. The table needs a
    // ridnum column.
    int rows(const char* table, qint64 ridnum) { return data::Table(db, table).count("ridnum=?", {ridnum}); }

    // ASSERT_TRUE leaves only this helper, so the checks a test makes after the call still run
    // when the screen did not open.
    void runList(testsupport::ScriptedInteraction::ScreenHandler h) { ASSERT_TRUE(open("rider1", std::move(h))); }
};

}  // namespace

TEST(MemberList, OpensInNameOrderWithItsColumns)
{
    Roll d;
    d.runList([&](ui::Screen& s) {
        activate(s);
        EXPECT_EQ(s.windowTitle(), "Contestants");
        EXPECT_FALSE(s.closable());
        EXPECT_EQ(d.state.str(vars::xcid), "rider1");
        ui::RecordTableModel* m = list(s).grid()->recordModel();
        QStringList headers;
        for (int c = 0; c < m->columnCount(); ++c) headers << m->headerText(c);
        EXPECT_EQ(headers,
                  (QStringList{"*Last Name", "First Name", "*Email", "Class", "Rookie?", "*Phone", "*Member #"}));
        EXPECT_EQ(list(s).source().order(), "rname");
        EXPECT_EQ(currentRidnum(s), 1);
        EXPECT_EQ(list(s).source().row(2).integer(fields::rider::ridnum), 2);  // ADAMS, SMITH, TAYLOR
        // Column 4 is "Rookie?". Row 1 is SMITH, the one member with the flag set, and row 0 is
        // ADAMS.
        EXPECT_EQ(m->data(m->index(1, 4), Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_EQ(m->data(m->index(0, 4), Qt::CheckStateRole).toInt(), Qt::Unchecked);
        click(list(s).button("Exit"));
    });
    EXPECT_TRUE(d.tables.held().isEmpty());  // "Exit" closes every table
}

TEST(MemberList, SortableHeadersAndTypeAhead)
{
    Roll d;
    d.runList([&](ui::Screen& s) {
        activate(s);
        ui::RecordGrid* g = list(s).grid();
        clickHeader(list(s).grid(), 1);  // "First Name" does nothing
        EXPECT_EQ(list(s).source().order(), "rname");
        EXPECT_FALSE(g->recordModel()->headersColoured());

        // In the name order, typing in the phone column seeks names.
        g->goToCell(0, 5);
        // The cell is in the phone column, yet "TA" finds TAYLOR, because the search follows the
        // sort order and not the column the cursor is in.
        QTest::keyClicks(g, "TA");
        EXPECT_EQ(currentRidnum(s), 2);

        clickHeader(list(s).grid(), 5);
        EXPECT_EQ(list(s).source().order(), "phone");
        EXPECT_EQ(g->recordModel()->sortedColumn(), 5);
        EXPECT_EQ(currentRidnum(s), 2);  // 555-100-0002 comes first
        EXPECT_EQ(QApplication::focusWidget(), g);
        d.clock.advanceMs(10000);  // a pause: the next key begins a new text
        // The fifth character decides: 555-100-0002 drops out and 555-500-0007 is the first that
        // fits.
        QTest::keyClicks(g, "555-5");
        EXPECT_EQ(currentRidnum(s), 7);
        QTest::keyClicks(g, "X");  // nothing begins so: the row stays
        EXPECT_EQ(currentRidnum(s), 7);
        // The header shows the whole typed text, including the X that matched no row.
        EXPECT_EQ(g->recordModel()->headerText(5), "555-5X");
        click(list(s).button("Exit"));
    });
}

TEST(MemberList, AddedMemberIsSavedWithItsNumbersAndBecomesCurrent)
{
    Roll d;
    // The handler for rider4 has to be in place before the list runs, because the click on "Add"
    // opens that screen while the list's own handler is still at work.
    d.ia.onScreen("rider4", [&](ui::Screen& s) {
        activate(s);
        // The list tells the entry screen its mode through this shared variable: "A" here, "C"
        // when a member is edited, and a single blank once the work is done.
        EXPECT_EQ(d.state.str(vars::add_upd), "A");
        // Typed in small letters to show that the names are stored in capitals.
        type(child<ui::MaskedEdit>(s, "fname"), "john");
        type(child<ui::MaskedEdit>(s, "lname"), "smith");
        click(child<ui::OptionGroup>(s, "morf")->option(0));
        type(child<ui::DateEdit>(s, "bday"), "08021995");
        type(child<ui::RangeSpinner>(s, "grade"), "9");
        click(child<ui::OptionGroup>(s, "clss")->option(0));
        type(child<ui::MaskedEdit>(s, "natmemnum"), "12");
        click(child<ui::SmButt>(s, "Save"));
    });
    d.runList([&](ui::Screen& s) {
        activate(s);
        click(list(s).button("Add"));
        // The new member stands in the name order, after the member of the same name added before.
        EXPECT_EQ(currentRidnum(s), 42);
        // The order is now ADAMS, SMITH 7, SMITH 42, TAYLOR, so the new member is at index 2.
        EXPECT_EQ(list(s).grid()->currentRow(), 2);
        // The entry screen has closed, and the current screen name must be the list's again.
        EXPECT_EQ(d.state.str(vars::xcid), "rider1");
        click(list(s).button("Exit"));
    });
    EXPECT_EQ(d.ia.timedTexts().last(), "Membership record added...");
    EXPECT_EQ(d.ia.callsOf("timed").last().seconds, 2);
    EXPECT_EQ(d.counter(), 42);
    const auto r = d.rider(42);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(fields::rider::fullname), "SMITH, JOHN");
    EXPECT_EQ(r->text(fields::rider::fname), "JOHN");
    EXPECT_EQ(r->text(fields::rider::rnumber), "05");
    // The typed 12 is filled up to four digits and gets TX in front.
    EXPECT_EQ(r->text(fields::rider::natmemnum), "TX0012");
    EXPECT_EQ(r->text(fields::rider::clss), "HS");
    EXPECT_EQ(r->text(fields::rider::ropinst), "TX");
    EXPECT_EQ(r->integer(fields::rider::memyear), 2011);
    // Someone born in 1995 is 14 only in 2009 or 2010, so the age is not memyear less the birth
    // year, which would be 16.
    EXPECT_EQ(r->integer(fields::rider::age), 14);
    EXPECT_EQ(r->text(fields::rider::grade), "9");
    EXPECT_TRUE(r->logical(fields::rider::member));
    EXPECT_TRUE(r->logical(fields::rider::rookie));
    EXPECT_EQ(d.state.str(vars::add_upd), " ");
}

TEST(MemberList, EditOpensTheMemberAndExitKeepsTheRow)
{
    Roll d;
    d.ia.onScreen("rider4", [&](ui::Screen& s) {
        activate(s);
        EXPECT_EQ(d.state.str(vars::add_upd), "C");
        // The number and last name of the chosen member are already in the shared state when the
        // entry screen starts.
        EXPECT_EQ(d.state.integer(vars::xrider), 2);
        EXPECT_EQ(d.state.str(vars::xlname), "TAYLOR");
        EXPECT_EQ(child<ui::MaskedEdit>(s, "lname")->value(), "TAYLOR");
        EXPECT_EQ(child<ui::MaskedEdit>(s, "ridnum")->value(), "2");
        // A change left unsaved: "Exit" must drop it, which the check of the stored name at the
        // end of the test proves.
        type(child<ui::MaskedEdit>(s, "lname"), "ZED");
        click(child<ui::SmButt>(s, "Exit"));
    });
    d.runList([&](ui::Screen& s) {
        activate(s);
        list(s).grid()->goToRow(2);
        click(list(s).button("Edit"));
        EXPECT_EQ(currentRidnum(s), 2);
        click(list(s).button("Exit"));
    });
    ASSERT_TRUE(d.rider(2));
    EXPECT_EQ(d.rider(2)->text(fields::rider::lname), "TAYLOR");
}

TEST(MemberList, DeleteRemovesTheMemberWithEntriesAndFeeLines)
{
    Roll d;
    // The answers are used in the order given: the first "Delete" gets No, the second Yes.
    d.ia.answerMessage(ui::Button::No);
    d.ia.answerMessage(ui::Button::Yes);
    d.runList([&](ui::Screen& s) {
        activate(s);
        ASSERT_TRUE(list(s).goToMember(7));
        click(list(s).button("Delete"));
        EXPECT_EQ(d.rows("rider", 7), 1);  // No deletes nothing
        EXPECT_EQ(currentRidnum(s), 7);
        click(list(s).button("Delete"));
        // The list has shrunk from three members to two without being opened again.
        EXPECT_EQ(list(s).source().size(), 2);
        click(list(s).button("Exit"));
    });
    const auto q = d.ia.callsOf("message");
    ASSERT_EQ(q.size(), 2);
    EXPECT_EQ(q[0].title, "Warning....");
    EXPECT_EQ(q[0].text, "Are you sure you want to DELETE this Contestant entry?");
    EXPECT_EQ(q[0].icon, ui::Icon::Stop);
    // With No as the default, pressing Enter alone keeps the member.
    EXPECT_EQ(q[0].defaultButton, ui::Button::No);
    // What hangs on the member goes first and the member last. The declined attempt adds no text
    // to this list.
    EXPECT_EQ(d.ia.timedTexts(), (QStringList{"Deleting ALL FEES associated with this Contestant...",
                                              "Deleting ALL SCORES associated with this Contestant...",
                                              "Deleting Contestant Information..."}));
    for (const auto& t : d.ia.callsOf("timed")) EXPECT_EQ(t.seconds, 1);
    EXPECT_EQ(d.rows("rider", 7), 0);
    EXPECT_EQ(d.rows("scores", 7), 0);
    EXPECT_EQ(d.rows("feescore", 7), 0);
    // The partner keeps the team entry, now without a partner.
    ASSERT_TRUE(data::Table(d.db, tbl::scores).first("ridnum=?", {2}));
    EXPECT_EQ(data::Table(d.db, tbl::scores).first("ridnum=?", {2})->integer(fields::scores::ridnumt), 0);
    // Entry 3 belongs to member 2, so its fee line outlives the deletion of member 7.
    EXPECT_EQ(d.rows("feescore", 2), 1);
}

TEST(MemberList, DeleteWhileAnotherStationHoldsScoresChangesNothing)
{
    Roll d;
    // The table is held by a process of its own, as another station would hold it.
    QProcess holder;
    holder.start(RD_WORKER, {"hold-shared", d.path(), "scores", "20000"});
    // The worker prints "held" when it has the table. Without this wait the delete could run
    // before there is anything in its way.
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    ASSERT_EQ(holder.readLine().trimmed(), "held");

    // Two messages are due: the question, answered Yes, and then the notice that the data is in
    // use.
    d.ia.answerMessage(ui::Button::Yes);
    d.ia.answerMessage(ui::Button::Ok, data::dataInUseMessage());
    d.runList([&](ui::Screen& s) {
        activate(s);
        ASSERT_TRUE(list(s).goToMember(7));
        click(list(s).button("Delete"));
        EXPECT_EQ(currentRidnum(s), 7);
        click(list(s).button("Exit"));
    });
    // The holder is ended before the rows are counted, so that its hold plays no part in those
    // reads.
    holder.kill();
    holder.waitForFinished(20000);
    // The refusal comes before the first deletion step is announced.
    EXPECT_TRUE(d.ia.timedTexts().isEmpty());
    EXPECT_EQ(d.ia.callsOf("message").last().icon, ui::Icon::Stop);
    // Only scores was held, but the member and the fee lines must stay as well: the deletion is
    // done whole or not at all.
    EXPECT_EQ(d.rows("rider", 7), 1);
    EXPECT_EQ(d.rows("scores", 7), 2);
    EXPECT_EQ(d.rows("feescore", 7), 2);
}
