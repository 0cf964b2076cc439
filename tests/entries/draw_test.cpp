/*
 * Checks how draw positions and stock are handed out, and how draws are logged and saved. The
 * drawing functions get their picks from a function passed in, so most tests script the picks and
 * can state the exact result, while two larger runs use a seeded random source and check only that
 * nothing repeats. The tests that need stored rows share a fixture over a data folder: they look
 * at the log rows in trope, at the pairing of a header with its heeler, and at the save of a
 * single go field.
 */
#include "entries/draw.h"

#include <QSet>
#include <deque>
#include <vector>

#include "data/clock.h"
#include "data/names.h"
#include "data/table.h"
#include "entries/stockdraw.h"
#include "support/tempfolder.h"

using namespace testsupport;

namespace {

// Picks given in order; the count each pick was made from is recorded.
struct Picks {
    explicit Picks(const std::vector<int>& p) : left(p.begin(), p.end()) {}
    // The returned function holds a pointer to this object, so the Picks must outlive it, and its
    // copies use up the same queue.
    entries::Pick fn()
    {
        return [this](int count) {
            counts << count;
            // A script that runs out goes on with 0, the first one left; a pick too many then
            // shows up in counts.
            const int v = left.empty() ? 0 : left.front();
            if (!left.empty()) left.pop_front();
            return v;
        };
    }
    std::deque<int> left;
    QList<int> counts;
};

}  // namespace

TEST(DrawNumbers, EachPickIsAnIndexIntoTheNumbersLeftInAscendingOrder)
{
    struct Case {
        QList<bool> taken;
        std::vector<int> picks;  // not an initializer_list: its array would not outlive the table
        QList<int> numbers;
        QList<int> counts;
    };
    // In the first case the numbers left are 1 2 3 4: pick 2 takes 3, pick 0 takes 1, pick 1 of
    // the remaining 2 4 takes 4, and 2 is left. In the third, five rows offer 1 to 5 but only two
    // draw: pick 4 gives 5, pick 0 gives 1, and the other rows keep 0.
    const QList<Case> cases = {
        {{true, true, true, true}, {2, 0, 1, 0}, {3, 1, 4, 2}, {4, 3, 2, 1}},
        {{true}, {0}, {1}, {1}},
        // Short go: only the picked rows draw, from 1 to n over every row.
        {{false, true, false, true, false}, {4, 0}, {0, 5, 0, 1, 0}, {5, 4}},
        {{false, false}, {}, {0, 0}, {}},
        {{}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        Picks p(c.picks);
        EXPECT_EQ(entries::drawNumbers(c.taken, p.fn()), c.numbers);
        EXPECT_EQ(p.counts, c.counts);
    }
}

TEST(DrawNumbers, FifteenHundredRowsGetOneToFifteenHundredEachOnce)
{
    data::Random random(11);
    // The pick is an index, so the highest one asked for is count - 1.
    const QList<int> got =
        entries::drawNumbers(QList<bool>(1500, true), [&](int count) { return random.range(0, count - 1); });
    QSet<int> seen(got.begin(), got.end());
    // Only the three checks together prove the draw: 1500 different whole numbers between 1 and
    // 1500 must be each of them once.
    EXPECT_EQ(seen.size(), 1500);
    EXPECT_EQ(*std::min_element(got.begin(), got.end()), 1);
    EXPECT_EQ(*std::max_element(got.begin(), got.end()), 1500);
}

TEST(DrawNumbers, ReverseOrderRunsFromTheHighestFirstGoPosition)
{
    // A position p becomes n + 1 - p, here with n = 4: 3 gives 2, 1 gives 4, 4 gives 1 and 2 gives
    // 3.
    EXPECT_EQ(entries::reverseOrder({3, 1, 4, 2}), (QList<int>{2, 4, 1, 3}));
    // A deleted entry left a gap: n is the highest position, not the row count.
    EXPECT_EQ(entries::reverseOrder({3, 1, 4}), (QList<int>{2, 4, 1}));
    // Not drawn in the 1st go: no 2nd-go position.
    EXPECT_EQ(entries::reverseOrder({0, 2, 1}), (QList<int>{0, 1, 2}));
    QList<int> eight = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(entries::reverseOrder(eight)[2], 6);
}

// The second argument is the highest number allowed, itself included. A 0 means no position, so it
// may stand in several rows, as in {0, 2, 0}; any other number may occur once.
TEST(DrawNumbers, TypedNumbersAreCheckedForRepeatsAndRange)
{
    EXPECT_TRUE(entries::positionsConsistent({3, 1, 2}, 3));
    EXPECT_TRUE(entries::positionsConsistent({0, 2, 0}, 3));
    EXPECT_FALSE(entries::positionsConsistent({2, 2, 1}, 3));
    EXPECT_FALSE(entries::positionsConsistent({1, 4, 2}, 3));
}

namespace {

class DrawData : public ::testing::Test, public DataFolder {
protected:
    data::Record entry(const char* rider, Fields more = {})
    {
        data::Record r = add("scores", {{"rodnum", 12},
                                        {"rname", "SPRING RODEO"},
                                        {"event", "TEAM ROPING"},
                                        {"perfname", "SAT PERF"},
                                        {"rider", rider}});
        data::Table t(db, tbl::scores);
        // Set after the defaults, so a test can move an entry to another rodeo or event by naming
        // rodnum or event here.
        for (const auto& [f, v] : more) r.set(QString::fromLatin1(f), v);
        // The row was already stored by add, so the extra fields need a second write.
        EXPECT_TRUE(t.update(r));
        return r;
    }
    data::ManualClock clock;
};

}  // namespace

// Five calls leave three rows. The first call makes the counter row of BARREL RACING, the change
// adds a row with a rider, and both process counts go back to the counter row, passing over the
// change row. POLE BENDING has no counter row yet and gets its own.
TEST_F(DrawData, TheCounterRowIsTheFirstRowWithoutARiderAndChangeRowsAreAppended)
{
    // The log is built before the time is set, and the stamps below still show the later times: it
    // reads the clock at each call.
    entries::DrawLog log(db, clock);
    clock.setNow(QDateTime(QDate(2027, 4, 1), QTime(8, 30, 5)));
    ASSERT_TRUE(log.countManual(12, "SPRING RODEO", "BARREL RACING"));
    ASSERT_TRUE(log.logChange(12, "SPRING RODEO", "BARREL RACING", "ADAMS, AL", 3, 7));
    clock.setNow(QDateTime(QDate(2027, 4, 1), QTime(9, 0, 0)));
    ASSERT_TRUE(log.countProcess(12, "SPRING RODEO", "BARREL RACING"));
    ASSERT_TRUE(log.countProcess(12, "SPRING RODEO", "BARREL RACING"));
    ASSERT_TRUE(log.countProcess(12, "SPRING RODEO", "POLE BENDING"));

    const auto rows = this->rows("trope", {}, {});
    // The rows are indexed below, so a wrong number of them must end the test here.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].integer(fields::trope::manualbtn), 1);
    // Each button has its own date: counting the process at 09:00 leaves this one at 08:30:05.
    EXPECT_EQ(rows[0].text(fields::trope::mandate), "2027-04-01 08:30:05");
    EXPECT_EQ(rows[0].integer(fields::trope::processbtn), 2);
    EXPECT_EQ(rows[0].text(fields::trope::prdate), "2027-04-01 09:00:00");
    EXPECT_EQ(rows[0].text(fields::trope::rider), "");
    EXPECT_EQ(rows[1].text(fields::trope::rider), "ADAMS, AL");
    EXPECT_EQ(rows[1].integer(fields::trope::olddnum), 3);
    EXPECT_EQ(rows[1].integer(fields::trope::newdnum), 7);
    EXPECT_EQ(rows[1].integer(fields::trope::processbtn), 0);
    EXPECT_EQ(rows[1].text(fields::trope::prdate), "");
    EXPECT_EQ(rows[2].text(fields::trope::event), "POLE BENDING");
    EXPECT_EQ(rows[2].integer(fields::trope::processbtn), 1);
    EXPECT_EQ(rows[2].integer(fields::trope::manualbtn), 0);
    EXPECT_EQ(rows[2].text(fields::trope::mandate), "");
    EXPECT_EQ(data::findTable(tbl::trope)->fieldNames(),
              (QStringList{"rodnum", "rname", "event", "rider", "processbtn", "prdate", "manualbtn", "mandate",
                           "olddnum", "newdnum"}));
}

TEST_F(DrawData, AHeadersHeelerIsTheEntryHoldingItsPartnerConfirmationNumber)
{
    data::Table scores(db, tbl::scores);
    // The partner member holds two heeler entries; only 7002 is this header's.
    entry("OTHER, HEADER", {{"teampos", 1}, {"ridnumt", 50}, {"cnumt", 7001}});
    const auto first = entry("HEEL, A", {{"teampos", 2}, {"ridnum", 50}, {"cnum", 7001}});
    const auto second = entry("HEEL, A", {{"teampos", 2}, {"ridnum", 50}, {"cnum", 7002}});
    const auto header = entry("HEAD, H", {{"teampos", 1}, {"ridnumt", 50}, {"cnumt", 7002}});
    // The header's ridnumt and cnumt, 50 and 7002, must equal the heeler's ridnum and cnum. Both
    // heeler entries carry the same rider name, so only the id tells which one was found.
    auto h = entries::heelerOf(scores, header);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->id(), second.id());

    // A copied header's cnumt names no entry: the partner member's first heeler entry.
    const auto copied = entry("HEAD, C", {{"teampos", 1}, {"ridnumt", 50}, {"cnumt", 999}});
    h = entries::heelerOf(scores, copied);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->id(), first.id());

    // An orphan, a heeler at another rodeo or in another event: none.
    EXPECT_FALSE(entries::heelerOf(scores, entry("ORPHAN, O", {{"teampos", 1}})));
    entry("HEEL, B", {{"teampos", 2}, {"ridnum", 60}, {"cnum", 8000}, {"rodnum", 13}});
    entry("HEEL, B", {{"teampos", 2}, {"ridnum", 60}, {"cnum", 8001}, {"event", "BREAKAWAY"}});
    // The confirmation number 8000 does exist, but at rodeo 13, and the member's other heeler
    // entry is in BREAKAWAY. Neither the exact match nor the fallback to the member's first entry
    // may reach outside the header's rodeo and event.
    EXPECT_FALSE(entries::heelerOf(scores, entry("HEAD, D", {{"teampos", 1}, {"ridnumt", 60}, {"cnumt", 8000}})));
}

TEST_F(DrawData, SavingWritesOnlyTheGoFieldByIdAndIsWholeOrNothing)
{
    auto a = entry("ADAMS, AL", {{"teampos", 1}, {"ridnumt", 50}, {"cnumt", 7002}, {"posdraw", 1}});
    // The heeler starts with other positions than the header in both goes, so it shows which of
    // its fields the save touched.
    auto heeler = entry("HEEL, A", {{"teampos", 2}, {"ridnum", 50}, {"cnum", 7002}, {"posdraw", 9}, {"posdraw1", 4}});
    QList<data::Record> originals = {a};
    // Another station types a score meanwhile; it survives the save.
    ASSERT_TRUE(db.exec("UPDATE scores SET score=755 WHERE id=?", {a.id()}));
    // The two lists run in parallel: the rows as they should become, and the same rows as they
    // were read.
    QList<data::Record> rows = originals;
    rows[0].setInteger(fields::scores::posdraw1, 2);
    // The result is an error that tests true on failure, so EXPECT_FALSE means that the save went
    // through.
    EXPECT_FALSE(entries::saveDrawField(db, rows, originals, "posdraw1", true));
    auto stored = data::Table(db, tbl::scores).byId(a.id());
    EXPECT_EQ(stored->integer(fields::scores::posdraw1), 2);
    EXPECT_EQ(stored->integer(fields::scores::score), 755);
    auto h = data::Table(db, tbl::scores).byId(heeler.id());
    // The heeler paired through 50 and 7002 follows its header: its 2nd-go position goes from 4 to
    // 2, while its 1st-go position stays 9.
    EXPECT_EQ(h->integer(fields::scores::posdraw1), 2);
    EXPECT_EQ(h->integer(fields::scores::posdraw), 9);

    // A heeler that cannot be written leaves the header as it was too.
    ASSERT_TRUE(
        db.exec("CREATE TRIGGER nope BEFORE UPDATE OF posdraw1 ON scores WHEN NEW.teampos=2 "
                "BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // The next save starts from the row as now stored, with position 2 and the score typed
    // meanwhile.
    originals = {*stored};
    rows = originals;
    rows[0].setInteger(fields::scores::posdraw1, 3);
    EXPECT_TRUE(entries::saveDrawField(db, rows, originals, "posdraw1", true));
    EXPECT_EQ(data::Table(db, tbl::scores).byId(a.id())->integer(fields::scores::posdraw1), 2);
}

TEST(StockDraw, EveryAnimalOnceBeforeAnyRepeatsAndRepeatsAreMarked)
{
    const QStringList animals = {"101 BLACKJACK", "202 DUSTY", "303 THUNDER"};
    // Pick 1 takes 202, then 0 takes 101 and 0 takes 303, which empties the first round. All three
    // animals come back for the second round, where 2, 0, 0 give 303, 101, 202, and the seventh
    // entry opens a third round with 303.
    Picks p({1, 0, 0, 2, 0, 0, 2});
    EXPECT_EQ(entries::drawStock(7, animals, 0, "BULL RIDING", p.fn()),
              (QStringList{"202 DUSTY", "101 BLACKJACK", "303 THUNDER", "303 THUNDER (RR)", "101 BLACKJACK (RR)",
                           "202 DUSTY (RR)", "303 THUNDER (RR)"}));
    // One pick per animal, also when only one is free.
    EXPECT_EQ(p.counts, (QList<int>{3, 2, 1, 3, 2, 1, 3}));
}

// For goat tying, rotgoat is the number of entries in a row that one animal serves. With 3 and
// goats A and B, entries 1 to 3 get A, 4 to 6 get B, 7 to 9 get A again, now marked, and the tenth
// gets B. The event is matched whatever its case or outer spaces; bull riding ignores rotgoat.
TEST(StockDraw, GoatsServeGroupsOfConsecutiveEntries)
{
    struct Case {
        int rotgoat;
        QString event;
        QStringList animals;
        int entries;
        QStringList expected;
    };
    const QList<Case> cases = {
        {2, "Goat Tying", {"G1"}, 5, {"G1", "G1", "G1 (RR)", "G1 (RR)", "G1 (RR)"}},
        {1, "GOAT TYING", {"G1"}, 5, {"G1", "G1 (RR)", "G1 (RR)", "G1 (RR)", "G1 (RR)"}},
        {3, " goat tying ", {"A", "B"}, 10, {"A", "A", "A", "B", "B", "B", "A (RR)", "A (RR)", "A (RR)", "B (RR)"}},
        {3, "BULL RIDING", {"A", "B"}, 3, {"A", "B", "A (RR)"}},
    };
    for (const auto& c : cases) {
        // Zeros take the first animal left each time, so the animals come up in the order of the
        // list.
        Picks p({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(entries::drawStock(c.entries, c.animals, c.rotgoat, c.event, p.fn()), c.expected)
            << c.event.toStdString() << " " << c.rotgoat;
    }
}

// The limit counts the mark too: 21 characters and the 5 of " (RR)" make 26, one too many, so the
// closing bracket goes.
TEST(StockDraw, NamesAreCutToTwentyFiveAndNoStockDrawsNothing)
{
    Picks p({0, 0, 0});
    EXPECT_EQ(entries::drawStock(1, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ12"}, 0, "BAREBACK", p.fn()),
              (QStringList{"ABCDEFGHIJKLMNOPQRSTUVWXY"}));
    // A repeat of a 21-character name loses part of its mark.
    EXPECT_EQ(entries::drawStock(2, {"ABCDEFGHIJKLMNOPQRSTU"}, 0, "BAREBACK", p.fn()),
              (QStringList{"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU (RR"}));
    EXPECT_TRUE(entries::drawStock(4, {}, 0, "BAREBACK", p.fn()).isEmpty());
    data::Random random(3);
    QStringList sixty;
    for (int i = 0; i < 60; ++i) sixty << QStringLiteral("S%1").arg(i);
    const QStringList drawn =
        entries::drawStock(60, sixty, 0, "BULL RIDING", [&](int count) { return random.range(0, count - 1); });
    // Sixty entries use up sixty animals in exactly one round, so no name may come twice.
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()).size(), 60);
}
