/*
 * Pins the rules for filling in and saving a membership record: the national number and its mask
 * per division, zip masks, age, the checks before saving, and the values a record opens with.
 * Nearly everything runs on plain values and in-memory records; the position list alone needs a
 * data folder. The number tests hand the DivisionState returned by one choice to the next, since
 * the result depends on the number and mask held so far as well as on the division stored with the
 * record.
 */
#include "members/membership.h"

#include <gtest/gtest.h>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "members/masks.h"
#include "members/riderrecord.h"
#include "support/tempfolder.h"

using namespace members;

namespace {
// Two characters long, which the prefix lengths in chooseTypeLeave count on: "TX" is 2 and "JTX"
// is 3.
const QString TX = QStringLiteral("TX");

// Choosing a division and then typing digits into the masked number field,
// which fills the places after the prefix, and leaving it.
QString chooseTypeLeave(const QString& division, const QString& digits)
{
    const DivisionState s = chooseDivision(data::EditMode::Add, division, {}, {}, {}, TX);
    // Cutting at the prefix drops the blanks that hold the digit places. For HS and "12", "TX    "
    // becomes "TX", then "TX12", and completion pads it to "TX0012".
    const qsizetype prefix = division == "HS" ? 2 : 3;
    return completeNatmemnum(s.natmemnum.left(prefix) + digits, s.clss);
}
}  // namespace

TEST(NationalNumber, AddModeBuildsPrefixAndPadsDigits)
{
    EXPECT_EQ(chooseTypeLeave("HS", "12"), "TX0012");
    EXPECT_EQ(chooseTypeLeave("JH", "12"), "JTX0012");
    EXPECT_EQ(chooseTypeLeave("HS", ""), "TX0000");
    EXPECT_EQ(chooseTypeLeave("JH", ""), "JTX0000");
    EXPECT_EQ(chooseTypeLeave("HS", "  7"), "TX0007");  // blanks in front are skipped
    EXPECT_EQ(chooseTypeLeave("HS", "1A2"), "TX0001");  // reading stops at a non-digit

    const DivisionState hs = chooseDivision(data::EditMode::Add, "HS", {}, {}, {}, TX);
    EXPECT_EQ(hs.clss, "HS");
    // Four blanks keep the digit places open, so the text is as long as its mask: 6 characters for
    // HS, 7 for JH.
    EXPECT_EQ(hs.natmemnum, "TX    ");
    EXPECT_EQ(hs.mask, "!!9999");
    // Switching division drops the digits typed in between.
    const DivisionState jh = chooseDivision(data::EditMode::Add, "JH", {"HS", "TX0012", hs.mask}, {}, {}, TX);
    EXPECT_EQ(jh.natmemnum, "JTX    ");
    EXPECT_EQ(jh.mask, "!!!9999");
    const DivisionState back = chooseDivision(data::EditMode::Add, "HS", {"JH", "JTX0055", jh.mask}, {}, {}, TX);
    EXPECT_EQ(back.natmemnum, "TX    ");
    // Every choice starts again, the division already chosen included.
    EXPECT_EQ(chooseDivision(data::EditMode::Add, "HS", {"HS", "TX0012", "!!9999"}, {}, {}, TX).natmemnum, "TX    ");
}

TEST(NationalNumber, ChangeModeCarriesDigitsAndRestoresStoredNumber)
{
    // The stored division chosen before any switch: mask and number unchanged.
    const DivisionState opened{"HS", "TX0012", natMask("")};
    // The fourth and fifth arguments are the stored division and number. Choosing the stored
    // division first keeps the seven-place mask passed in, whereas coming back to HS after a
    // switch, as below, gives "!!9999".
    const DivisionState same = chooseDivision(data::EditMode::Change, "HS", opened, "HS", "TX0012", TX);
    EXPECT_EQ(same.mask, "!!!!!!!");
    EXPECT_EQ(same.natmemnum, "TX0012");

    DivisionState s{"HS", "TX0012", natMask("HS")};
    // Unlike add mode, the digits survive a switch: the prefix TX becomes JTX and 0012 stays. The
    // stored arguments remain the same on every call, so switching back ends at the stored number.
    s = chooseDivision(data::EditMode::Change, "JH", s, "HS", "TX0012", TX);
    EXPECT_EQ(s.natmemnum, "JTX0012");
    EXPECT_EQ(s.mask, "!!!9999");
    s = chooseDivision(data::EditMode::Change, "HS", s, "HS", "TX0012", TX);
    EXPECT_EQ(s.natmemnum, "TX0012");
    EXPECT_EQ(s.mask, "!!9999");

    // The same round trip from the longer prefix: the J is dropped on the way to HS and returns
    // with JH.
    DivisionState j{"JH", "JTX0012", natMask("JH")};
    j = chooseDivision(data::EditMode::Change, "HS", j, "JH", "JTX0012", TX);
    EXPECT_EQ(j.natmemnum, "TX0012");
    EXPECT_EQ(j.mask, "!!9999");
    j = chooseDivision(data::EditMode::Change, "JH", j, "JH", "JTX0012", TX);
    EXPECT_EQ(j.natmemnum, "JTX0012");
    EXPECT_EQ(j.mask, "!!!9999");
}

TEST(NationalNumber, QuickAddMemberWithOtherClassification)
{
    // Opens with no division chosen; an empty number receives "J" and the state code.
    const auto a = divisionAtActivation("SENIOR GIRLS", "", TX);
    EXPECT_FALSE(a.missing);
    EXPECT_EQ(a.natmemnum, "JTX");
    EXPECT_EQ(natMask("SENIOR GIRLS"), "!!!!!!!");
    const DivisionState s =
        chooseDivision(data::EditMode::Change, "HS", {"SENIOR GIRLS", "JTX", "!!!!!!!"}, "SENIOR GIRLS", "", TX);
    // "JTX" has no digits after its prefix to carry over, so HS starts with four blank places even
    // in change mode.
    EXPECT_EQ(s.natmemnum, "TX    ");
    EXPECT_EQ(s.mask, "!!9999");
}

TEST(NationalNumber, ActivationAndCompletionEdges)
{
    const auto none = divisionAtActivation("", "", TX);
    ASSERT_TRUE(none.missing);
    EXPECT_EQ(none.missing->message, "You MUST select a Division before you continue...");
    EXPECT_EQ(none.missing->seconds, 2);
    EXPECT_TRUE(none.missing->bell);
    // With no division the number stays empty, as there is nothing to tell which prefix applies.
    EXPECT_EQ(none.natmemnum, "");
    EXPECT_EQ(divisionAtActivation("HS", "", TX).natmemnum, "TX");
    // A number already present is left alone; only an empty one receives a prefix.
    EXPECT_EQ(divisionAtActivation("HS", "TX0012", TX).natmemnum, "TX0012");

    // The division decides where the digits begin: after 2 characters for HS, after 3 for JH.
    // Numbers that already have four digits come back unchanged.
    EXPECT_EQ(completeNatmemnum("TX0012", "HS"), "TX0012");
    EXPECT_EQ(completeNatmemnum("JTX0012", "JH"), "JTX0012");  // 7 characters stay
    EXPECT_EQ(completeNatmemnum("JTX12", ""), "JTX0012");      // no division yet: 3-character prefix
}

TEST(ZipMask, CanadianProvincesTakePostalCodes)
{
    // These thirteen codes get the postal mask. Any other code tried below, the empty one
    // included, falls back to five digits; NF does so although NL is listed.
    for (const char* st : {"AB", "BC", "MB", "NB", "NL", "NT", "NS", "NU", "ON", "PE", "QC", "SK", "YT"})
        EXPECT_EQ(zipMask(st), "!9! 9!9") << st;
    for (const char* st : {"TX", "", "WA", "NF", "MX"}) EXPECT_EQ(zipMask(st), "99999") << st;
}

TEST(Masks, ApplyMask)
{
    struct Case {
        const char* mask;
        const char* typed;
        const char* want;
    };
    // In these cases "!" turns letters into capitals, "9" takes digits only, "X" keeps the
    // character as typed, and other mask characters are literals. For "k1a0b1" the blank is put in
    // when 0 meets the literal place, giving "K1A 0B1". Typing beyond the last place is dropped.
    const Case cases[] = {
        {"!9! 9!9", "k1a0b1", "K1A 0B1"},
        {"!9! 9!9", "k1a 0b1", "K1A 0B1"},  // a typed literal stands in its place
        {"!9! 9!9", "k1a", "K1A"},          // stops where the typing ends
        {"999-999-9999", "5551234567", "555-123-4567"},
        {"999-999-9999", "555-123-4567", "555-123-4567"},
        {"99999", "7a8b0c1d2", "78012"},  // a digit place skips what is no digit
        {"99999", "123456", "12345"},
        {"!!9999", "tx12", "TX12"},
        {"XX", "ab", "ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(applyMask(c.mask, c.typed), c.want) << c.mask << " " << c.typed;
}

TEST(Age, WholeYearsOnAugustFirstBeforeSeason)
{
    // Season 2011 measures age on 1 August 2010, the year before.
    EXPECT_EQ(referenceDay(2011), QDate(2010, 8, 1));
    struct Case {
        QDate bday;
        int age;
    };
    // The ages fit days divided by 365.25 with the fraction cut off, not calendar birthdays. Born
    // 1995-08-02 gives 5,478 days, or 14.998, so 14; one day earlier gives 5,479, or 15.0007, so
    // 15. Born 1993-08-01 is 17 by the calendar but 16 here. Born 2010-09-01 gives -31 days, which
    // is cut to 0 and not rounded down to -1.
    const Case cases[] = {
        {QDate(1995, 8, 2), 14}, {QDate(1994, 8, 1), 16},  // 5,844 days: exactly 16 x 365.25
        {QDate(1993, 8, 1), 16},                           // 6,209 days: 16.9993
        {QDate(1995, 8, 1), 15}, {QDate(2010, 9, 1), 0},   // born after the reference day
    };
    for (const auto& c : cases) EXPECT_EQ(ageOn(c.bday, 2011), c.age) << c.bday.toString(Qt::ISODate).toStdString();
}

TEST(Age, BirthDateRefusals)
{
    const QDate today(2011, 3, 15);
    // The birth date must lie before today; today itself is refused.
    EXPECT_FALSE(checkBirthDate(today, today, 2011).accepted);
    EXPECT_FALSE(checkBirthDate(today.addDays(1), today, 2011).accepted);
    EXPECT_FALSE(checkBirthDate(QDate(), today, 2011).accepted);
    // QDate reads this as the year 10, a valid date, so it takes more than a validity check to
    // refuse it.
    EXPECT_FALSE(checkBirthDate(QDate(10, 5, 5), today, 2011).accepted);
    const auto ok = checkBirthDate(QDate(1995, 8, 2), today, 2011);
    EXPECT_TRUE(ok.accepted);
    // The age follows the season's reference day, not today: on 15 March 2011 this rider is
    // already 15.
    EXPECT_EQ(ok.age, 14);
}

namespace {
// Gives a field a value that checkSave accepts, so that the next check in line comes up. Dates
// need setDate; the other fields are set as text.
void fill(data::Record& r, const QString& field)
{
    if (field == "bday" || field == "membdate")
        r.setDate(field, QDate(1996, 4, 2));
    else if (field == "natmemnum")
        r.setText(field, "TX    ");  // a prefix alone is not empty
    else
        r.setText(field, field == "grade" ? "9" : "X");
}
}  // namespace

TEST(SaveChecks, MemberRoadInOrder)
{
    data::Record r = blankRider();
    r.setLogical(fields::rider::member, true);
    r.setText(fields::rider::fname, "   ");  // only blanks counts as empty
    const std::pair<const char*, const char*> steps[] = {
        {"grade", "A GRADE MUST BE ENTERED BEFORE SAVING THIS ENTRY..."},
        {"ropinst", "A 'MEMBER OF WHAT STATE' MUST BE ENTERED BEFORE SAVING THIS ENTRY..."},
        {"fname", "A FIRST NAME MUST BE ENTERED BEFORE SAVING THIS ENTRY..."},
        {"lname", "A LAST NAME MUST BE ENTERED BEFORE SAVING THIS ENTRY..."},
        {"morf", "MALE/FEMALE MUST BE ENTERED BEFORE SAVING THIS ENTRY..."},
        {"clss", "A DIVISION MUST BE ENTERED BEFORE SAVING THIS ENTRY..."},
        {"bday", "A BIRTH DATE MUST BE ENTERED BEFORE SAVING THIS ENTRY..."},
        {"natmemnum", "AN PLENZ # MUST BE ENTERED BEFORE SAVING THIS ENTRY..."},
    };
    // Each round expects the first field still empty to be the one reported, then fills it. The
    // order of steps is therefore part of what is tested, and moving a check in checkSave fails
    // here.
    for (const auto& [field, text] : steps) {
        const auto refusal = checkSave(r);
        // The refusal is dereferenced below, so the test has to stop here if there is none.
        ASSERT_TRUE(refusal) << field;
        EXPECT_EQ(refusal->field, field);
        EXPECT_EQ(refusal->text, text);
        EXPECT_EQ(refusal->title, "error...");
        EXPECT_TRUE(refusal->bell);
        EXPECT_TRUE(refusal->stopIcon);
        fill(r, field);
    }
    EXPECT_FALSE(checkSave(r));  // no membership date needed for a member
}

TEST(SaveChecks, NonMemberRoadNeedsMembershipDateNotGrade)
{
    data::Record r = blankRider();
    r.setLogical(fields::rider::member, false);
    // The same order as for a member, without grade at the front and without birth date and number
    // at the end.
    for (const char* field : {"ropinst", "fname", "lname", "morf", "clss"}) {
        const auto refusal = checkSave(r);
        ASSERT_TRUE(refusal) << field;
        EXPECT_EQ(refusal->field, field);
        EXPECT_EQ(refusal->title, "error...");
        EXPECT_TRUE(refusal->bell);
        fill(r, field);
    }
    const auto refusal = checkSave(r);
    ASSERT_TRUE(refusal);
    // This refusal differs from the others in its title, "ERROR" instead of "error...", and in
    // ringing no bell.
    EXPECT_EQ(refusal->title, "ERROR");
    EXPECT_EQ(refusal->text, "A MEMBERSHIP DATE MUST BE ENTERED...");
    EXPECT_FALSE(refusal->bell);
    EXPECT_TRUE(refusal->stopIcon);
    fill(r, "membdate");
    EXPECT_FALSE(checkSave(r));  // grade, birth date and number are not required
}

TEST(MembershipCopy, OpeningValuesAndMemberTick)
{
    data::Record add = blankRider();
    openCopy(add, data::EditMode::Add, QStringLiteral("TX"), 2027);
    EXPECT_EQ(add.text(fields::rider::ropinst), "TX");
    EXPECT_EQ(add.integer(fields::rider::memyear), 2027);
    EXPECT_TRUE(add.logical(fields::rider::member));
    EXPECT_TRUE(add.logical(fields::rider::rookie));
    // Opening a new copy assigns no rider number; it is still 0.
    EXPECT_EQ(add.integer(fields::rider::ridnum), 0);

    data::Record quick = blankRider();  // as the quick add leaves it
    quick.setText(fields::rider::clss, "SENIOR GIRLS");
    quick.setText(fields::rider::grade, "10");
    const OpeningState o = openCopy(quick, data::EditMode::Change, QStringLiteral("TX"), 2027);
    // An empty state is filled in change mode too, while the member tick below stays as stored.
    EXPECT_EQ(quick.text(fields::rider::ropinst), "TX");
    EXPECT_EQ(o.storedClss, "SENIOR GIRLS");
    EXPECT_EQ(o.grade, 10);
    EXPECT_EQ(quick.logical(fields::rider::member), false);  // change mode keeps the row's values

    data::Record holder = blankRider();
    choosePosition(holder, {"NATIONAL DIRECTOR", true});
    EXPECT_EQ(holder.text(fields::rider::title), "NATIONAL DIRECTOR");
    EXPECT_TRUE(holder.logical(fields::rider::natsend));
    // Ticking member clears both things the position had set, the title and natsend.
    setMember(holder, true);
    EXPECT_EQ(holder.text(fields::rider::title), "");
    EXPECT_FALSE(holder.logical(fields::rider::natsend));
    EXPECT_EQ(gradeText(6), "6");
    EXPECT_EQ(gradeValue("12"), 12);
    // Empty grade text reads as 0.
    EXPECT_EQ(gradeValue(""), 0);
}

TEST(MembershipCopy, PositionListInPositionOrder)
{
    testsupport::DataFolder f;
    data::Table titles(f.db, tbl::titles);
    // Empties the table first, so the size of 3 checked below counts just the rows inserted here.
    ASSERT_TRUE(titles.zap());
    // Inserted out of alphabetical order on purpose of the check: a list in insertion order would
    // start with TREASURER. The mixed natsend values show that each flag stays with its own
    // position.
    for (auto [p, n] : {std::pair{"TREASURER", false}, {"PRESIDENT", true}, {"NATIONAL DIRECTOR", true}}) {
        data::Record r = titles.blank();
        r.setText(fields::titles::position, p);
        r.setLogical(fields::titles::natsend, n);
        ASSERT_TRUE(titles.insert(r));
    }
    const QList<Position> list = positionList(f.db);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].position, "NATIONAL DIRECTOR");
    EXPECT_EQ(list[1].position, "PRESIDENT");
    EXPECT_TRUE(list[1].natsend);
    EXPECT_EQ(list[2].position, "TREASURER");
    EXPECT_FALSE(list[2].natsend);
}
