/*
 * Checks how the fee lines of an entry draft are built, repointed to another event and extended.
 * The tests store class charges and rodeo fees in the test database, let buildFeeLines write into
 * a Draft, and compare the draft's lines and its totdue. What the call does depends on the draft:
 * an empty one gets new lines, while one that already holds lines keeps them and at most has its
 * fee line rewritten.
 */
#include "entries/fees.h"

#include "data/names.h"
#include "fixture.h"

using entries::Draft;
using entries::FeeCaller;
using entrytest::money;

namespace {

// Class "HS" has an office charge kept once per rodeo, a stock charge that is
// only due in rough-stock events, and an insurance line that is not kept.
struct FeeLines : ::testing::Test, entrytest::EntryData {
    FeeLines()
    {
        brk(3, "HS", "Office Charge", 500, 500, true, true);
        brk(4, "HS", "Stock Charge", 1500, 0, true, false);
        brk(6, "HS", "Insurance", 200, 200, false, false);
        // A row of another class, there to show that it stays out of the lines built for "HS".
        brk(5, "JH", "Other class", 900, 900, true, false);
    }
    void brk(int lnum, const char* clss, const char* sdesc, qint64 amt, qint64 nsamt, bool uamt, bool onetime)
    {
        add("feebrk", {{"lnum", lnum},
                       {"ridclss", clss},
                       {"sdesc", sdesc},
                       {"amt", QVariant::fromValue(money(amt))},
                       {"nsamt", QVariant::fromValue(money(nsamt))},
                       {"uamt", uamt},
                       {"onetime", onetime}});
    }
    // units() gives back the whole cents that money() put in, so a line of 40.00 appears in the
    // list as 4000.
    static QList<qint64> amounts(const Draft& d)
    {
        QList<qint64> out;
        for (const auto& l : d.lines) out << l.fixed(fields::feescore::amt).units();
        return out;
    }
};

}  // namespace

TEST_F(FeeLines, BuiltFromTheClassBreakdownAndTheRodeoFee)
{
    Draft d = draftFor(101);
    auto b = entries::buildFeeLines(db, d, 12, "BAREBACK", FeeCaller::EntryScreen);
    ASSERT_TRUE(b.ok() && b.built);
    EXPECT_FALSE(b.oneTimeTaken);
    // The insurance row holds 200 but has uamt false, so its line is present at 0. The total is
    // 500 + 1500 + 0 + 4000 = 6000.
    EXPECT_EQ(amounts(d), QList<qint64>({500, 1500, 0, 4000}));
    QStringList descs;
    QList<qint64> lnums;
    for (const auto& l : d.lines) {
        descs << l.text(fields::feescore::sdesc);
        lnums << l.integer(fields::feescore::lnum);
    }
    EXPECT_EQ(descs, QStringList({"Office Charge", "Stock Charge", "Insurance", "Entry Fee (BAREBACK)"}));
    EXPECT_EQ(lnums, QList<qint64>({3, 4, 6, 1}));
    EXPECT_TRUE(d.lines.last().logical(fields::feescore::uamt));
    EXPECT_EQ(d.copy.totdue(), money(6000));

    // once the member has stored lines at the rodeo the one-time charge is 0.00;
    // a non-stock event takes the non-stock amounts
    add("feescore", {{"scnum", 1001}, {"rodnum", 12}, {"ridnum", 101}, {"sdesc", "Office Charge"}});
    Draft next = draftFor(101);
    b = entries::buildFeeLines(db, next, 12, "BARREL RACING", FeeCaller::EntryScreen);
    EXPECT_TRUE(b.oneTimeTaken);
    // The zeros have different causes: the office charge is already taken, the stock charge uses
    // its nsamt of 0, and insurance has uamt false. That leaves the fee of 3500 as the total.
    EXPECT_EQ(amounts(next), QList<qint64>({0, 0, 0, 3500}));
    EXPECT_EQ(next.copy.totdue(), money(3500));

    // another rodeo's lines do not count; an event without a fee row costs 0.00
    Draft goat = draftFor(101);
    // No charge row has class "JR", so the fee line stands alone in the draft.
    goat.copy.record().setText(fields::scores::clss, "JR");
    b = entries::buildFeeLines(db, goat, 12, "GOAT TYING", FeeCaller::EntryScreen);
    ASSERT_EQ(goat.lines.size(), 1);
    EXPECT_EQ(goat.lines[0].text(fields::feescore::sdesc), "Entry Fee (GOAT TYING)");
    EXPECT_EQ(goat.copy.totdue(), money(0));
}

TEST_F(FeeLines, HeldLinesAreRepointedOnlyByTheEntryScreenAndOnlyToTheSameEvent)
{
    // a rodeo whose fee rows start with a longer name of the same beginning
    fee(12, "BARREL RACING 2", 9900, 0);
    // Raising the id puts the longer name first in id order, so a match on the beginning of the
    // name could find 9900 before 3500.
    ASSERT_TRUE(db.exec("UPDATE rodeofee SET id=id+100 WHERE event='BARREL RACING'"));
    Draft d = draftFor(101);
    d.lines = {entries::addedLine(nullptr), entries::addedLine(nullptr)};
    d.lines[0].setText(fields::feescore::sdesc, "Office Charge");
    d.lines[0].setFixed(fields::feescore::amt, money(500));
    d.lines[1].setText(fields::feescore::sdesc, "Entry Fee (BAREBACK)");
    d.lines[1].setFixed(fields::feescore::amt, money(4000));

    Draft team = d;
    // With TeamPosition the held lines stay as they are, yet totdue is still worked out from them:
    // 500 + 4000 = 4500.
    entries::buildFeeLines(db, team, 12, "BARREL RACING", FeeCaller::TeamPosition);
    EXPECT_EQ(team.lines[1].text(fields::feescore::sdesc), "Entry Fee (BAREBACK)");
    EXPECT_EQ(team.copy.totdue(), money(4500));

    const auto b = entries::buildFeeLines(db, d, 12, "BARREL RACING", FeeCaller::EntryScreen);
    // built is false because the draft already held lines. The fee line was rewritten in place,
    // giving 500 + 3500 = 4000.
    EXPECT_FALSE(b.built);
    EXPECT_EQ(d.lines[1].text(fields::feescore::sdesc), "Entry Fee (BARREL RACING)");
    EXPECT_EQ(d.lines[1].fixed(fields::feescore::amt), money(3500));
    EXPECT_EQ(d.copy.totdue(), money(4000));
}

TEST_F(FeeLines, AddedLinesFollowTheLastLine)
{
    const data::Record first = entries::addedLine(nullptr);
    EXPECT_EQ(first.integer(fields::feescore::lnum), 1);
    EXPECT_TRUE(first.logical(fields::feescore::uamt));
    data::Record last = first;
    last.setInteger(fields::feescore::lnum, 4);
    last.setText(fields::feescore::sdesc, "Entry Fee (BAREBACK)");
    last.setInteger(fields::feescore::scnum, 1001);
    last.setFixed(fields::feescore::amt, money(4000));
    // The new line takes scnum from the last one and counts lnum on from 4 to 5, but its text
    // starts blank and its amount at 0.
    const data::Record next = entries::addedLine(&last);
    EXPECT_EQ(next.integer(fields::feescore::lnum), 5);
    EXPECT_EQ(next.text(fields::feescore::sdesc), "");
    EXPECT_EQ(next.fixed(fields::feescore::amt), money(0));
    EXPECT_EQ(next.integer(fields::feescore::scnum), 1001);
}
