#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "data/fixed.h"
#include "data/outcome.h"
#include "data/record.h"

namespace data {
class Database;
}

namespace reports {

// ---- the amount in words

// The number words by number (chktext).
using NumberWords = QHash<int, QString>;
NumberWords readNumberWords(data::Database& db);

inline constexpr int kWordsWidth = 110;
// "One Thousand, Two Hundred Thirty-Four and 56/100 Dollars", two blanks and
// asterisks to 110 characters. Below 1.00 the words start "Zero"; outside
// 0.00 to 9,999,999.99 the result is empty.
QString amountInWords(const data::Fixed& amount, const NumberWords& words);

// ---- the check register

inline const QString kVoidWords = QStringLiteral("0 and 0/100 Dollars");
inline const QString kDuplicateMessage = QStringLiteral("Checks have already been written for this event...");
inline const QString kDeleteQuestion = QStringLiteral("Are you sure you want to DELETE this Check entry?");
inline const QString kVoidQuestion = QStringLiteral("Are you sure you want to VOID this Check entry?");
inline const QString kWarningTitle = QStringLiteral("Warning....");

QString voidedPayee(const QDate& today);  // "VOIDED  -06/14/2011"
// Voids the check with `id`: 0.00, the voided payee, the void words.
data::Outcome voidCheck(data::Database& db, qint64 id, const QDate& today);

// Why an amount typed on the check face is refused; empty when it is fine.
QString faceAmountError(const data::Fixed& amount);

// The payee of a prize check from the entry's "LAST, FIRST": "FIRST LAST".
QString payeeName(const QString& riderDisplay);
// 11 minus the first-go points, to one decimal.
data::Fixed placeFromPoints(const data::Fixed& pts);
// The seven stub lines joined by CR. `member` empty: blank name and address lines.
QString prizeStub(const data::Record& rodeo, const data::Record& entry, const data::Fixed& place,
                  const std::optional<data::Record>& member);

inline constexpr double kCheckMessageSeconds = 2;

// The prize checks of one event at one rodeo: a check per entry with a payout,
// highest first; the value is how many were written. The duplicate test and
// the checks are one transaction and go by the rodeo's number. A rodeo that is
// not there or a blank event writes nothing (and still ends with the
// completion message). The completion and the duplicate refusal
// (kDuplicateMessage) are timed messages after a bell; otherwise it is refused
// (data in use) or failed, and nothing is written.
data::Result<int> generatePrizeChecks(data::Database& db, qint64 rodnum, const QString& event, const QDate& today);

// ---- numbering and printing

// The last check number used; -1 when it cannot be read.
qint64 lastCheckNumber(data::Database& db);
// The lowest number a check already holds that is `from` or higher; 0 when none.
qint64 lowestNumberFrom(data::Database& db, qint64 from);
// Makes `next` the next check number (the counter becomes next - 1).
data::Outcome setNextCheckNumber(data::Database& db, qint64 next);
inline constexpr qint64 kMaxCheckNumber = 99999999;

// Sends the numbered checks (in number order) to the printer; fails, with a
// message or none, when the job did not reach it.
using CheckPrintJob = std::function<data::Outcome(const QList<data::Record>& checks)>;

struct PrintedChecks {
    QList<data::Record> printed;    // numbered and printed by this run, in number order
    QList<data::Record> unprinted;  // numbered by this run, but the job failed
};

// The unnumbered checks in stored order get the next numbers and the counter
// is raised, in one transaction that is committed before the job prints
// exactly those checks. A job that fails leaves them numbered: the run fails,
// its message names their numbers (the office voids them) and `unprinted`
// holds them. No unnumbered check: no job.
data::Result<PrintedChecks> numberAndPrintChecks(data::Database& db, const CheckPrintJob& job);

// ---- the register report

enum class RangeKind { None = 0, Numbers = 1, Dates = 2 };
struct CheckRange {
    RangeKind kind = RangeKind::None;
    qint64 first = 0, last = 0;  // check numbers, both included
    QDate start, end;            // check dates, both included (an empty one matches no date)
};
// The rows of a range in its order (number or date); none for no kind.
QList<data::Record> checksInRange(data::Database& db, const CheckRange& range);

}  // namespace reports
