/*
 * Builds the small database that the entry tests start from and offers helpers to extend it and
 * read it back. The constructor fills settings, events, a rodeo, fees, performances and one
 * member, mostly through the same helpers a test calls for further rows. Tests then make a Draft
 * with draftFor, pass it to the code under test, and look up the stored rows through entry, stats
 * and performance. Those lookups query the database on every call, so a record kept from before a
 * save does not show what the save changed.
 */
#pragma once

#include <gtest/gtest.h>

#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "entries/draft.h"
#include "support/tempfolder.h"

namespace entrytest {

using testsupport::Fields;

// The value is in cents with two decimals: money(4000) is 40.00.
inline data::Fixed money(qint64 cents)
{
    return data::Fixed(cents, 2);
}

// An association with entry counters at 1000/5000, confirmation e-mails on and
// money tracking off; rodeo 12 "SPRING RODEO" at LARAMIE on 04/16/2011 with
// its SAT PERF of BAREBACK (rough stock, fee 40.00, purse 30.00, running order
// 3), BARREL RACING (35.00/28.00, 7), TEAM ROPING (45.00/36.00) and GOAT TYING
// (no fee row); member 101 SMITH, JOHN of CODY, WY with an e-mail address.
struct EntryData : testsupport::DataFolder {
    EntryData()
    {
        // A counter holds the last number given out, so the first entry saved gets scnum 1001 and
        // cnum 5001.
        setCounter("scnum", 1000);
        setCounter("cnum", 5000);
        // The blanks around the server name matter, as the mail test expects the name without
        // them. EXPECT is used because gtest's ASSERT macros return from the function, which does
        // not work in a constructor.
        EXPECT_TRUE(db.exec("UPDATE sysinfo SET confmail=1, rphone=?, dolltrack=0, smtpname=?, emname=?, offemail=?",
                            {"555-123-4567", " smtp.example.org ", "WYHSRA Office", "office@example.org"}));
        event("BAREBACK", 3, "S", false, true);
        event("BARREL RACING", 7, "T", false, false);
        event("TEAM ROPING", 9, "T", true, false);
        event("GOAT TYING", 8, "T", false, false);
        add("rodeo", {{"rodnum", 12},
                      {"rname", "SPRING RODEO"},
                      {"rcity", "LARAMIE"},
                      {"rdate", QDate(2011, 4, 16)},
                      {"fstgo", true},
                      {"shtgo", true}});
        fee(12, "BAREBACK", 4000, 3000);
        fee(12, "BARREL RACING", 3500, 2800);
        fee(12, "TEAM ROPING", 4500, 3600);
        // The events must be stored before this loop, because perf copies t_or_s and tevent from
        // the event row.
        for (const char* e : {"BAREBACK", "BARREL RACING", "TEAM ROPING", "GOAT TYING"}) perf(12, "SAT PERF", e);
        member(101, "SMITH", "JOHN", "CODY", "WY0123", "HS", "john@example.org");
    }

    // porder is the number that the ridevent row of a saved entry later carries as eorder, 3 for
    // BAREBACK.
    void event(const char* name, int porder, const char* ts, bool team, bool rough)
    {
        add("events", {{"event", name}, {"porder", porder}, {"t_or_s", ts}, {"tevent", team}, {"roughstock", rough}});
    }
    void fee(qint64 rodnum, const char* event, qint64 fee, qint64 payout)
    {
        add("rodeofee", {{"rodnum", rodnum},
                         {"event", event},
                         {"fee", QVariant::fromValue(money(fee))},
                         {"payout", QVariant::fromValue(money(payout))}});
    }
    // An event that is not stored does not stop the row: it falls back to "T" and to no team
    // event. ridcurr is not set here, and the tests read it as 0 until an entry is saved.
    data::Record perf(qint64 rodnum, const char* perfname, const char* event)
    {
        const auto ev = data::Table(db, tbl::events).first("event=?", {event});
        return add("rodsess", {{"rodnum", rodnum},
                               {"perfname", perfname},
                               {"event", event},
                               {"ridmax", 20},
                               {"t_or_s", ev ? ev->text(fields::events::t_or_s) : "T"},
                               {"tevent", ev && ev->logical(fields::events::tevent)}});
    }
    // st is fixed to "WY", and fullname is put together in the form "SMITH, JOHN". natmemnum and
    // bcknum matter for pairs, where the partner's entry shows them as ridertid and bknumt.
    data::Record member(qint64 ridnum, const char* lname, const char* fname, const char* city, const char* natmemnum,
                        const char* clss, const char* email = "", bool isMember = true, qint64 bcknum = 0)
    {
        return add("rider", {{"ridnum", ridnum},
                             {"lname", lname},
                             {"fname", fname},
                             {"city", city},
                             {"st", "WY"},
                             {"natmemnum", natmemnum},
                             {"clss", clss},
                             {"email", email},
                             {"member", isMember},
                             {"bcknum", bcknum},
                             {"fullname", QString(lname) + ", " + fname}});
    }
    // Class "HS" pays an "OFFICE FEE" of 10.00 once per rodeo and an "INSURANCE" of 5.00 with every entry.
    void feeBreakdown()
    {
        // amt and nsamt are equal in both rows, so the kind of event makes no difference. A first
        // BAREBACK entry comes to 1000 + 500 + 4000 = 5500.
        add("feebrk", {{"lnum", 2},
                       {"ridclss", "HS"},
                       {"sdesc", "OFFICE FEE"},
                       {"amt", QVariant::fromValue(money(1000))},
                       {"nsamt", QVariant::fromValue(money(1000))},
                       {"uamt", true},
                       {"onetime", true}});
        add("feebrk", {{"lnum", 3},
                       {"ridclss", "HS"},
                       {"sdesc", "INSURANCE"},
                       {"amt", QVariant::fromValue(money(500))},
                       {"nsamt", QVariant::fromValue(money(500))},
                       {"uamt", true},
                       {"onetime", false}});
    }
    // Takes the first performance of the event at the rodeo, which is enough while a rodeo has one
    // performance per event.
    data::Record performance(const char* event, qint64 rodnum = 12)
    {
        const auto perf = data::Table(db, tbl::rodsess).first("rodnum=? AND event=?", {rodnum, event});
        return testsupport::foundRow(perf, "rodsess");
    }
    // An empty result means that no such row is stored, which is how the tests check that a delete
    // or a failed save left nothing.
    std::optional<data::Record> entry(qint64 scnum) { return data::Table(db, tbl::scores).first("scnum=?", {scnum}); }
    std::optional<data::Record> stats(const char* event, qint64 rodnum = 12)
    {
        return data::Table(db, tbl::rstats).first("rodnum=? AND event=?", {rodnum, event});
    }
    // A draft of member `ridnum` at rodeo 12, as the pick leaves it.
    entries::Draft draftFor(qint64 ridnum)
    {
        entries::Draft d;
        // takeMember fills the member's fields from the rider row. The rodeo name is set by hand,
        // since no rodeo is picked here.
        d.copy.takeMember(testsupport::foundRow(data::Table(db, tbl::rider).first("ridnum=?", {ridnum}), "rider"));
        d.copy.record().setText(fields::scores::rname, "SPRING RODEO");
        return d;
    }
    // Makes every insert into `table` fail, as a full disk or a broken table would.
    void breakInserts(const char* table)
    {
        // The table name is put into the text because SQL cannot bind a name as a parameter. In
        // SQLite, ABORT undoes the failing statement but leaves the transaction open, so earlier
        // writes go away only if the code under test rolls back. A test lifts the block by
        // dropping the trigger.
        ASSERT_TRUE(db.exec(
            QStringLiteral("CREATE TRIGGER broken_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'broken'); END")
                .arg(QString::fromLatin1(table))));
    }
};

}  // namespace entrytest
