/*
 * Runs ui::present, ui::guard and ui::perform against a ScriptedInteraction instead of real
 * windows, then checks what was shown and what the rider table holds. The first test turns one
 * data::Outcome at a time into a recorded call and compares its fields. The second throws inside a
 * guarded action while transactions are open, then runs a normal action on the same context and
 * database, where any leftover of a fault would show.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/faultpoint.h"
#include "data/fixed.h"
#include "data/names.h"
#include "data/table.h"
#include "support/scriptedinteraction.h"
#include "support/tempfolder.h"
#include "ui/action.h"
#include "ui/interaction.h"

using testsupport::DataFolder;
using testsupport::ScriptedInteraction;

TEST(Present, EachOutcomeShowsTheWayItAsks)
{
    // The fields seconds, noWait and bell are compared only in rows of kind "timed".
    struct Case {
        data::Outcome outcome;
        const char* kind;
        double seconds;
        bool noWait;
        bool bell;
    };
    const Case cases[] = {
        {data::Outcome::done("RODEO record added...", 2), "timed", 2, false, false},
        {data::Outcome::done("Working...").withoutWaiting(), "timed", 0, true, false},
        {data::Outcome::refused("A RODEO # has not been entered...").withBell(), "timed", 0, false, true},
        {data::Outcome::failed("The table rider could not be read.").inBox("ERROR"), "message", 0, false, false},
        {data::Outcome::done().withBell(), "bell", 0, false, true},
    };
    for (const auto& c : cases) {
        ScriptedInteraction ia;
        if (QString(c.kind) == "message") ia.answerMessage(ui::Button::Ok);
        ui::present(ia, c.outcome);
        // Stops the test before first() could be called on an empty list.
        ASSERT_EQ(ia.calls().size(), 1) << c.kind;
        const auto& call = ia.calls().first();
        EXPECT_EQ(call.kind, c.kind);
        EXPECT_EQ(call.text, c.outcome.message);
        if (call.kind == "timed") {
            EXPECT_EQ(call.seconds, c.seconds);
            EXPECT_EQ(call.noWait, c.noWait);
            EXPECT_EQ(call.bellFirst, c.bell);
        }
        if (call.kind == "message") {
            EXPECT_EQ(call.title, "ERROR");
            EXPECT_EQ(call.icon, ui::Icon::Stop);
        }
    }
    // An outcome with no message, bell or box must lead to no call at all.
    ScriptedInteraction quiet;
    ui::present(quiet, data::Outcome::done());
    EXPECT_TRUE(quiet.calls().isEmpty());
}

TEST(ActionEdge, AnExceptionRollsBackTellsAndLeavesTheNextActionWorking)
{
    DataFolder f;
    ScriptedInteraction ia;
    ui::AppContext ctx;
    ctx.db = &f.db;
    ctx.interaction = &ia;

    // The exceptions an action can raise, each caught at the edge.
    const std::function<void()> faults[] = {
        [&] { data::Table(f.db, "nosuchtable"); },
        [&] {
            data::Record r(data::findTable(tbl::rider));
            r.text("nosuchfield");
        },
        [&] { (void)data::Fixed::ratio(data::Fixed(1, 2), data::Fixed(0, 2), 2); },
        [&] {
            // Armed and reached at once, so this fault too is raised after the insert.
            data::armFaultPoint("test.save");
            data::faultPoint("test.save");
        },
    };
    for (const auto& fault : faults) {
        ia.answerMessage(ui::Button::Ok, "Nothing was stored");
        const bool ok = ui::guard(ctx, "Membership Entry", [&] {
            // The exception skips commit and leaves two levels open, this one and the bare begin()
            // below. Both must be gone, and row 7 with them, when guard returns.
            data::Transaction outer(f.db);
            // A failed ASSERT inside a lambda leaves only the lambda, not the test.
            ASSERT_TRUE(f.db.exec("INSERT INTO rider (ridnum, lname) VALUES (7, 'HALF')"));
            f.db.begin();  // a nested step left open by the fault
            fault();
            outer.commit();
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(f.db.transactionDepth(), 0);
        EXPECT_EQ(f.count("rider"), 0);
        ASSERT_FALSE(ia.callsOf("message").isEmpty());
        EXPECT_EQ(ia.callsOf("message").last().title, "Membership Entry");
    }
    // The armed name is replaced before the normal action runs.
    data::armFaultPoint({});
    EXPECT_TRUE(ia.allUsed());

    // The next action runs as usual; its outcome is shown.
    const data::Outcome o = ui::perform(ctx, "Membership Entry", [&] {
        data::Transaction tx(f.db);
        EXPECT_TRUE(f.db.exec("INSERT INTO rider (ridnum, lname) VALUES (8, 'WHOLE')"));
        tx.commit();
        return data::Outcome::done("Membership record added...", 2);
    });
    EXPECT_TRUE(o.ok());
    // Only row 8 counts: none of the three faults left its row 7 behind.
    EXPECT_EQ(f.count("rider"), 1);
    EXPECT_EQ(ia.timedTexts().last(), "Membership record added...");
}
