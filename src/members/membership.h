#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "data/outcome.h"
#include "data/record.h"

namespace data {
class AppState;
class Database;
}  // namespace data

namespace members {

// ---- opening and activation ----

// What the screen remembers from opening: the stored division and national
// member number (the reference for a change of division) and the grade as a number.
struct OpeningState {
    QString storedClss;       // xclss
    QString storedNatmemnum;  // xnatmemnum
    int grade = 0;            // xchoice9
};
// Start values of the copy: a new member gets the association's state `ropest`
// (trimmed), the season `curryear`, member and rookie ticked; a changed member
// with no member-of-state gets the association's. The screen keeps what it
// returns in xclss, xnatmemnum and xchoice9.
OpeningState openCopy(data::Record& copy, data::EditMode mode, const QString& ropest, qint64 curryear);

// The division check at activation: with no division the screen sounds the
// bell and shows the notice; otherwise an empty national member number gets
// the division's prefix.
struct DivisionAtActivation {
    std::optional<data::Outcome> missing;  // "You MUST select a Division before you continue..."
    QString natmemnum;                     // the number to show (unchanged when nothing applies)
};
DivisionAtActivation divisionAtActivation(const QString& clss, const QString& natmemnum, const QString& ropest);
data::Outcome divisionMissingNotice();

// ---- division and national member number ----

QString natPrefix(const QString& clss, const QString& ropest);  // "TX" for HS, "JTX" otherwise
// Mask of the number field for a division: "!!9999" (HS), "!!!9999" (JH),
// "!!!!!!!" for any other or none.
QString natMask(const QString& clss);

struct DivisionState {
    QString clss;
    QString natmemnum;
    QString mask;
};
// Choosing "HS" or "JH". Choosing the division already in `current` changes
// neither the number nor the mask. Add mode: the number becomes the new prefix and four blanks.
// Change mode: back on the stored division the stored number returns; on the
// other one the stored number's digits follow the new prefix.
DivisionState chooseDivision(data::EditMode mode, const QString& chosen, const DivisionState& current,
                             const QString& storedClss, const QString& storedNatmemnum, const QString& ropest);
// Leaving the number field: a number shorter than 7 characters gets its
// digits as a 4-digit number with leading zeros after the division's prefix.
QString completeNatmemnum(const QString& natmemnum, const QString& clss);

// ---- age ----

QDate referenceDay(int curryear);  // August 1 of the year before the season
// Whole 365.25-day years from the birth date to the reference day (0 for a
// birth date after it).
int ageOn(const QDate& bday, int curryear);
struct BirthDateCheck {
    bool accepted = false;  // refused: bell only, the cursor stays in the field
    int age = 0;            // when accepted
};
// Leaving "Birth Date:": refused when empty, its year is below 11, or today or later.
BirthDateCheck checkBirthDate(const QDate& bday, const QDate& today, int curryear);

// ---- grade, member tick, positions ----

int gradeValue(const QString& grade);  // "6".."12" -> 6..12, empty -> 0
QString gradeText(int grade);          // 6..12 -> "6".."12"

// Ticking "Member?:" empties the position and turns natsend off.
void setMember(data::Record& copy, bool member);

struct Position {
    QString position;
    bool natsend = false;
};
// The positions of `titles` in their order.
QList<Position> positionList(data::Database& db);
void choosePosition(data::Record& copy, const Position& p);

// ---- save checks ----

struct SaveRefusal {
    QString field;  // the field to put the cursor in
    QString title;  // "error..." or "ERROR"
    QString text;
    bool bell = true;  // sounded before the box
    bool stopIcon = true;
};
// The first failing check of "Save", in order; nullopt when all pass.
std::optional<SaveRefusal> checkSave(const data::Record& copy);

// Where the association's state is set, for a screen that takes the member's
// state from the settings while they hold none.
QString stateSettingHint();

}  // namespace members
