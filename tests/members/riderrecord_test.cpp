/*
 * Adds, changes and refuses rider rows through MemberRoll on a temporary data folder, then reads
 * them back to see what reached the table. Roll supplies the folder, its settings row and a sample
 * member, and the tests compare the returned SaveResult with the stored row and with the member
 * counter in sysinfo. Counter and row count are checked together on a refused or failed add,
 * because an add must move both or neither. One test calls applyInvariants on a bare record,
 * without a database.
 */
#include "members/riderrecord.h"

#include <gtest/gtest.h>

#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "support/tempfolder.h"

using namespace members;

namespace {
struct Roll : testsupport::DataFolder {
    // The counter holds the last number handed out, not the next free one: from 41 the first add
    // must get 42 and leave 42 behind.
    Roll() { EXPECT_TRUE(db.exec("UPDATE sysinfo SET ridnum=41, regnum=3, ropest='TX'")); }
    qint64 counter() { return data::Settings(db).read()->integer(fields::rider::ridnum); }
    int members() { return data::Table(db, tbl::rider).count(); }

    // Lower case and stray spaces let a saved row show the normalising: " john" and "smith " come
    // back as JOHN and SMITH, tx0012 as TX0012. No membership date is set, which only matters once
    // the member flag is turned off.
    static data::Record john()
    {
        data::Record r = blankRider();
        r.setLogical(fields::rider::member, true);
        r.setText(fields::rider::grade, "10");
        r.setText(fields::rider::ropinst, "TX");
        r.setText(fields::rider::fname, " john");
        r.setText(fields::rider::lname, "smith ");
        r.setText(fields::rider::morf, "M");
        r.setText(fields::rider::clss, "HS");
        r.setDate(fields::rider::bday, QDate(1996, 4, 2));
        r.setText(fields::rider::natmemnum, "tx0012");
        r.setText(fields::rider::city, "amarillo");
        r.setText(fields::rider::email, "John.Smith@Example.com");
        r.setText(fields::rider::notes, "not from the screen");
        return r;
    }
};
}  // namespace

TEST(MemberRecord, AddTakesNextNumberAndKeepsInvariants)
{
    Roll f;
    MemberRoll roll(f.db);
    const SaveResult res = roll.addMember(Roll::john());
    ASSERT_TRUE(res.ok()) << res.outcome.message.toStdString();
    EXPECT_EQ(res.outcome.message, "Membership record added...");
    EXPECT_EQ(res.outcome.seconds, 2);
    const auto row = roll.byRidnum(42);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id(), res.row.id());
    // The association number 3 from sysinfo is stored with the member as two digits, hence 03.
    EXPECT_EQ(row->text(fields::rider::rnumber), "03");
    EXPECT_EQ(row->text(fields::rider::fullname), "SMITH, JOHN");
    EXPECT_EQ(row->text(fields::rider::lname), "SMITH");
    EXPECT_EQ(row->text(fields::rider::natmemnum), "TX0012");
    EXPECT_EQ(row->text(fields::rider::city), "AMARILLO");
    EXPECT_EQ(row->text(fields::rider::email), "John.Smith@Example.com");  // kept as typed
    // john() filled notes, but the add drops it because only the fields of the screen are taken
    // over.
    EXPECT_EQ(row->text(fields::rider::notes), "");
    EXPECT_EQ(f.counter(), 42);

    // A second add gets the next number; a two-digit association number has no extra zero.
    ASSERT_TRUE(f.db.exec("UPDATE sysinfo SET regnum=12"));
    data::Record jane = Roll::john();
    // Only the first name differs from the first member, so this add also shows that a national
    // number already in the table does not stop a save.
    jane.setText(fields::rider::fname, "jane");
    const SaveResult second = roll.addMember(jane);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.row.integer(fields::rider::ridnum), 43);
    EXPECT_EQ(second.row.text(fields::rider::rnumber), "12");
}

TEST(MemberRecord, RefusedSaveTakesNoNumber)
{
    Roll f;
    MemberRoll roll(f.db);
    data::Record r = Roll::john();
    // Three fields are missing but only the grade is reported: the checks stop at the first
    // failure, and grade is looked at before first name and birth date.
    r.setText(fields::rider::grade, "");
    r.setText(fields::rider::fname, "");
    r.setDate(fields::rider::bday, QDate());
    SaveResult res = roll.addMember(r);
    EXPECT_TRUE(res.outcome.isRefused());
    ASSERT_TRUE(res.outcome.isRefused());
    EXPECT_EQ(res.outcome.message, "A GRADE MUST BE ENTERED BEFORE SAVING THIS ENTRY...");
    EXPECT_EQ(res.outcome.title, "error...");

    data::Record nonMember = Roll::john();
    nonMember.setLogical(fields::rider::member, false);
    res = roll.addMember(nonMember);
    ASSERT_TRUE(res.outcome.isRefused());
    EXPECT_EQ(res.outcome.title, "ERROR");
    EXPECT_EQ(res.outcome.message, "A MEMBERSHIP DATE MUST BE ENTERED...");
    EXPECT_FALSE(res.outcome.bell);

    EXPECT_EQ(f.counter(), 41);
    EXPECT_EQ(f.members(), 0);
    // The next member added gets the counter's next number.
    EXPECT_EQ(roll.addMember(Roll::john()).row.integer(fields::rider::ridnum), 42);
}

TEST(MemberRecord, AddWhileSettingsLockedTakesNoNumberAndWritesNoRow)
{
    Roll f;
    // The timeout is a static setting, so it is lowered before `mine` is opened: the add has to
    // run into the lock, and should give up quickly. The larger value is set before the next
    // connection opens.
    data::Database::setBusyTimeoutMs(200);
    data::Database mine;
    ASSERT_TRUE(mine.open(f.path()));
    data::Database::setBusyTimeoutMs(2000);
    data::Database other;
    ASSERT_TRUE(other.open(f.path()));
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));  // another station holds the write lock
    const SaveResult res = MemberRoll(mine).addMember(Roll::john());
    EXPECT_FALSE(res.ok());
    EXPECT_EQ(res.outcome.message, data::dataInUseMessage());
    EXPECT_FALSE(res.outcome.message.isEmpty());
    // Nothing was written inside this transaction, so the values read below show only what the add
    // did.
    ASSERT_TRUE(other.exec("ROLLBACK"));
    EXPECT_EQ(f.counter(), 41);
    EXPECT_EQ(f.members(), 0);
}

TEST(MemberRecord, ChangeWritesScreenFieldsOnly)
{
    Roll f;
    MemberRoll roll(f.db);
    const SaveResult added = roll.addMember(Roll::john());
    ASSERT_TRUE(added.ok());
    data::Record copy = added.row;  // the screen copy taken at "Edit"

    // Meanwhile another station stamps the state-office date, the calculation
    // writes all-around points and the e-mail screen marks the member.
    {
        data::Database other;
        ASSERT_TRUE(other.open(f.path()));
        ASSERT_TRUE(other.exec(
            "UPDATE rider SET stateinfo='2027-01-10', aapts=12345, sndmail=1, notes='kept' WHERE ridnum=42"));
    }

    // The copy is stale by now: its stateinfo, notes and points date from the add. Writing the
    // whole record back would wipe what the other station stored, so saveChanges may touch only
    // the screen's own fields.
    copy.setText(fields::rider::lname, "smithson");
    copy.setText(fields::rider::fname, "jon ");
    copy.setText(fields::rider::city, "lubbock");
    copy.setText(fields::rider::rnumber, "99");  // not a field of the screen
    const SaveResult res = roll.saveChanges(copy);
    ASSERT_TRUE(res.ok()) << res.outcome.message.toStdString();
    EXPECT_EQ(res.outcome.message, "Membership record changes have been saved...");

    const auto row = roll.byRidnum(42);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(fields::rider::fullname), "SMITHSON, JON");
    EXPECT_EQ(row->text(fields::rider::city), "LUBBOCK");
    EXPECT_EQ(row->text(fields::rider::stateinfo), "2027-01-10");
    // Points are held in hundredths: the 12345 written above reads as 123.45.
    EXPECT_EQ(row->fixed(fields::rider::aapts).toString(), "123.45");
    EXPECT_TRUE(row->logical(fields::rider::sndmail));
    EXPECT_EQ(row->text(fields::rider::notes), "kept");
    EXPECT_EQ(row->text(fields::rider::rnumber), "03");
    EXPECT_EQ(f.members(), 1);

    // A change that fails the checks writes nothing.
    copy.setText(fields::rider::lname, "");
    EXPECT_TRUE(roll.saveChanges(copy).outcome.isRefused());
    EXPECT_EQ(roll.byRidnum(42)->text(fields::rider::lname), "SMITHSON");
}

TEST(MemberRecord, ChangeOfMemberDeletedElsewhereFails)
{
    Roll f;
    MemberRoll roll(f.db);
    const SaveResult added = roll.addMember(Roll::john());
    // The screen copy outlives its row here. The save must report a failure rather than a refusal,
    // and must not bring the member back as a new row.
    ASSERT_TRUE(f.db.exec("DELETE FROM rider"));
    const SaveResult res = roll.saveChanges(added.row);
    EXPECT_TRUE(res.outcome.isFailed());
    EXPECT_FALSE(res.outcome.message.isEmpty());
    EXPECT_EQ(f.members(), 0);
}

TEST(MemberRecord, FullNameOfLongestNames)
{
    // 20 letters, 2 for the comma and space, and 15 letters make 37, which the full name must hold
    // uncut.
    const QString l(20, 'L'), fn(15, 'F');
    data::Record r = blankRider();
    r.setText(fields::rider::lname, l);
    r.setText(fields::rider::fname, fn);
    applyInvariants(r);
    EXPECT_EQ(r.text(fields::rider::fullname).size(), 37);
    EXPECT_EQ(r.text(fields::rider::fullname), l + ", " + fn);
}

TEST(MemberRecord, ControlCharactersInTypedTextAreRefusedNamingTheField)
{
    Roll f;
    MemberRoll roll(f.db);
    // The values carry a line break, an escape, a NUL and a tab. The NUL is joined on as a QChar
    // because inside a plain char literal it would end the string early.
    const struct {
        const char* field;
        QString value;
    } cases[] = {
        {"fname", "JO\r\nHN"},
        {"lname", QStringLiteral("SMI") + QChar(0x1b) + "TH"},
        {"city", QStringLiteral("AMA") + QChar(0) + "RILLO"},
        {"email", "john@example.com\tx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        data::Record r = Roll::john();
        r.setText(c.field, c.value);
        const SaveResult res = roll.addMember(r);
        ASSERT_TRUE(res.outcome.isRefused());
        // The space after the name belongs to the pattern: it keeps a longer field name with the
        // same beginning from matching.
        EXPECT_TRUE(res.outcome.message.contains(QStringLiteral("field %1 ").arg(c.field)))
            << res.outcome.message.toStdString();
        EXPECT_EQ(res.focusField, c.field);
    }
    EXPECT_EQ(f.counter(), 41);  // no number taken
    EXPECT_EQ(f.members(), 0);

    const SaveResult added = roll.addMember(Roll::john());
    ASSERT_TRUE(added.ok());
    data::Record changed = added.row;
    // A change goes through the same check as an add, and a refusal must leave the full name as
    // the add wrote it.
    changed.setText(fields::rider::fname, "JANE\nDOE");
    const SaveResult res = roll.saveChanges(changed);
    ASSERT_TRUE(res.outcome.isRefused());
    EXPECT_EQ(res.focusField, "fname");
    EXPECT_EQ(roll.byRidnum(42)->text(fields::rider::fullname), "SMITH, JOHN");
}
