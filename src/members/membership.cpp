/*
 * Holds the rules behind the membership form: start values, division and national number, age,
 * position and the checks before saving. The functions work on a rider record or on plain values
 * and leave display to the screen. openCopy comes first, because the stored division and number it
 * returns are what chooseDivision later falls back on. checkSave looks at the finished copy and
 * changes nothing.
 */
#include "members/membership.h"

#include <algorithm>

#include "data/names.h"
#include "data/table.h"
#include "members/rider.h"

namespace members {

namespace {
const QString kHS = QStringLiteral("HS");
const QString kJH = QStringLiteral("JH");

bool blank(const QString& s)
{
    return s.trimmed().isEmpty();
}

// The whole number the characters spell: leading blanks skipped, reading
// stops at the first non-digit, no digit gives 0.
int leadingValue(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' ')) ++i;
    // Reading stops once the value reaches 100000, so a long run of digits cannot overflow the
    // int.
    int v = 0;
    for (; i < s.size() && s.at(i).isDigit() && v < 100000; ++i) v = v * 10 + s.at(i).digitValue();
    return v;
}

// The four places after a number's prefix (2 characters for HS, else 3).
QString digitsOf(const QString& natmemnum, const QString& clss)
{
    // The prefix length must follow the division the number was made for: TX0123 under HS and
    // JTX0123 otherwise both give 0123. Short numbers are filled with blanks to four places.
    const qsizetype prefix = clss.trimmed() == kHS ? 2 : 3;
    return natmemnum.mid(prefix, 4).leftJustified(4, QLatin1Char(' '));
}
}  // namespace

// The stored values are filled in change mode only and stay empty for a new member. The grade is
// read in both modes.
OpeningState openCopy(data::Record& copy, data::EditMode mode, const QString& ropest, qint64 curryear)
{
    OpeningState o;
    if (mode == data::EditMode::Add) {
        copy.setText(fields::rider::ropinst, ropest);
        copy.setInteger(fields::rider::memyear, curryear);
        copy.setLogical(fields::rider::member, true);
        copy.setLogical(fields::rider::rookie, true);
    } else {
        o.storedClss = copy.text(fields::rider::clss);
        o.storedNatmemnum = copy.text(fields::rider::natmemnum);
        if (blank(copy.text(fields::rider::ropinst))) copy.setText(fields::rider::ropinst, ropest);
    }
    o.grade = gradeValue(copy.text(fields::rider::grade));
    return o;
}

data::Outcome divisionMissingNotice()
{
    return data::Outcome::refused(QStringLiteral("You MUST select a Division before you continue..."))
        .timed(2)
        .withBell();
}

// Without a division no prefix can be worked out, so only the notice is set and the number comes
// back as it was. A number that is already there is not touched either.
DivisionAtActivation divisionAtActivation(const QString& clss, const QString& natmemnum, const QString& ropest)
{
    DivisionAtActivation r;
    r.natmemnum = natmemnum;
    if (blank(clss))
        r.missing = divisionMissingNotice();
    else if (blank(natmemnum))
        r.natmemnum = natPrefix(clss, ropest);
    return r;
}

// Every division other than HS gets the J, a blank one included, so callers check for a missing
// division first where that matters.
QString natPrefix(const QString& clss, const QString& ropest)
{
    const QString st = ropest.trimmed().toUpper();
    return clss.trimmed() == kHS ? st : QStringLiteral("J") + st;
}

// The fixed places match natPrefix with a two-letter state: two before the digits for HS, three
// for JH.
QString natMask(const QString& clss)
{
    const QString c = clss.trimmed();
    if (c == kHS) return QStringLiteral("!!9999");
    if (c == kJH) return QStringLiteral("!!!9999");
    return QStringLiteral("!!!!!!!");
}

// In change mode the result is built from the stored number, not from the one on display. With HS
// and TX0123 stored, choosing JH gives JTX0123, and going back to HS returns TX0123 exactly as
// stored.
DivisionState chooseDivision(data::EditMode mode, const QString& chosen, const DivisionState& current,
                             const QString& storedClss, const QString& storedNatmemnum, const QString& ropest)
{
    const QString c = chosen.trimmed();
    // In add mode every choice starts the number again; in change mode the
    // division already shown keeps its number and mask.
    if (mode != data::EditMode::Add && c == current.clss.trimmed()) return {c, current.natmemnum, current.mask};
    DivisionState r{c, {}, natMask(c)};
    if (mode == data::EditMode::Add)
        r.natmemnum = natPrefix(c, ropest) + QString(4, QLatin1Char(' '));
    else if (c == storedClss.trimmed())
        r.natmemnum = storedNatmemnum;
    else
        r.natmemnum = natPrefix(c, ropest) + digitsOf(storedNatmemnum, storedClss);
    return r;
}

// For HS, TX12 becomes TX0012, and a full TX1234 passes through the same steps and comes out
// equal. No digits give 0000. Seven characters or more are returned untouched.
QString completeNatmemnum(const QString& natmemnum, const QString& clss)
{
    if (natmemnum.trimmed().size() >= 7) return natmemnum;
    const qsizetype prefix = clss.trimmed() == kHS ? 2 : 3;
    return natmemnum.left(prefix) +
           QString::number(leadingValue(natmemnum.mid(prefix, 4))).rightJustified(4, QLatin1Char('0'));
}

QDate referenceDay(int curryear)
{
    return QDate(curryear - 1, 8, 1);
}

// For season 2024 the reference day is August 1, 2023. A birth date of July 1, 2008 lies 5509 days
// before it, and 5509*4/1461 gives 15. An invalid date gives 0, and the result never exceeds 99.
int ageOn(const QDate& bday, int curryear)
{
    if (!bday.isValid()) return 0;
    const qint64 days = bday.daysTo(referenceDay(curryear));
    if (days <= 0) return 0;
    // 365.25 days = 1461/4, so the whole years are days*4/1461, taken down.
    return static_cast<int>(std::min<qint64>(days * 4 / 1461, 99));
}

// The date is compared with today, but the age is counted to the reference day, so a child born
// between the two is accepted with age 0.
BirthDateCheck checkBirthDate(const QDate& bday, const QDate& today, int curryear)
{
    BirthDateCheck r;
    if (!bday.isValid() || bday.year() < 11 || bday >= today) return r;
    r.accepted = true;
    r.age = ageOn(bday, curryear);
    return r;
}

int gradeValue(const QString& grade)
{
    return leadingValue(grade);
}

QString gradeText(int grade)
{
    return QString::number(grade);
}

// Position and natsend change only when the tick is set and a position is present. Clearing the
// tick leaves both alone, and without a position natsend keeps its value.
void setMember(data::Record& copy, bool member)
{
    copy.setLogical(fields::rider::member, member);
    if (member && !blank(copy.text(fields::rider::title))) {
        copy.setText(fields::rider::title, QString());
        copy.setLogical(fields::rider::natsend, false);
    }
}

QList<Position> positionList(data::Database& db)
{
    QList<Position> out;
    data::Table titles(db, tbl::titles);
    for (const auto& r : titles.ordered(QStringLiteral("position")))
        out.append({r.text(fields::titles::position), r.logical(fields::titles::natsend)});
    return out;
}

// Takes natsend from the position along with its name, so the two stay in step on the record. The
// member tick is not changed here.
void choosePosition(data::Record& copy, const Position& p)
{
    copy.setText(fields::rider::title, p.position.toUpper());
    copy.setLogical(fields::rider::natsend, p.natsend);
}

// Order matters, because only the first failure is reported and its field gets the cursor. Members
// need a grade, birth date and national number; others need a membership date instead. The checks
// in common apply to both.
std::optional<SaveRefusal> checkSave(const data::Record& copy)
{
    const QString err = QStringLiteral("error...");
    struct Check {
        data::Name field;
        const char* text;
    };
    static const Check grade{fields::rider::grade, "A GRADE MUST BE ENTERED BEFORE SAVING THIS ENTRY..."};
    static const Check common[] = {
        {fields::rider::ropinst, "A 'MEMBER OF WHAT STATE' MUST BE ENTERED BEFORE SAVING THIS ENTRY..."},
        {fields::rider::fname, "A FIRST NAME MUST BE ENTERED BEFORE SAVING THIS ENTRY..."},
        {fields::rider::lname, "A LAST NAME MUST BE ENTERED BEFORE SAVING THIS ENTRY..."},
        {fields::rider::morf, "MALE/FEMALE MUST BE ENTERED BEFORE SAVING THIS ENTRY..."},
        {fields::rider::clss, "A DIVISION MUST BE ENTERED BEFORE SAVING THIS ENTRY..."},
    };
    // Every refusal built here sounds the bell; the one for the membership date is built
    // separately, with another title and no bell.
    auto refuse = [&](const Check& c) {
        return SaveRefusal{c.field.str(), err, QString::fromLatin1(c.text), true, true};
    };
    const Rider r(copy);
    // The grade is tested ahead of the common fields, so a member lacking both grade and first
    // name is asked for the grade.
    if (r.member() && blank(r.grade())) return refuse(grade);
    for (const auto& c : common)
        if (blank(copy.text(c.field))) return refuse(c);
    if (r.member()) {
        if (!r.bday().isValid())
            return refuse({fields::rider::bday, "A BIRTH DATE MUST BE ENTERED BEFORE SAVING THIS ENTRY..."});
        if (blank(r.natmemnum()))
            return refuse({fields::rider::natmemnum, "AN PLENZ # MUST BE ENTERED BEFORE SAVING THIS ENTRY..."});
    } else if (!r.membdate().isValid()) {
        return SaveRefusal{fields::rider::membdate, QStringLiteral("ERROR"),
                           QStringLiteral("A MEMBERSHIP DATE MUST BE ENTERED..."), false, true};
    }
    return std::nullopt;
}

QString stateSettingHint()
{
    return QStringLiteral(
        "The association's state is not set yet. Set it under Utilities, Association Info., "
        "\"State/Prov.:\".");
}

}  // namespace members
