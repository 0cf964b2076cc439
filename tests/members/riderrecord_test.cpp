#include "data/settings.h"
#include "data/table.h"
#include "members/riderrecord.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

using namespace members;

namespace {
struct Roll : testsupport::DataFolder {
    Roll()
    {
        EXPECT_TRUE(db.exec("UPDATE sysinfo SET ridnum=41, regnum=3, ropest='TX'"));
    }
    qint64 counter() { return data::Settings(db).read()->integer("ridnum"); }
    int members() { return data::Table(db, "rider").count(); }

    static data::Record john()
    {
        data::Record r = blankRider();
        r.setLogical("member", true);
        r.setText("grade", "10");
        r.setText("ropinst", "TX");
        r.setText("fname", " john");
        r.setText("lname", "smith ");
        r.setText("morf", "M");
        r.setText("clss", "HS");
        r.setDate("bday", QDate(1996, 4, 2));
        r.setText("natmemnum", "tx0012");
        r.setText("city", "amarillo");
        r.setText("email", "John.Smith@Example.com");
        r.setText("notes", "not from the screen");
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
    EXPECT_EQ(row->text("rnumber"), "03");
    EXPECT_EQ(row->text("fullname"), "SMITH, JOHN");
    EXPECT_EQ(row->text("lname"), "SMITH");
    EXPECT_EQ(row->text("natmemnum"), "TX0012");
    EXPECT_EQ(row->text("city"), "AMARILLO");
    EXPECT_EQ(row->text("email"), "John.Smith@Example.com");  // kept as typed
    EXPECT_EQ(row->text("notes"), "");
    EXPECT_EQ(f.counter(), 42);

    // A second add gets the next number; a two-digit association number has no extra zero.
    ASSERT_TRUE(f.db.exec("UPDATE sysinfo SET regnum=12"));
    data::Record jane = Roll::john();
    jane.setText("fname", "jane");
    const SaveResult second = roll.addMember(jane);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.row.integer("ridnum"), 43);
    EXPECT_EQ(second.row.text("rnumber"), "12");
}

TEST(MemberRecord, RefusedSaveTakesNoNumber)
{
    Roll f;
    MemberRoll roll(f.db);
    data::Record r = Roll::john();
    r.setText("grade", "");
    r.setText("fname", "");
    r.setDate("bday", QDate());
    SaveResult res = roll.addMember(r);
    EXPECT_TRUE(res.outcome.isRefused());
    ASSERT_TRUE(res.outcome.isRefused());
    EXPECT_EQ(res.outcome.message, "A GRADE MUST BE ENTERED BEFORE SAVING THIS ENTRY...");
    EXPECT_EQ(res.outcome.title, "error...");

    data::Record nonMember = Roll::john();
    nonMember.setLogical("member", false);
    res = roll.addMember(nonMember);
    ASSERT_TRUE(res.outcome.isRefused());
    EXPECT_EQ(res.outcome.title, "ERROR");
    EXPECT_EQ(res.outcome.message, "A MEMBERSHIP DATE MUST BE ENTERED...");
    EXPECT_FALSE(res.outcome.bell);

    EXPECT_EQ(f.counter(), 41);
    EXPECT_EQ(f.members(), 0);
    // The next member added gets the counter's next number.
    EXPECT_EQ(roll.addMember(Roll::john()).row.integer("ridnum"), 42);
}

TEST(MemberRecord, AddWhileSettingsLockedTakesNoNumberAndWritesNoRow)
{
    Roll f;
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
        ASSERT_TRUE(other.exec("UPDATE rider SET stateinfo='2027-01-10', aapts=12345, sndmail=1, notes='kept' WHERE ridnum=42"));
    }

    copy.setText("lname", "smithson");
    copy.setText("fname", "jon ");
    copy.setText("city", "lubbock");
    copy.setText("rnumber", "99");  // not a field of the screen
    const SaveResult res = roll.saveChanges(copy);
    ASSERT_TRUE(res.ok()) << res.outcome.message.toStdString();
    EXPECT_EQ(res.outcome.message, "Membership record changes have been saved...");

    const auto row = roll.byRidnum(42);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("fullname"), "SMITHSON, JON");
    EXPECT_EQ(row->text("city"), "LUBBOCK");
    EXPECT_EQ(row->text("stateinfo"), "2027-01-10");
    EXPECT_EQ(row->fixed("aapts").toString(), "123.45");
    EXPECT_TRUE(row->logical("sndmail"));
    EXPECT_EQ(row->text("notes"), "kept");
    EXPECT_EQ(row->text("rnumber"), "03");
    EXPECT_EQ(f.members(), 1);

    // A change that fails the checks writes nothing.
    copy.setText("lname", "");
    EXPECT_TRUE(roll.saveChanges(copy).outcome.isRefused());
    EXPECT_EQ(roll.byRidnum(42)->text("lname"), "SMITHSON");
}

TEST(MemberRecord, ChangeOfMemberDeletedElsewhereFails)
{
    Roll f;
    MemberRoll roll(f.db);
    const SaveResult added = roll.addMember(Roll::john());
    ASSERT_TRUE(f.db.exec("DELETE FROM rider"));
    const SaveResult res = roll.saveChanges(added.row);
    EXPECT_TRUE(res.outcome.isFailed());
    EXPECT_FALSE(res.outcome.message.isEmpty());
    EXPECT_EQ(f.members(), 0);
}

TEST(MemberRecord, FullNameOfLongestNames)
{
    const QString l(20, 'L'), fn(15, 'F');
    data::Record r = blankRider();
    r.setText("lname", l);
    r.setText("fname", fn);
    applyInvariants(r);
    EXPECT_EQ(r.text("fullname").size(), 37);
    EXPECT_EQ(r.text("fullname"), l + ", " + fn);
}

TEST(MemberRecord, ControlCharactersInTypedTextAreRefusedNamingTheField)
{
    Roll f;
    MemberRoll roll(f.db);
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
        EXPECT_TRUE(res.outcome.message.contains(QStringLiteral("field %1 ").arg(c.field))) << res.outcome.message.toStdString();
        EXPECT_EQ(res.focusField, c.field);
    }
    EXPECT_EQ(f.counter(), 41);  // no number taken
    EXPECT_EQ(f.members(), 0);

    const SaveResult added = roll.addMember(Roll::john());
    ASSERT_TRUE(added.ok());
    data::Record changed = added.row;
    changed.setText("fname", "JANE\nDOE");
    const SaveResult res = roll.saveChanges(changed);
    ASSERT_TRUE(res.outcome.isRefused());
    EXPECT_EQ(res.focusField, "fname");
    EXPECT_EQ(roll.byRidnum(42)->text("fullname"), "SMITH, JOHN");
}
