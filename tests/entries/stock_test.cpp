/*
 * Saves, changes, copies and deletes the stock animals of a rodeo and reads the rstock rows back
 * after the calls. Each test starts from rodeo 12 with three animals and rodeo 15 with
 * performances but no stock. A call is judged twice: by the outcome it returns (message, bell,
 * refusal) and by the rows and the number counter it leaves. Steps within a test build on each
 * other, such as the second copy that meets the rows of the first, so their order matters.
 */
#include "entries/stock.h"

#include "data/names.h"
#include "data/table.h"
#include "support/tempfolder.h"

using namespace testsupport;

namespace {

// googletest builds a new fixture for each test, so rows and counter start afresh every time.
class StockData : public ::testing::Test, public DataFolder {
protected:
    StockData()
    {
        add("rodeo", {{"rodnum", 12}, {"rname", "SPRING RODEO"}});
        add("rodeo", {{"rodnum", 15}, {"rname", "FALL CLASSIC"}});
        // FRI with BULL RIDING JR is added before SAT with BULL RIDING on purpose: a search by the
        // beginning of the event name could stop at FRI. No performance has SADDLE BRONC.
        for (auto [perf, event] : {std::pair{"FRI", "BULL RIDING JR"}, {"SAT", "BULL RIDING"}, {"SUN", "BAREBACK"}})
            add("rodsess", {{"rodnum", 15}, {"perfname", perf}, {"event", event}});
        add("rstock", {{"stnum", 41},
                       {"rodnum", 12},
                       {"rnumname", "SPRING RODEO"},
                       {"perfname", "SAT PERF"},
                       {"event", "BULL RIDING"},
                       {"sname", "A1"}});
        add("rstock", {{"stnum", 42},
                       {"rodnum", 12},
                       {"rnumname", "SPRING RODEO"},
                       {"perfname", "SAT PERF"},
                       {"event", "BAREBACK"},
                       {"sname", "A2"}});
        add("rstock", {{"stnum", 43},
                       {"rodnum", 12},
                       {"rnumname", "SPRING RODEO"},
                       {"perfname", "SAT PERF"},
                       {"event", "SADDLE BRONC"},
                       {"sname", "A3"}});
        // The counter holds the last number given, so the next animal gets 101. That is clear of
        // 41 to 43 and lets the tests find new rows by stnum>100.
        setCounter("stnum", 100);
    }
};

}  // namespace

TEST_F(StockData, SaveRefusesAMissingNameOrPlaceWithoutTakingANumber)
{
    const entries::StockPlace sat{12, "SPRING RODEO", "SAT PERF", "BULL RIDING"};
    struct Case {
        QString name;
        entries::StockPlace place;
        QString message;
    };
    // Each case has one thing missing: a name of blanks only, a blank performance, or rodeo 0
    // without a name. Blanks count as empty.
    const QList<Case> cases = {
        {"   ", sat, entries::kNoStockName},
        {"DUSTY", {12, "SPRING RODEO", " ", "BULL RIDING"}, entries::kNoPerformance},
        {"DUSTY", {0, "", "SAT PERF", "BULL RIDING"}, entries::kNoPerformance},
    };
    for (const auto& c : cases) {
        const auto o = entries::saveStock(db, "A", 0, c.name, c.place);
        EXPECT_FALSE(o.ok());
        EXPECT_TRUE(o.bell);
        EXPECT_EQ(o.message, c.message);
    }
    // A refusal must come before a number is drawn, otherwise the counter would show gaps.
    EXPECT_EQ(counter("stnum"), 100);
    EXPECT_EQ(count("rstock"), 3);

    // Overwritten in each round, so after the loop it is the id of BLACKJACK, the last one saved,
    // which the change below uses.
    qint64 id = 0;
    for (const char* n : {"dusty", "THUNDER", "BLACKJACK"})
        ASSERT_TRUE(entries::saveStock(db, "A", 0, n, sat, &id).ok());
    // Three saves after the refusals: 100 + 3 = 103. The name typed as dusty is stored in
    // capitals.
    EXPECT_EQ(counter("stnum"), 103);
    const auto added = rows("rstock", "stnum>100");
    ASSERT_EQ(added.size(), 3);
    EXPECT_EQ(added[0].text(fields::rstock::sname), "DUSTY");
    EXPECT_EQ(added[2].integer(fields::rstock::stnum), 103);
    for (const auto& r : added) EXPECT_EQ(r.text(fields::rstock::perfname), "SAT PERF");

    // A change keeps the number and is refused alike without a name.
    EXPECT_FALSE(entries::saveStock(db, "C", id, "", sat).ok());
    // Moves the animal to another rodeo as well as renaming it; the number 103 must survive both.
    ASSERT_TRUE(entries::saveStock(db, "C", id, "BLACK JACK", {15, "FALL CLASSIC", "SAT", "BULL RIDING"}).ok());
    const auto changed = data::Table(db, tbl::rstock).byId(id);
    EXPECT_EQ(changed->integer(fields::rstock::stnum), 103);
    EXPECT_EQ(changed->text(fields::rstock::rnumname), "FALL CLASSIC");
    EXPECT_EQ(changed->integer(fields::rstock::rodnum), 15);
}

// The record as it was read goes in as the last argument, and the save compares against it field
// by field. A field changed on both sides is refused; one changed only elsewhere is left alone.
TEST_F(StockData, AChangeWritesOnlyWhatItChangedAndNeverOverAnotherStationsChange)
{
    const entries::StockPlace sat{12, "SPRING RODEO", "SAT PERF", "BULL RIDING"};
    // Both records are read before the updates below, so they hold the old names and events.
    const data::Record a1 = *data::Table(db, tbl::rstock).first("stnum=41");
    const data::Record a2 = *data::Table(db, tbl::rstock).first("stnum=42");
    // Another station renames both animals and moves the second to another event.
    ASSERT_TRUE(db.exec("UPDATE rstock SET sname='RENAMED' WHERE stnum=41"));
    ASSERT_TRUE(db.exec("UPDATE rstock SET event='SADDLE BRONC' WHERE stnum=42"));

    // The name was A1 when read, is now RENAMED and would become DUSTY: both sides changed it, so
    // nothing is written.
    const auto refused = entries::saveStock(db, "C", a1.id(), "DUSTY", sat, nullptr, &a1);
    EXPECT_TRUE(refused.isRefused());
    EXPECT_EQ(refused.message, data::changedElsewhereMessage());
    EXPECT_EQ(data::Table(db, tbl::rstock).byId(a1.id())->text(fields::rstock::sname), "RENAMED");

    // The name alone changed here: the other station's event stays.
    const entries::StockPlace asRead{12, "SPRING RODEO", "SAT PERF", "BAREBACK"};
    // The name A2 was replaced by RENAMED only in row 41, so WIDOWMAKER meets no foreign change
    // here. BAREBACK equals the event as read and therefore does not overwrite SADDLE BRONC.
    ASSERT_TRUE(entries::saveStock(db, "C", a2.id(), "WIDOWMAKER", asRead, nullptr, &a2).ok());
    const auto kept = data::Table(db, tbl::rstock).byId(a2.id());
    EXPECT_EQ(kept->text(fields::rstock::sname), "WIDOWMAKER");
    EXPECT_EQ(kept->text(fields::rstock::event), "SADDLE BRONC");
}

TEST_F(StockData, CopyPlacesEachAnimalAtTheTargetsPerformanceOfItsExactEvent)
{
    int copied = 0;
    // By event, A1 goes to SAT and A2 to SUN; A3 finds no match and keeps its old performance
    // name.
    const auto o = entries::copyStock(db, 12, entries::StockTarget{15, "FALL CLASSIC"}, &copied);
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.message, " Copy Process Complete... PLEASE WAIT");
    EXPECT_EQ(o.seconds, 3);
    EXPECT_EQ(copied, 3);
    const auto target = rows("rstock", "rodnum=15");
    ASSERT_EQ(target.size(), 3);
    EXPECT_EQ(target[0].text(fields::rstock::sname), "A1");
    EXPECT_EQ(target[0].text(fields::rstock::perfname), "SAT");  // not FRI's "BULL RIDING JR"
    // The copy keeps the animal's number, so 41 now stands in both rodeos and does not identify a
    // row by itself.
    EXPECT_EQ(target[0].integer(fields::rstock::stnum), 41);
    EXPECT_EQ(target[0].text(fields::rstock::rnumname), "FALL CLASSIC");
    EXPECT_EQ(target[1].text(fields::rstock::perfname), "SUN");
    EXPECT_EQ(target[2].text(fields::rstock::perfname), "SAT PERF");  // no SADDLE BRONC at the target
    EXPECT_EQ(count("rstock", "rodnum=12"), 3);

    // The blanks around the name are gone in the message. The count still holds 3 from the first
    // copy and must be set back to 0 by the refusal.
    const auto again = entries::copyStock(db, 12, entries::StockTarget{15, " FALL CLASSIC "}, &copied);
    EXPECT_FALSE(again.ok());
    EXPECT_EQ(again.title, "ERROR");
    EXPECT_TRUE(again.bell);
    EXPECT_EQ(again.message, "RODEO FALL CLASSIC ALREADY CONTAINS STOCK ENTRIES...TRY AGAIN!");
    EXPECT_EQ(copied, 0);
    EXPECT_EQ(count("rstock"), 6);
    EXPECT_FALSE(entries::copyStock(db, 12, entries::StockTarget{12, "SPRING RODEO"}).ok());
    const auto none = entries::copyStock(db, 12, std::nullopt);
    EXPECT_EQ(none.message, "PLEASE PICK THE RODEO TO COPY THE STOCK TO...");

    // A copy that fails half way leaves nothing behind.
    ASSERT_TRUE(
        db.exec("CREATE TRIGGER nope BEFORE INSERT ON rstock WHEN NEW.sname='A2' BEGIN SELECT RAISE(ABORT,'no'); END"));
    add("rodeo", {{"rodnum", 16}, {"rname", "WINTER"}});
    EXPECT_FALSE(entries::copyStock(db, 12, entries::StockTarget{16, "WINTER"}).ok());
    // ABORT in SQLite undoes only the failing statement. Rows inserted before A2 disappear only if
    // the copy rolls back its whole transaction.
    EXPECT_EQ(count("rstock", "rodnum=16"), 0);
}

TEST_F(StockData, DeleteAllTakesEveryAnimalOfOneRodeoOnly)
{
    // Gives rodeo 15 a row to lose; without it a delete that ignored the rodeo number would pass
    // too.
    add("rstock", {{"rodnum", 15}, {"rnumname", "FALL CLASSIC"}, {"sname", "B1"}});
    const auto o = entries::deleteAllStock(db, 12);
    EXPECT_TRUE(o.ok());
    EXPECT_EQ(o.message, "Roughstock Deleted...");
    EXPECT_TRUE(o.bell);
    EXPECT_TRUE(o.noWait);
    EXPECT_EQ(count("rstock", "rodnum=12"), 0);
    EXPECT_EQ(count("rstock", "rodnum=15"), 1);
}
