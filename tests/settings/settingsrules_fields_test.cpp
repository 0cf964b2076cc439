/*
 * Checks the rules applied when a user leaves a field of the settings editor, without any screen.
 * leaveField gets the value first shown and the value now in the field, and its outcome tells
 * whether the new one was written, left alone, refused or failed. The tests then read the settings
 * record back from the database, and some open a second connection to act as another station.
 * leaveFinalsAmount does the same for the finals amounts and also keeps their stored total up to
 * date.
 */
#include <gtest/gtest.h>

#include "data/names.h"
#include "data/settings.h"
#include "settings/fieldrules.h"
#include "support/tempfolder.h"

using namespace settings;

namespace {

struct Editor : testsupport::DataFolder {
    // Reads the record from the database on each call, so a test sees what was really stored. The
    // settings record must exist, since the result is dereferenced.
    data::Record stored() { return *data::Settings(db).read(); }
};

}  // namespace

TEST(SettingsRules, MasksAsTyped)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* fitted;
    };
    // Phone digits are regrouped whatever separators were typed, and a part number keeps its part:
    // 555123 gives 555-123. States are cut to two capitals, so okla gives OK. Number fields drop
    // letters, 1a2 giving 12, and text is cut to the field's width: regname keeps 30 characters,
    // the 26 letters and 0123.
    for (const Case& c : {
             Case{"rphone", "5551234567", "555-123-4567"},
             Case{"off3cell", "555-123-4567", "555-123-4567"},
             Case{"rfax", "(555) 123.4567", "555-123-4567"},
             Case{"off1phone", "555123", "555-123"},
             Case{"rstate", "tx", "TX"},
             Case{"ropest", "okla", "OK"},
             Case{"regnum", "1a2", "12"},
             Case{"aarequire", "34", "3"},
             Case{"regname", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
             Case{"offemail", "a@b.org, c@d.org", "a@b.org, c@d.org"},
         }) {
        EXPECT_EQ(fitToField(c.field, c.typed), c.fitted) << c.field << " " << c.typed;
    }
    // Both ends of the range, 2008 and 2050, are allowed.
    EXPECT_FALSE(seasonInRange(2007));
    EXPECT_TRUE(seasonInRange(2008));
    EXPECT_TRUE(seasonInRange(2050));
    EXPECT_FALSE(seasonInRange(2051));
}

TEST(SettingsRules, LeavingAFieldStoresItsFittedValue)
{
    Editor f;
    // The third argument is the value the field showed on entry, the fourth the value on leaving;
    // a difference between them is what leads to a write.
    LeaveResult r = leaveField(f.db, "rphone", "", "5551234567");
    EXPECT_EQ(r.outcome, LeaveOutcome::Written);
    EXPECT_EQ(f.stored().text(fields::sysinfo::rphone), "555-123-4567");
    // Ten digits and two dashes make 12, so the value is stored without padding.
    EXPECT_EQ(f.stored().text(fields::sysinfo::rphone).size(), 12);

    r = leaveField(f.db, "rstate", "", "tx");
    EXPECT_EQ(r.outcome, LeaveOutcome::Written);
    EXPECT_EQ(r.stored.toString(), "TX");
    EXPECT_EQ(f.stored().text(fields::sysinfo::rstate), "TX");

    EXPECT_EQ(leaveField(f.db, "confmail", false, true).outcome, LeaveOutcome::Written);
    EXPECT_TRUE(f.stored().logical(fields::sysinfo::confmail));
    EXPECT_EQ(leaveField(f.db, "numrod", "10", "8").outcome, LeaveOutcome::Written);
    // The value was passed as the text 8 and arrives in the column as a number.
    EXPECT_EQ(f.stored().integer(fields::sysinfo::numrod), 8);

    // The password is kept protected, never as typed.
    EXPECT_EQ(leaveField(f.db, "ftppass", "", "s3cret").outcome, LeaveOutcome::Written);
    // The column must differ from the typed text, while readFtpPassword gives the typed text back.
    EXPECT_NE(f.stored().text(fields::sysinfo::ftppass), "s3cret");
    EXPECT_EQ(data::Settings(f.db).readFtpPassword(), "s3cret");

    // Counters and fields the editor does not show are never written from it.
    EXPECT_EQ(leaveField(f.db, "ridnum", 0, 500).outcome, LeaveOutcome::Failed);
    EXPECT_EQ(f.stored().integer(fields::sysinfo::ridnum), 0);
}

// Whether a field changed is judged against what this station showed, not against what is stored
// now. Comparing with the stored value would take the old text on screen for an edit and overwrite
// the other station's work.
TEST(SettingsRules, MovingThroughAFieldKeepsAnotherStationsEdit)
{
    Editor f;
    // Taken before the other station writes, so from here on it is out of date, like a screen left
    // open.
    const data::Record shown = f.stored();
    data::Database other;
    ASSERT_TRUE(other.open(f.path()));
    ASSERT_TRUE(data::Settings(other).writeField("regname", "NEW NAME AT STATION 2"));
    ASSERT_TRUE(data::Settings(other).writeField("rphone", "555-000-1111"));

    // This station passes through both fields without changing them (the phone re-typed as shown).
    EXPECT_EQ(
        leaveField(f.db, "regname", shown.text(fields::sysinfo::regname), shown.text(fields::sysinfo::regname) + "   ")
            .outcome,
        LeaveOutcome::Unchanged);
    EXPECT_EQ(
        leaveField(f.db, "rphone", shown.text(fields::sysinfo::rphone), shown.text(fields::sysinfo::rphone)).outcome,
        LeaveOutcome::Unchanged);
    // The three blanks added behind the name did not count as a change either.
    EXPECT_EQ(f.stored().text(fields::sysinfo::regname), "NEW NAME AT STATION 2");
    EXPECT_EQ(f.stored().text(fields::sysinfo::rphone), "555-000-1111");
}

TEST(SettingsRules, SeasonOutsideTheRangeIsShownButOnlyAChangeIsChecked)
{
    Editor f;
    // Written with plain SQL because leaveField would refuse a season before 2008.
    ASSERT_TRUE(f.db.exec("UPDATE sysinfo SET curryear=2005"));
    EXPECT_EQ(leaveField(f.db, "curryear", 2005, 2005).outcome, LeaveOutcome::Unchanged);
    EXPECT_EQ(f.stored().integer(fields::sysinfo::curryear), 2005);

    const LeaveResult refused = leaveField(f.db, "curryear", 2005, 2051);
    EXPECT_EQ(refused.outcome, LeaveOutcome::Refused);
    EXPECT_FALSE(refused.message.isEmpty());
    // A refusal hands back the value still stored, 2005, along with its message.
    EXPECT_EQ(refused.stored.toLongLong(), 2005);
    EXPECT_EQ(f.stored().integer(fields::sysinfo::curryear), 2005);

    EXPECT_EQ(leaveField(f.db, "curryear", 2005, 2011).outcome, LeaveOutcome::Written);
    EXPECT_EQ(f.stored().integer(fields::sysinfo::curryear), 2011);
}

TEST(SettingsRules, AWriteThatCannotLockStoresNothing)
{
    // The two blocked writes below each wait out this time, so it is kept short.
    data::Database::setBusyTimeoutMs(200);
    Editor f;
    data::Database other;
    ASSERT_TRUE(other.open(f.path()));
    // Takes SQLite's write lock at once, without changing anything, so writes from the first
    // connection find the database busy until the rollback.
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    const LeaveResult r = leaveField(f.db, "regname", "", "BUSY");
    const FinalsLeave fl = leaveFinalsAmount(f.db, "fspts", data::Fixed(0, 2), data::Fixed(10000, 2));
    ASSERT_TRUE(other.exec("ROLLBACK"));
    // The timeout is set on the class, not on one connection, so it is raised again for the tests
    // that follow.
    data::Database::setBusyTimeoutMs(2000);
    EXPECT_EQ(r.outcome, LeaveOutcome::Failed);
    EXPECT_EQ(r.message, data::dataInUseMessage());
    EXPECT_EQ(fl.amount.outcome, LeaveOutcome::Failed);
    EXPECT_EQ(f.stored().text(fields::sysinfo::regname), "");
    EXPECT_EQ(f.stored().integer(fields::sysinfo::fspts), 0);
}

TEST(SettingsRules, MaxTotalPointsIsTheSumOfTheSixAmounts)
{
    Editor f;
    // Amounts are in hundredths: 10000 with two decimals is 100.00.
    const QList<std::pair<const char*, qint64>> amounts = {{"fspts", 10000}, {"f1go", 2500}, {"f2go", 2500},
                                                           {"fsgo", 2000},   {"fago", 3000}, {"fbpts", 1000}};
    FinalsLeave last;
    for (const auto& [field, units] : amounts) {
        last = leaveFinalsAmount(f.db, field, data::Fixed(0, 2), data::Fixed(units, 2));
        ASSERT_EQ(last.amount.outcome, LeaveOutcome::Written) << field;
    }
    // 100.00 + 25.00 + 25.00 + 20.00 + 30.00 + 10.00 = 210.00, returned by the sixth call once all
    // the amounts are stored.
    EXPECT_EQ(last.total.toString(), "210.00");
    EXPECT_EQ(f.stored().fixed(fields::sysinfo::ftpts).toString(), "210.00");
    EXPECT_EQ(f.stored().fixed(fields::sysinfo::fago).toString(), "30.00");

    // Another station changes an amount; leaving one here unchanged still stores the sum of what is stored.
    data::Database other;
    ASSERT_TRUE(other.open(f.path()));
    ASSERT_TRUE(data::Settings(other).writeField("f1go", QVariant::fromValue(data::Fixed(4000, 2))));
    const FinalsLeave again = leaveFinalsAmount(f.db, "fspts", data::Fixed(10000, 2), data::Fixed(10000, 2));
    EXPECT_EQ(again.amount.outcome, LeaveOutcome::Unchanged);
    // f1go went from 25.00 to 40.00, so the total rises by 15.00 to 225.00, although the amount
    // left here was unchanged.
    EXPECT_EQ(again.total.toString(), "225.00");
    EXPECT_EQ(f.stored().fixed(fields::sysinfo::ftpts).toString(), "225.00");
    EXPECT_EQ(finalsTotal(f.stored()).toString(), "225.00");

    // "999.99" takes no more and no less.
    EXPECT_EQ(leaveFinalsAmount(f.db, "fbpts", data::Fixed(1000, 2), data::Fixed(100000, 2)).amount.outcome,
              LeaveOutcome::Refused);
    // One hundredth below zero is refused, as 1000.00 is above.
    EXPECT_EQ(leaveFinalsAmount(f.db, "fbpts", data::Fixed(1000, 2), data::Fixed(-1, 2)).amount.outcome,
              LeaveOutcome::Refused);
    // ftpts is the calculated total, not one of the six amounts, so it fails outright instead of
    // being refused for its value.
    EXPECT_EQ(leaveFinalsAmount(f.db, "ftpts", data::Fixed(0, 2), data::Fixed(1, 2)).amount.outcome,
              LeaveOutcome::Failed);
    EXPECT_EQ(f.stored().fixed(fields::sysinfo::fbpts).toString(), "10.00");
    EXPECT_EQ(f.stored().fixed(fields::sysinfo::ftpts).toString(), "225.00");
}
