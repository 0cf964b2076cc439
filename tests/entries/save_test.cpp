/*
 * Checks what EntryStore writes when an entry is added, changed or removed, across the tables that
 * have to agree: entries, event statistics, season rows, performances, fee lines, mails and number
 * counters. The tests hand the store a Draft, a performance row and a team position, then read the
 * tables back. A save goes through as a whole or, when refused or failed, leaves counts and
 * numbers as they were. The position is 1 or 2 in team roping and 0 elsewhere. Clock and random
 * draws can be scripted, so that dates and drawn numbers can be compared.
 */
#include "entries/save.h"

#include "data/clock.h"
#include "data/names.h"
#include "entries/fees.h"
#include "fixture.h"

using entries::Draft;
using entries::Entry;
using entries::EntryStore;
using entrytest::money;

namespace {

// The store is given the clock and the random source, and members are built in the order they are
// declared, so both have to stay above it. The database comes from the EntryData base and is
// filled before the members exist.
struct EntrySave : ::testing::Test, entrytest::EntryData {
    data::ManualClock clock;
    data::ScriptedRandom random{3};
    EntryStore store{db, clock, random};
};

}  // namespace

TEST_F(EntrySave, TwoTickedRowsMakeTwoCompleteEntries)
{
    clock.setNow(QDateTime(QDate(2011, 3, 2), QTime(14, 5, 9)));
    // The stored rannum is 5.0, so the 0.05 was passed over and the 0.5 used. The figures fit ten
    // times the draw: 0.05 would give 0.5, below the 1.0 that the second entry is held to, while
    // 0.5 gives 5.0.
    random.pushUniform(0.05);
    random.pushUniform(0.5);
    Draft d = draftFor(101);
    const auto r1 = store.add(d, performance("BAREBACK"), 0);
    ASSERT_TRUE(r1.outcome.ok()) << r1.outcome.message.toStdString();
    EXPECT_EQ(r1.outcome.message, "*** BAREBACK ***SCORE record added...");
    EXPECT_EQ(r1.outcome.seconds, 1);
    // nextRow readies the same draft for the next ticked performance; the member stays, and the
    // second entry gets its own numbers.
    d.nextRow();
    const auto r2 = store.add(d, performance("BARREL RACING"), 0);
    ASSERT_TRUE(r2.outcome.ok());

    // The numbers count on from 1000 and 5000. Fee and purse are in cents from the rodeo's fee
    // rows, and eorder is the porder of the event.
    struct Want {
        qint64 scnum, cnum;
        const char* event;
        qint64 fee, purse, eorder;
    } want[] = {{1001, 5001, "BAREBACK", 4000, 3000, 3}, {1002, 5002, "BARREL RACING", 3500, 2800, 7}};
    for (const Want& w : want) {
        const auto e = entry(w.scnum);
        ASSERT_TRUE(e) << w.scnum;
        EXPECT_EQ(e->integer(fields::scores::cnum), w.cnum);
        EXPECT_EQ(e->text(fields::scores::rider), "SMITH, JOHN");
        EXPECT_EQ(e->text(fields::scores::ridecity), "CODY, WY");
        EXPECT_EQ(e->text(fields::scores::event), w.event);
        EXPECT_EQ(e->text(fields::scores::perfname), "SAT PERF");
        EXPECT_EQ(e->integer(fields::scores::rodnum), 12);
        EXPECT_EQ(e->text(fields::scores::rname), "SPRING RODEO");
        EXPECT_EQ(e->integer(fields::scores::ridnum), 101);
        // An entry without a partner holds "0" here, not an empty text.
        EXPECT_EQ(e->text(fields::scores::ridertid), "0");
        const auto s = stats(w.event);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->integer(fields::rstats::rcount), 1);
        EXPECT_EQ(s->fixed(fields::rstats::feeamt), money(w.fee));
        EXPECT_EQ(s->fixed(fields::rstats::prizeamt), money(w.purse));
        EXPECT_EQ(count("ridevent", "ridnum=101 AND event=? AND eorder=?", {w.event, w.eorder}), 1);
        EXPECT_EQ(performance(w.event).integer(fields::rodsess::ridcurr), 1);
    }
    ASSERT_TRUE(entry(1001));
    EXPECT_DOUBLE_EQ(entry(1001)->realValue(fields::scores::rannum), 5.0);
    ASSERT_TRUE(entry(1002));
    // The scripted draws are used up by now, so only the range of this number can be checked.
    const double second = entry(1002)->realValue(fields::scores::rannum);
    EXPECT_GE(second, 1.0);
    EXPECT_LE(second, 9.0);
    EXPECT_EQ(counter("scnum"), 1002);
    EXPECT_EQ(counter("cnum"), 5002);

    const auto mail = rows("c_email");
    ASSERT_EQ(mail.size(), 2);
    EXPECT_EQ(mail[0].text(fields::c_email::recipemail), "john@example.org");
    EXPECT_EQ(mail[0].text(fields::c_email::mserver), "smtp.example.org");
    EXPECT_EQ(mail[0].text(fields::c_email::subject), "Rodeo Entry Confirmation...");
    EXPECT_EQ(mail[0].text(fields::c_email::sdate), "2011-03-02 14:05:09");
    EXPECT_EQ(mail[0].text(fields::c_email::msg),
              "SPRING RODEO: Confirmation that you are entered in:\r Rodeo: SPRING RODEO - LARAMIE - "
              "04/16/2011\r Event: BAREBACK\r\rIf you have any questions, call: 555-123-4567");
}

TEST_F(EntrySave, NoConfirmationWithoutAddressOrWhenSwitchedOff)
{
    // This member has no e-mail address while confirmations are still switched on. The second half
    // turns this round, with an address but the switch off, and one count at the end covers both.
    member(102, "JONES", "AMY", "RIVERTON", "WY0456", "JH");
    Draft d = draftFor(102);
    ASSERT_TRUE(store.add(d, performance("BAREBACK"), 0).outcome.ok());
    ASSERT_TRUE(db.exec("UPDATE sysinfo SET confmail=0"));
    Draft j = draftFor(101);
    ASSERT_TRUE(store.add(j, performance("BAREBACK"), 0).outcome.ok());
    EXPECT_EQ(count("c_email"), 0);
}

TEST_F(EntrySave, DuplicateIsRefusedInsideTheRowUnlessTheRodeoTakesTwo)
{
    Draft d = draftFor(101);
    ASSERT_TRUE(store.add(d, performance("BAREBACK"), 0).outcome.ok());
    d.nextRow();
    const auto again = store.add(d, performance("BAREBACK"), 0);
    EXPECT_TRUE(again.outcome.isRefused());
    EXPECT_EQ(again.outcome.message, "SMITH, JOHN is already entered in BAREBACK INVALID ENTRY!!!");
    EXPECT_TRUE(again.outcome.bell);
    // A refusal uses up no number: scnum stays at 1001, and the event's count stays at 1.
    EXPECT_EQ(counter("scnum"), 1001);
    EXPECT_EQ(count("scores"), 1);
    ASSERT_TRUE(stats("BAREBACK"));
    EXPECT_EQ(stats("BAREBACK")->integer(fields::rstats::rcount), 1);

    ASSERT_TRUE(db.exec("UPDATE rodeo SET twoentry=1"));
    // The refused draft is offered again as it is. With twoentry set it goes through, and the
    // event's fees add up to 4000 + 4000 = 8000.
    ASSERT_TRUE(store.add(d, performance("BAREBACK"), 0).outcome.ok());
    EXPECT_EQ(count("scores"), 2);
    EXPECT_EQ(count("ridevent"), 1);  // one season row per member and event
    EXPECT_EQ(stats("BAREBACK")->integer(fields::rstats::rcount), 2);
    EXPECT_EQ(stats("BAREBACK")->fixed(fields::rstats::feeamt), money(8000));
}

TEST_F(EntrySave, AFailedRowLeavesNoTraceAndNoGap)
{
    Draft d = draftFor(101);
    ASSERT_TRUE(store.add(d, performance("BAREBACK"), 0).outcome.ok());
    // Only the mail insert is made to fail, so the entry, its counts and its numbers have to be
    // taken back together with it.
    breakInserts("c_email");
    d.nextRow();
    const auto failed = store.add(d, performance("BARREL RACING"), 0);
    ASSERT_TRUE(failed.outcome.isFailed());
    EXPECT_TRUE(failed.outcome.message.contains("BARREL RACING")) << failed.outcome.message.toStdString();
    EXPECT_TRUE(failed.outcome.message.contains("SAT PERF"));
    EXPECT_EQ(count("scores"), 1);
    // The event had no statistics row before, so none may remain; even a row with count 0 would be
    // a trace.
    EXPECT_FALSE(stats("BARREL RACING"));
    EXPECT_EQ(count("ridevent", "event='BARREL RACING'"), 0);
    EXPECT_EQ(performance("BARREL RACING").integer(fields::rodsess::ridcurr), 0);
    EXPECT_EQ(counter("scnum"), 1001);
    EXPECT_EQ(counter("cnum"), 5001);
    ASSERT_TRUE(db.exec("DROP TRIGGER broken_c_email"));
    // The draft that failed is used again and gets 1002 and 5002, the numbers that follow the
    // first entry directly.
    const auto next = store.add(d, performance("BARREL RACING"), 0);
    ASSERT_TRUE(next.outcome.ok());
    EXPECT_EQ(next.scnum, 1002);
    EXPECT_EQ(next.cnum, 5002);
}

TEST_F(EntrySave, DeleteLowersTheCountDropsLinesAndOrphansThePartner)
{
    Draft d = draftFor(101);
    d.lines = {data::Record(data::findTable(tbl::feescore))};
    // The line is given an amount only, as the number of its entry is not known until the save.
    d.lines[0].setFixed(fields::feescore::amt, money(4000));
    ASSERT_TRUE(store.add(d, performance("BAREBACK"), 0).outcome.ok());
    // a partner row naming entry 1001 (as a linked pair would)
    add("scores", {{"scnum", 900},
                   {"cnum", 4000},
                   {"rodnum", 12},
                   {"event", "BAREBACK"},
                   {"ridnum", 150},
                   {"ridnumt", 101},
                   {"cnumt", 5001},
                   {"ridert", "SMITH, JOHN"},
                   {"bknumt", 7},
                   {"ridertid", "WY0123"}});
    // Entry 900 went straight into the table, so it is not counted in the statistics. It names
    // entry 1001 through ridnumt 101 and cnumt 5001, and the delete has to clear that link.
    ASSERT_TRUE(entry(1001));
    // remove takes the row id, not the scnum. It is read now because the row is gone afterwards,
    // and the last check uses it again to show that a second delete fails.
    const qint64 id = entry(1001)->id();
    ASSERT_TRUE(store.remove(id).ok());
    EXPECT_FALSE(entry(1001));
    EXPECT_EQ(count("feescore"), 0);
    ASSERT_TRUE(stats("BAREBACK"));
    EXPECT_EQ(stats("BAREBACK")->integer(fields::rstats::rcount), 0);
    EXPECT_EQ(stats("BAREBACK")->fixed(fields::rstats::feeamt), money(0));
    EXPECT_EQ(stats("BAREBACK")->fixed(fields::rstats::prizeamt), money(0));
    ASSERT_TRUE(entry(900));
    const Entry partner(*entry(900));
    EXPECT_FALSE(partner.hasPartner());
    // The partner fields are not cleared alike: ridertid goes back to "0", ridert to an empty
    // text.
    EXPECT_EQ(partner.record().text(fields::scores::ridertid), "0");
    EXPECT_EQ(partner.record().text(fields::scores::ridert), "");
    // A delete leaves the season row, the mail already written and the ridcurr of the performance
    // as they are.
    EXPECT_EQ(count("ridevent"), 1);
    EXPECT_EQ(count("c_email"), 1);
    EXPECT_EQ(performance("BAREBACK").integer(fields::rodsess::ridcurr), 1);

    // a count already at 0 stays there
    add("scores", {{"scnum", 901}, {"rodnum", 12}, {"event", "BAREBACK"}, {"ridnum", 151}});
    ASSERT_TRUE(entry(901));
    // Entry 901 was never counted, so plainly taking one off would give -1.
    ASSERT_TRUE(store.remove(entry(901)->id()).ok());
    EXPECT_EQ(stats("BAREBACK")->integer(fields::rstats::rcount), 0);
    EXPECT_TRUE(store.remove(id).isFailed());
}

TEST_F(EntrySave, ChangeMovesTheCountKeepsNumbersAndStoresHeldLines)
{
    Draft d = draftFor(101);
    ASSERT_TRUE(store.add(d, performance("BAREBACK"), 0).outcome.ok());
    // With the stored number at 0 the change draws a new one: the scripted 0.25 ends up as 2.5.
    ASSERT_TRUE(db.exec("UPDATE scores SET rannum=0"));
    // Makes sure that the new event has no statistics row, so the change has to add one itself.
    ASSERT_TRUE(db.exec("DELETE FROM rstats WHERE event='GOAT TYING'"));
    // The draft was saved without lines, so these two go in by hand under the scnum of the entry.
    add("feescore",
        {{"scnum", 1001}, {"lnum", 1}, {"sdesc", "Entry Fee (BAREBACK)"}, {"amt", QVariant::fromValue(money(4000))}});
    add("feescore", {{"scnum", 1001}, {"lnum", 2}, {"sdesc", "DROP ME"}, {"amt", QVariant::fromValue(money(500))}});

    Draft c;
    ASSERT_TRUE(entry(1001));
    // The draft of a change starts from the stored entry, and its lines are loaded separately.
    // Before the save one line is dropped, one edited and one added.
    c.copy = Entry(*entry(1001));
    ASSERT_TRUE(c.loadLines(db, 1001));
    ASSERT_EQ(c.lines.size(), 2);
    c.lines.removeAt(1);                                    // "Delete Line" in "View Fees"
    c.lines[0].setText(fields::feescore::sdesc, "EDITED");  // and an edit there
    c.lines.append(data::Record(data::findTable(tbl::feescore)));
    // The new line gets only a text; the event and ridnum checked below are filled in by the save.
    c.lines.last().setText(fields::feescore::sdesc, "LATE FEE");
    random.pushUniform(0.25);
    const auto r = store.change(c, entry(1001)->id(), performance("GOAT TYING"), 0);
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(r.outcome.message, "SCORES record changes have been saved...");

    const auto e = entry(1001);
    ASSERT_TRUE(e);
    // The entry keeps the numbers from its first save, and the scnum counter does not move.
    EXPECT_EQ(e->integer(fields::scores::cnum), 5001);
    EXPECT_EQ(e->text(fields::scores::event), "GOAT TYING");
    EXPECT_DOUBLE_EQ(e->realValue(fields::scores::rannum), 2.5);
    EXPECT_EQ(counter("scnum"), 1001);
    ASSERT_TRUE(stats("BAREBACK"));
    // The count moves with the entry: BAREBACK goes from 1 to 0, and GOAT TYING starts at 1.
    EXPECT_EQ(stats("BAREBACK")->integer(fields::rstats::rcount), 0);
    ASSERT_TRUE(stats("GOAT TYING"));  // added for the new event
    EXPECT_EQ(stats("GOAT TYING")->integer(fields::rstats::rcount), 1);
    // Sorted by text, so "EDITED" comes before "LATE FEE". A surviving "DROP ME" would come first.
    const auto lines = data::Table(db, tbl::feescore).select("scnum=1001", {}, "sdesc");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].text(fields::feescore::sdesc), "EDITED");
    EXPECT_EQ(lines[1].text(fields::feescore::sdesc), "LATE FEE");
    EXPECT_EQ(lines[1].text(fields::feescore::event), "GOAT TYING");
    EXPECT_EQ(lines[1].integer(fields::feescore::ridnum), 101);
    EXPECT_EQ(performance("GOAT TYING").integer(fields::rodsess::ridcurr),
              0);  // a change leaves the counts of performances

    // the same event again leaves the count where it is; another rodeo is refused
    Draft same;
    same.copy = Entry(*entry(1001));
    ASSERT_TRUE(store.change(same, entry(1001)->id(), performance("GOAT TYING"), 0).outcome.ok());
    EXPECT_EQ(stats("GOAT TYING")->integer(fields::rstats::rcount), 1);
    add("rodeo", {{"rodnum", 14}, {"rname", "FALL RODEO"}});
    // The performance does exist at rodeo 14, so the refusal comes from the other rodnum and not
    // from a row that cannot be found.
    const auto moved = store.change(same, entry(1001)->id(), perf(14, "SUN PERF", "GOAT TYING"), 0);
    EXPECT_TRUE(moved.outcome.isRefused());
    EXPECT_EQ(moved.outcome.message, "AN ENTRY CANNOT BE MOVED TO ANOTHER RODEO...");
    EXPECT_EQ(entry(1001)->integer(fields::scores::rodnum), 12);
}

TEST_F(EntrySave, TeamPartnersNameEachOtherAndAChangedPositionDissolvesThePair)
{
    member(103, "JONES", "AMY", "RIVERTON", "WY0456", "JH", "", true, 21);
    member(104, "BROWN", "TOM", "LANDER", "WY0789", "JH", "", false, 33);
    // With nobody to pick yet, the first of the pair is stored at position 1 without a partner.
    Draft header = draftFor(103);
    ASSERT_TRUE(store.add(header, performance("TEAM ROPING"), 1).outcome.ok());
    ASSERT_TRUE(entry(1001));
    EXPECT_EQ(entry(1001)->integer(fields::scores::teampos), 1);
    EXPECT_FALSE(Entry(*entry(1001)).hasPartner());

    Draft heeler = draftFor(104);
    // The pick is a copy of the header's stored entry. Saving the heeler fills its own partner
    // fields and also those of entry 1001.
    heeler.partner = Entry(*entry(1001));
    ASSERT_TRUE(store.add(heeler, performance("TEAM ROPING"), 2).outcome.ok());
    ASSERT_TRUE(entry(1002));
    const Entry h(*entry(1002)), p(*entry(1001));
    EXPECT_EQ(h.teampos(), 2);
    // Each side shows the other: 1002 holds the data of member 103, and 1001 that of member 104.
    const entries::PartnerFields hp = h.partner(), pp = p.partner();
    EXPECT_EQ(hp.ridnumt, 103);
    EXPECT_EQ(hp.ridert, "JONES, AMY");
    EXPECT_EQ(hp.ridetcity, "RIVERTON, WY");
    EXPECT_EQ(hp.cnumt, 5001);
    EXPECT_EQ(hp.bknumt, 21);
    EXPECT_EQ(hp.ridertid, "WY0456");
    EXPECT_EQ(pp.ridnumt, 104);
    EXPECT_EQ(pp.ridert, "BROWN, TOM");
    EXPECT_EQ(pp.ridetcity, "LANDER, WY");
    EXPECT_EQ(pp.cnumt, 5002);
    EXPECT_EQ(pp.bknumt, 33);
    EXPECT_EQ(pp.ridertid, "WY0789");
    // One non-member is enough: 104 was stored as none, and member() is false for both entries.
    EXPECT_FALSE(h.member());
    EXPECT_FALSE(p.member());
    ASSERT_TRUE(stats("TEAM ROPING"));
    EXPECT_EQ(stats("TEAM ROPING")->integer(fields::rstats::rcount), 2);
    EXPECT_EQ(stats("TEAM ROPING")->fixed(fields::rstats::feeamt), money(9000));
    // Two entries at a fee of 4500 and a purse of 3600 make 9000 and 7200.
    EXPECT_EQ(stats("TEAM ROPING")->fixed(fields::rstats::prizeamt), money(7200));

    // a stale pick of a partner paired meanwhile is refused, nothing stored
    Draft late = draftFor(101);
    late.partner = p;
    // The copy is made to look free, as if read before the pairing, while the stored row already
    // names member 104. The store therefore has to go by the stored row.
    late.partner->record().setInteger(fields::scores::ridnumt, 0);
    EXPECT_TRUE(store.add(late, performance("TEAM ROPING"), 2).outcome.isRefused());
    EXPECT_EQ(counter("scnum"), 1002);

    // the same position without a new pick keeps the pair whole
    Draft keep;
    // This draft has no partner set, which means no new pick and not that the pair is to be split.
    keep.copy = h;
    ASSERT_TRUE(store.change(keep, h.id(), performance("TEAM ROPING"), 2).outcome.ok());
    EXPECT_EQ(Entry(*entry(1002)).partner().ridnumt, 103);
    EXPECT_EQ(Entry(*entry(1001)).partner().ridnumt, 104);

    // a new partner picked in a change leaves the former one without a partner
    Draft third = draftFor(101);
    ASSERT_TRUE(store.add(third, performance("TEAM ROPING"), 2).outcome.ok());  // 1003, an orphan heeler
    Draft repick;
    // Three entries are touched: 1001 and 1003 end up naming each other, and 1002, the former
    // partner, has its fields cleared.
    repick.copy = Entry(*entry(1001));
    ASSERT_TRUE(entry(1003));
    repick.partner = Entry(*entry(1003));
    ASSERT_TRUE(store.change(repick, entry(1001)->id(), performance("TEAM ROPING"), 1).outcome.ok());
    EXPECT_EQ(Entry(*entry(1001)).partner().ridnumt, 101);
    EXPECT_EQ(Entry(*entry(1001)).partner().cnumt, 5003);
    EXPECT_EQ(Entry(*entry(1003)).partner().ridnumt, 103);
    EXPECT_FALSE(Entry(*entry(1002)).hasPartner());
    EXPECT_EQ(Entry(*entry(1002)).record().text(fields::scores::ridert), "");

    // another position leaves both without a partner
    Draft swap;
    // Entry 1003 goes from position 2 to 1, which 1001 already has, so the pair cannot stay. Both
    // sides are cleared, and 1003 keeps its new position.
    swap.copy = Entry(*entry(1003));
    ASSERT_TRUE(store.change(swap, entry(1003)->id(), performance("TEAM ROPING"), 1).outcome.ok());
    EXPECT_FALSE(Entry(*entry(1003)).hasPartner());
    EXPECT_EQ(Entry(*entry(1003)).teampos(), 1);
    EXPECT_FALSE(Entry(*entry(1001)).hasPartner());
    EXPECT_EQ(Entry(*entry(1001)).record().text(fields::scores::ridertid), "0");
}

TEST_F(EntrySave, AFeeLineIsWrittenOnlyWhereNoOtherStationChangedItSinceItWasRead)
{
    feeBreakdown();
    Draft d = draftFor(101);
    ASSERT_TRUE(entries::buildFeeLines(db, d, 12, "BAREBACK", entries::FeeCaller::EntryScreen).ok());
    ASSERT_TRUE(store.add(d, performance("BAREBACK"), 0).outcome.ok());
    // The class charges make 1000 + 500 and the event's fee adds 4000.
    ASSERT_EQ(entry(1001)->fixed(fields::scores::totdue), money(5500));
    // read keeps the entry as it was when opened, beside the copy that gets edited. The lines are
    // loaded at the same moment, so each call gives a draft with its own starting point.
    auto opened = [this] {
        Draft c;
        c.copy = Entry(*entry(1001));
        c.read = entry(1001);
        EXPECT_TRUE(c.loadLines(db, 1001));
        return c;
    };
    auto insurance = [this] {
        return data::Table(db, tbl::feescore).first("sdesc='INSURANCE'")->fixed(fields::feescore::amt);
    };
    // Another station's save of the entry gives the insurance line another amount, and the total with it.
    data::Database other;
    // A second connection to the same database file plays the other station.
    ASSERT_TRUE(other.open(path()));
    // The total has to be updated first, because its subquery needs the old amount: 5500 - 500 +
    // 700 = 5700. With the line updated first, the subquery would read the new amount and the
    // total would not move.
    auto theirs = [&](qint64 cents) {
        ASSERT_TRUE(
            other.exec("UPDATE scores SET totdue=totdue-(SELECT amt FROM feescore WHERE sdesc='INSURANCE')+? "
                       "WHERE scnum=1001",
                       {cents}));
        ASSERT_TRUE(other.exec("UPDATE feescore SET amt=? WHERE sdesc='INSURANCE'", {cents}));
    };

    // Lines this draft left alone keep what the other station stored.
    Draft mine = opened();
    theirs(700);
    // Only bknum is edited. The draft still holds insurance at 500 and a total of 5500, and
    // neither may overwrite the 700 and 5700 stored since.
    mine.copy.record().setInteger(fields::scores::bknum, 12);
    ASSERT_TRUE(store.change(mine, entry(1001)->id(), performance("BAREBACK"), 0).outcome.ok());
    EXPECT_EQ(insurance(), money(700));
    EXPECT_EQ(entry(1001)->fixed(fields::scores::totdue), money(5700));
    EXPECT_EQ(entry(1001)->integer(fields::scores::bknum), 12);

    // A line both changed: refused, nothing of this draft written.
    mine = opened();
    // The stored total becomes 5700 - 700 + 800 = 5800. The draft was opened at 700 and now sets
    // the same line to 600.
    theirs(800);
    for (auto& l : mine.lines)
        if (l.text(fields::feescore::sdesc) == "INSURANCE") l.setFixed(fields::feescore::amt, money(600));
    // The total of the draft follows its lines: 1000 + 600 + 4000 = 5600.
    mine.copy.record().setFixed(fields::scores::totdue, mine.linesTotal());
    mine.copy.record().setInteger(fields::scores::bknum, 13);
    const auto r = store.change(mine, entry(1001)->id(), performance("BAREBACK"), 0);
    EXPECT_TRUE(r.outcome.isRefused());
    EXPECT_EQ(r.outcome.message, data::changedElsewhereMessage());
    EXPECT_EQ(insurance(), money(800));
    EXPECT_EQ(entry(1001)->fixed(fields::scores::totdue), money(5800));
    // Still 12: the clash on one line also holds back the new bknum of 13, which had no clash of
    // its own.
    EXPECT_EQ(entry(1001)->integer(fields::scores::bknum), 12);
}
