/*
 * Exercises the work of the rodeo editor: adding, changing and deleting a rodeo, and the screens
 * for its items, performances and entry fees. An add starts with beginAdd, which takes the number,
 * lets the other screens store rows meanwhile, and ends in saveRodeo, which completes the fee rows
 * and template items. The item and view objects find their rodeo through variables in the shared
 * state, so these have to be set before open. Each test seeds its own rows and then reads the
 * stored tables to see what was written and what was left alone.
 */
#include "rodeos/editor.h"

#include "data/appvars.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "data/view.h"
#include "fixture.h"
#include "rodeos/fees.h"
#include "rodeos/items.h"
#include "rodeos/performances.h"

using namespace rodeos;
using rodeotest::money;

namespace {

// Has no SetUp of its own: a test adds just the events, template rows and counters that it needs.
class RodeoEditor : public rodeotest::Folder {
protected:
    // Stores events with nothing but a name. Saving a rodeo creates a fee row for an event that
    // has none yet, so this list decides how many rows to expect.
    void addEvents(std::initializer_list<const char*> names)
    {
        for (const char* n : names) add("events", {{"event", n}});
    }
    // One income and one expense line, which a save copies into a rodeo that has no template items
    // yet.
    void addTemplate()
    {
        add("ritemlist", {{"i_or_e", "I"}, {"linenum", 10}, {"roddesc", "SPONSORS"}, {"amt", "500.00"}});
        add("ritemlist", {{"i_or_e", "E"}, {"linenum", 20}, {"roddesc", "ARENA RENT"}, {"amt", "800.00"}});
    }
    // Sorts by event name, so expected lists are alphabetical whatever the order of storing: TIE
    // DOWN, BARRELS, GOATS comes back as BARRELS, GOATS, TIE DOWN.
    QStringList feeEvents(qint64 rodnum)
    {
        QStringList l;
        for (const auto& r : data::Table(db, tbl::rodeofee).select("rodnum=?", {rodnum}, "event"))
            l << r.text(fields::rodeofee::event);
        return l;
    }
};

}  // namespace

// Walks through a whole add, from taking the number to the stored rodeo, with fees and items
// entered on the way.
TEST_F(RodeoEditor, AddSavesRecordFeeRowsAndOnlyThisAddsItems)
{
    setCounters({{"rodnum", 40}});
    addEvents({"TIE DOWN", "BARRELS", "GOATS"});
    addTemplate();
    // Left under 0 by an add elsewhere (or an earlier build); never taken over.
    add("roditems", {{"rodnum", 0}, {"linenum", 1}, {"i_or_e", "I"}, {"roddesc", "STRAY"}, {"amt", "5.00"}});

    // 0 means that no stored rodeo is open. The stray item has the same number 0, so the number
    // alone cannot tell it from items typed during this add.
    state.set(vars::xrodeo, 0);
    state.set(vars::xrodnum, 0);
    // The number is taken at the start, not at the save, so that a fee row typed meanwhile can
    // already be stored under 41.
    NewRodeo n = beginAdd(db);
    ASSERT_TRUE(n.outcome.ok()) << n.outcome.message.toStdString();
    EXPECT_EQ(n.copy.integer(fields::rodeo::rodnum), 41);
    EXPECT_EQ(n.rodnum, 41);

    // A fee row typed on the entry-fees screen during the add.
    add("rodeofee", {{"rodnum", 41}, {"event", "BARRELS"}, {"fee", "25.00"}, {"rodfee", 3}});

    FinancialItems items(db, data::EditMode::Add);
    ASSERT_TRUE(items.open(state));
    EXPECT_EQ(items.size(), 0);  // the stray item is not this add's
    int i = items.add(0, QDate(2027, 3, 1));
    EXPECT_EQ(items.row(i).integer(fields::roditems::linenum), 1);
    items.choose(i, true);
    items.setValue(i, fields::roditems::roddesc, "GATE");
    items.setValue(i, fields::roditems::amt, "300.00");
    ASSERT_TRUE(items.save(state));
    i = items.add(0, QDate(2027, 3, 1));
    EXPECT_EQ(items.row(i).integer(fields::roditems::linenum), 2);
    items.cancel(state);  // drops only the item in hand
    ASSERT_EQ(items.size(), 1);
    // 300.00 is the GATE item alone: the cancelled item is gone and the stray 5.00 was not part of
    // the list.
    EXPECT_EQ(items.totals().income, money(30000));

    data::Record copy = n.copy;
    copy.setText(fields::rodeo::rname, "SPRING");
    copy.set(fields::rodeo::assocfee, "10.0");
    // Hands over which items were typed in this add. The save moves those to rodeo 41 and leaves
    // the other row under 0. The 4 ends up in payplace.
    const data::Outcome o = saveRodeo(db, data::EditMode::Add, copy, 4, items.itemsOfThisAdd());
    ASSERT_TRUE(o.ok()) << o.message.toStdString();
    EXPECT_EQ(o.message, "RODEO record added...");
    EXPECT_EQ(o.seconds, 2);

    const auto stored = storedRodeo(db, 41);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text(fields::rodeo::rname), "SPRING");
    EXPECT_EQ(stored->integer(fields::rodeo::payplace), 4);
    // The second argument is the number of decimals, so 100 with one decimal is 10.0.
    EXPECT_EQ(stored->fixed(fields::rodeo::assocfee), data::Fixed(100, 1));

    EXPECT_EQ(feeEvents(41), (QStringList{"BARRELS", "GOATS", "TIE DOWN"}));
    for (const auto& f : rows("rodeofee", "rodnum=41")) {
        // The row typed during the add keeps its fee of 25.00 and its number 3. The rows made by
        // the save start with zero amounts and the number 0.
        if (f.text(fields::rodeofee::event) == "BARRELS") {
            EXPECT_EQ(f.fixed(fields::rodeofee::fee), money(2500));
            EXPECT_EQ(f.integer(fields::rodeofee::rodfee), 3);
        } else {
            EXPECT_TRUE(f.fixed(fields::rodeofee::fee).isZero());
            EXPECT_TRUE(f.fixed(fields::rodeofee::payout).isZero());
            EXPECT_EQ(f.integer(fields::rodeofee::rodfee), 0);
        }
    }
    QStringList descs;
    for (const auto& it : rows("roditems", "rodnum=41")) descs << it.text(fields::roditems::roddesc);
    // The typed item comes first, then the template's lines in their order.
    EXPECT_EQ(descs, (QStringList{"GATE", "SPONSORS", "ARENA RENT"}));
    EXPECT_EQ(count("roditems", "rodnum=0"), 1);
    // Template items arrive without a date, and one is filled in only when the item is edited.
    EXPECT_EQ(rows("roditems", "roddesc='SPONSORS'").first().text(fields::roditems::roddate), "");
}

// A change completes what is missing and leaves existing rows as they are, for fee rows as well as
// items.
TEST_F(RodeoEditor, ChangeSaveAddsOnlyMissingFeeRowsAndRefillsEmptyItems)
{
    addEvents({"BARRELS", "GOATS"});
    addTemplate();
    data::Record copy = blankRodeo();
    copy.setInteger(fields::rodeo::rodnum, 5);
    copy.setText(fields::rodeo::rname, "FALL");
    ASSERT_TRUE(saveRodeo(db, data::EditMode::Add, copy, 3).ok());
    // Direct SQL has to use the stored form, in hundredths: 4000 is 40.00 and 10000 is 100.00.
    ASSERT_TRUE(db.exec("UPDATE rodeofee SET fee=4000, adddoll=10000 WHERE rodnum=5 AND event='GOATS'"));
    addEvents({"BULLS"});
    ASSERT_TRUE(db.exec("DELETE FROM roditems WHERE rodnum=5"));

    ASSERT_TRUE(storedRodeo(db, 5));
    copy = *storedRodeo(db, 5);
    copy.setText(fields::rodeo::rname, "RENAMED");  // the name is locked once stored
    copy.setText(fields::rodeo::rcity, "ENID");
    const data::Outcome o = saveRodeo(db, data::EditMode::Change, copy, 6);
    ASSERT_TRUE(o.ok()) << o.message.toStdString();
    EXPECT_EQ(o.message, "RODEO record changes have been saved...");
    // BULLS was added as an event after the first save, so the second save creates its row. GOATS
    // must keep the amounts set above.
    EXPECT_EQ(feeEvents(5), (QStringList{"BARRELS", "BULLS", "GOATS"}));
    const auto goats = data::Table(db, tbl::rodeofee).first("rodnum=5 AND event='GOATS'");
    EXPECT_EQ(goats->fixed(fields::rodeofee::fee), money(4000));
    EXPECT_EQ(goats->fixed(fields::rodeofee::adddoll), money(10000));
    EXPECT_EQ(count("roditems", "rodnum=5"), 2);
    const auto stored = storedRodeo(db, 5);
    // The copy said RENAMED, but the save keeps the stored name while it takes over the new city.
    EXPECT_EQ(stored->text(fields::rodeo::rname), "FALL");
    EXPECT_EQ(stored->text(fields::rodeo::rcity), "ENID");
    EXPECT_EQ(stored->integer(fields::rodeo::payplace), 6);

    // Items present: no second template copy.
    ASSERT_TRUE(saveRodeo(db, data::EditMode::Change, *stored, 6).ok());
    // With items present the template is not applied again. A second application would make 4 rows
    // here and not 2.
    EXPECT_EQ(count("roditems", "rodnum=5"), 2);
    EXPECT_EQ(count("rodeofee", "rodnum=5"), 3);
}

TEST_F(RodeoEditor, SaveStoresNothingWithoutNameOrInDeleteMode)
{
    addEvents({"BARRELS"});
    addTemplate();
    data::Record copy = blankRodeo();
    copy.setInteger(fields::rodeo::rodnum, 9);
    // A name made of spaces counts as no name, so the save is turned down even though a number is
    // set.
    copy.setText(fields::rodeo::rname, "   ");
    data::Outcome o = saveRodeo(db, data::EditMode::Add, copy, 2);
    EXPECT_FALSE(o.ok());
    EXPECT_TRUE(o.bell);
    EXPECT_EQ(o.message, "A RODEO # has not been entered...");
    EXPECT_EQ(o.seconds, 0);

    add("rodeo", {{"rodnum", 9}, {"rname", "KEEP"}, {"rcity", "OLD"}});
    ASSERT_TRUE(storedRodeo(db, 9));
    copy = *storedRodeo(db, 9);
    copy.setText(fields::rodeo::rcity, "NEW");
    // In delete mode the save reports success but writes nothing: the city stays OLD, and no fee
    // rows or items appear even though an event and a template exist.
    EXPECT_TRUE(saveRodeo(db, data::EditMode::Delete, copy, 2).ok());
    EXPECT_EQ(storedRodeo(db, 9)->text(fields::rodeo::rcity), "OLD");
    EXPECT_EQ(count("rodeo"), 1);
    EXPECT_EQ(count("rodeofee"), 0);
    EXPECT_EQ(count("roditems"), 0);
}

TEST_F(RodeoEditor, DeleteRemovesOnlyTheRodeosOwnRowsByNumber)
{
    // The names are chosen to expose a delete that goes by name: 8 begins with the name of 7, 9
    // has an empty name and 10 has the very same name. Only the number tells them apart.
    struct R {
        qint64 num;
        const char* name;
    } rodeos[] = {{7, "SPRING"}, {8, "SPRING FLING"}, {9, ""}, {10, "SPRING"}};  // 10: a copy under the same name
    for (const auto& r : rodeos) {
        add("rodeo", {{"rodnum", r.num}, {"rname", r.name}});
        add("rodeofee", {{"rodnum", r.num}, {"event", "BARRELS"}, {"fee", "20.00"}});
        add("rodeofee", {{"rodnum", r.num}, {"event", "GOATS"}, {"fee", "20.00"}});
        add("rstock", {{"rodnum", r.num}, {"rnumname", r.name}, {"event", "BULLS"}, {"sname", "DYNAMITE"}});
        add("rstats", {{"rodnum", r.num}, {"event", "BARRELS"}, {"rcount", 3}});
        add("roditems", {{"rodnum", r.num}, {"roddesc", "GATE"}});
        add("rodsess", {{"rodnum", r.num}, {"perfname", "SATURDAY"}, {"event", "BARRELS"}});
        // Entry number and fee line are tied by ten times the rodeo number, so rodeo 7 has entry
        // 70 with one line.
        add("scores", {{"rodnum", r.num}, {"rname", r.name}, {"event", "BARRELS"}, {"scnum", r.num * 10}});
        add("feescore", {{"rodnum", r.num}, {"scnum", r.num * 10}, {"amt", "20.00"}});
    }
    data::TableUse use(path());
    const data::Outcome o = deleteRodeo(db, use, 7);
    ASSERT_TRUE(o.ok()) << o.message.toStdString();
    EXPECT_EQ(o.message, "Process Complete...");
    EXPECT_TRUE(o.bell);
    EXPECT_EQ(o.seconds, 2);

    // These five tables lose the rows of rodeo 7 and keep those of the other three.
    for (const char* t : {"rodeo", "rodeofee", "rstock", "rstats", "roditems"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(count(t, "rodnum=7"), 0);
        EXPECT_GT(count(t, "rodnum=8"), 0);
        EXPECT_GT(count(t, "rodnum=9"), 0);
        EXPECT_GT(count(t, "rodnum=10"), 0);
    }
    EXPECT_EQ(count("rodeofee", "rodnum=8"), 2);
    EXPECT_EQ(count("rstock", "rnumname='SPRING FLING'"), 1);
    EXPECT_EQ(count("rstock", "rnumname=''"), 1);
    // The one SPRING row left belongs to rodeo 10. A delete by name would give 0 here.
    EXPECT_EQ(count("rstock", "rnumname='SPRING'"), 1);
    // Performances, entries and fee lines stay.
    EXPECT_EQ(count("rodsess", "rodnum=7"), 1);
    EXPECT_EQ(count("scores", "rodnum=7"), 1);
    EXPECT_EQ(count("feescore", "rodnum=7"), 1);
    // The holds taken for the delete are given back.
    EXPECT_FALSE(use.holdsExclusive(tbl::rodeofee));
    EXPECT_FALSE(use.holdsExclusive(tbl::rstock));
}

// The delete needs rodeofee and rstock to itself. Each is made busy in turn, because the hold on
// one may already have been obtained when the other turns out to be taken.
TEST_F(RodeoEditor, DeleteIsRefusedWhileAnotherStationUsesAFeeOrStockTable)
{
    add("rodeo", {{"rodnum", 7}, {"rname", "SPRING"}});
    add("rodeofee", {{"rodnum", 7}, {"event", "BARRELS"}});
    add("rstats", {{"rodnum", 7}, {"event", "BARRELS"}});
    for (const char* busy : {"rstock", "rodeofee"}) {
        SCOPED_TRACE(busy);
        data::TableUse other(path());  // another station
        ASSERT_TRUE(other.useShared(busy));
        data::TableUse mine(path());
        // A shared hold of one's own must not get in the way, nor may it be left raised to an
        // exclusive one after the refusal.
        ASSERT_TRUE(mine.useShared(tbl::rodeofee));  // this station's own screens may hold it
        const data::Outcome o = deleteRodeo(db, mine, 7);
        EXPECT_FALSE(o.ok());
        EXPECT_EQ(o.message, data::dataInUseMessage());
        EXPECT_EQ(count("rodeo", "rodnum=7"), 1);
        EXPECT_EQ(count("rodeofee", "rodnum=7"), 1);
        // rstats is not one of the busy tables, so its row shows that the refusal comes before
        // anything is deleted.
        EXPECT_EQ(count("rstats", "rodnum=7"), 1);
        EXPECT_FALSE(mine.holdsExclusive(tbl::rodeofee));
        EXPECT_FALSE(mine.holdsExclusive(tbl::rstock));
    }
}

TEST_F(RodeoEditor, FinancialItemsOfAStoredRodeoNumberOnAndTotal)
{
    // The gap between 2 and 7 makes the rule for the next line number visible.
    for (int n : {1, 2, 7}) add("roditems", {{"rodnum", 12}, {"linenum", n}, {"roddesc", "X"}});
    state.set(vars::xrodeo, 12);
    FinancialItems items(db, data::EditMode::Change);
    ASSERT_TRUE(items.open(state));
    ASSERT_EQ(items.size(), 3);
    // The next number is the highest plus one, 7 + 1 = 8, and not the count plus one, which would
    // be 4.
    EXPECT_EQ(nextLineNumber(items.records()), 8);
    ASSERT_TRUE(items.remove(2, state));  // item 7, committed at once
    EXPECT_EQ(count("roditems", "rodnum=12"), 2);
    const int i = items.add(12, QDate(2027, 4, 2));
    // With item 7 removed the highest is 2, so the new one gets 3 and the old number is not
    // remembered.
    EXPECT_EQ(items.row(i).integer(fields::roditems::linenum), 3);
    EXPECT_EQ(items.row(i).integer(fields::roditems::rodnum), 12);
    EXPECT_EQ(items.row(i).text(fields::roditems::roddate), "2027-04-02");
    items.cancel(state);
    EXPECT_EQ(items.size(), 2);
    // The cancelled item had not reached the table, so the table still has the two rows left after
    // the removal.
    EXPECT_EQ(count("roditems", "rodnum=12"), 2);

    // A copied item without a date takes today's on Edit; Save stores it.
    items.edit(0, QDate(2027, 4, 3));
    ASSERT_TRUE(items.save(state));
    EXPECT_EQ(rows("roditems", "rodnum=12 AND linenum=1").first().text(fields::roditems::roddate), "2027-04-03");

    QList<data::Record> list;
    data::Record r(data::findTable(tbl::roditems));
    // One record is reused for all four items and the list stores a copy each time. Both fields
    // are set on each pass, otherwise a value from the pass before would stay.
    for (auto [code, amt] : {std::pair{"I", "1000.00"}, {"I", "250.00"}, {"E", "1500.00"}, {"", "75.00"}}) {
        r.setText(fields::roditems::i_or_e, code);
        r.set(fields::roditems::amt, amt);
        list << r;
    }
    const ItemTotals t = itemTotals(list);
    // 1,000.00 + 250.00 is 1,250.00 income, and less 1,500.00 expense the net is -250.00. The
    // 75.00 has neither code and counts nowhere.
    EXPECT_EQ(t.income.toDisplay(), "1,250.00");
    EXPECT_EQ(t.expense.toDisplay(), "1,500.00");
    EXPECT_EQ(t.net.toDisplay(), "-250.00");
    // An empty list starts numbering at 1 and has a net of zero.
    EXPECT_EQ(nextLineNumber({}), 1);
    EXPECT_TRUE(itemTotals({}).net.isZero());
}

// Takes performances through adding, changing, moving to a new date and deleting, all on one open
// view.
TEST_F(RodeoEditor, PerformanceTakesTheEventsFlagsAndTheRodeosDate)
{
    add("events", {{"event", "TEAM ROPING"}, {"tevent", true}, {"t_or_s", "T"}});
    add("events", {{"event", "BULLS"}, {"tevent", false}, {"t_or_s", "S"}});
    // The view shows the performances of the rodeo in this variable, so it must be set before
    // open.
    state.set(vars::xrodnum, 30);
    data::View perfs(db, "perfview1");
    ASSERT_TRUE(perfs.open(state));

    data::Record copy = newPerformance(30);
    copy.setText(fields::rodsess::perfname, "SATURDAY");
    copy.setText(fields::rodsess::tstart, "09:00");
    copy.setInteger(fields::rodsess::ridmax, 40);
    const auto team = findEvent(db, "TEAM ROPING");
    ASSERT_TRUE(team);
    chooseEvent(copy, *team);
    // The index -1 stands for a new row. The performance date comes from the last argument, not
    // from the copy.
    ASSERT_TRUE(savePerformance(perfs, state, -1, copy, team, QDate(2027, 5, 8)));
    ASSERT_EQ(perfs.size(), 1);
    auto stored = rows("rodsess", "rodnum=30").first();
    EXPECT_EQ(stored.text(fields::rodsess::event), "TEAM ROPING");
    EXPECT_TRUE(stored.logical(fields::rodsess::tevent));
    EXPECT_EQ(stored.text(fields::rodsess::t_or_s), "T");
    EXPECT_EQ(stored.text(fields::rodsess::perfdate), "2027-05-08");
    EXPECT_EQ(stored.integer(fields::rodsess::ridcurr), 0);
    EXPECT_EQ(stored.integer(fields::rodsess::ridmax), 40);

    // The entries screen raises the count meanwhile; a change keeps it.
    ASSERT_TRUE(db.exec("UPDATE rodsess SET ridcurr=5, mchk=1 WHERE rodnum=30"));
    // The view is not reopened after the UPDATE, so this copy may still hold the old count of 0.
    // The save has to leave the stored 5 and the mchk flag alone and not write back what the copy
    // holds.
    copy = perfs.row(0);
    const auto bulls = findEvent(db, "BULLS");
    chooseEvent(copy, *bulls);
    ASSERT_TRUE(savePerformance(perfs, state, 0, copy, bulls, QDate(2027, 5, 9)));
    stored = rows("rodsess", "rodnum=30").first();
    EXPECT_EQ(stored.text(fields::rodsess::event), "BULLS");
    // Choosing BULLS replaces the flags taken from TEAM ROPING, so no team flag is left from the
    // earlier event.
    EXPECT_FALSE(stored.logical(fields::rodsess::tevent));
    EXPECT_EQ(stored.text(fields::rodsess::t_or_s), "S");
    EXPECT_EQ(stored.integer(fields::rodsess::ridcurr), 5);
    EXPECT_TRUE(stored.logical(fields::rodsess::mchk));

    // Leaving the rodeo's date moves every performance, committed.
    ASSERT_TRUE(savePerformance(perfs, state, -1, newPerformance(30), std::nullopt, QDate(2027, 5, 9)));
    // Both performances move to June 1, including the one just added without an event.
    ASSERT_TRUE(applyRodeoDate(perfs, state, QDate(2027, 6, 1)));
    EXPECT_EQ(count("rodsess", "rodnum=30 AND perfdate='2027-06-01'"), 2);
    ASSERT_TRUE(deletePerformance(perfs, state, 1));
    EXPECT_EQ(count("rodsess", "rodnum=30"), 1);
}

// Only a row that was added takes a number from the counter; saving changes to existing rows must
// not use one up.
TEST_F(RodeoEditor, FeeScreenSaveNumbersOnlyAnAddedRow)
{
    setCounters({{"rodfee", 70}});
    state.set(vars::xrodnum, 4);
    add("rodeofee", {{"rodnum", 4}, {"event", "BARRELS"}, {"fee", "30.00"}});
    data::View fees(db, "rodfeeview");
    ASSERT_TRUE(fees.open(state));
    data::Record row = newFeeRow(4);
    row.setText(fields::rodeofee::event, "GOATS");
    row.set(fields::rodeofee::fee, "20.00");
    // The percentage of 5.0 on a fee of 20.00 gives 1.00 for the association, and the payout is
    // the remaining 19.00.
    applyFeeArithmetic(row, feeScreenAssocFee(db, 4, data::Fixed(50, 1)));  // rodeo not stored yet: the editor's 5.0
    const int i = fees.append(row);
    // The index tells the save which row is new. That row gets 70 + 1 = 71.
    ASSERT_TRUE(saveFeeRows(db, fees, state, i).ok());
    EXPECT_EQ(counter("rodfee"), 71);
    const auto goats = data::Table(db, tbl::rodeofee).first("event='GOATS'");
    EXPECT_EQ(goats->integer(fields::rodeofee::rodfee), 71);
    EXPECT_EQ(goats->fixed(fields::rodeofee::apcent), money(100));
    EXPECT_EQ(goats->fixed(fields::rodeofee::payout), money(1900));

    fees.setValue(0, fields::rodeofee::adddoll, "100.00");
    // With -1 no row is new. The changed amount is stored and the counter stays at 71.
    ASSERT_TRUE(saveFeeRows(db, fees, state, -1).ok());
    EXPECT_EQ(counter("rodfee"), 71);
    ASSERT_TRUE(data::Table(db, tbl::rodeofee).first("event='BARRELS'"));
    EXPECT_EQ(data::Table(db, tbl::rodeofee).first("event='BARRELS'")->fixed(fields::rodeofee::adddoll), money(10000));

    add("rodeo", {{"rodnum", 4}, {"rname", "X"}, {"assocfee", "7.5"}});
    // Once the rodeo is stored, its own 7.5 is used and the 5.0 passed in from the editor no
    // longer counts.
    EXPECT_EQ(feeScreenAssocFee(db, 4, data::Fixed(50, 1)), data::Fixed(75, 1));
}
