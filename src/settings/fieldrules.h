#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "data/fixed.h"
#include "data/record.h"

namespace data {
class Database;
}

namespace settings {

// ---- the settings editor's fields ----

inline constexpr int kSeasonMin = 2008;
inline constexpr int kSeasonMax = 2050;
inline const QString kPhoneMask = QStringLiteral("999-999-9999");

enum class Control { Text, MultiLine, Check, Spinner, Password };

struct FieldRule {
    QString field;
    Control control = Control::Text;
    QString mask;  // empty: any text up to the field's width (multi-line: any length)
};

// Every field the settings editor shows, group by group.
const QList<FieldRule>& editorFields();
const FieldRule* editorField(const QString& field);  // nullptr for any other field

// A typed text fitted into a mask ("9" digit, "!" upper-cased, "X" any, other
// characters literal and stored).
QString applyMask(const QString& mask, const QString& typed);
// A typed text as the editor's field takes it: its mask applied.
QString fitToField(const QString& field, const QString& typed);
bool seasonInRange(qint64 year);

// ---- writing on leave ----

enum class LeaveOutcome {
    Unchanged,  // the value is the one shown: nothing is written
    Written,
    Refused,  // a changed value the field does not take: nothing is written
    Failed    // the write did not go through (data in use, ...): nothing is written
};

struct LeaveResult {
    LeaveOutcome outcome = LeaveOutcome::Unchanged;
    QString message;  // for Refused and Failed
    QVariant stored;  // the value the field now holds as far as this station knows (shown value when not written)
    bool ok() const { return outcome == LeaveOutcome::Unchanged || outcome == LeaveOutcome::Written; }
};

// Leaving a field of the settings editor (or clicking a check box). `shown` is
// the value the field showed when it was entered, `edited` the one it holds
// now. Only a changed value is written, and only that one field, so moving
// through fields never overwrites what another station stored meanwhile, and a
// stored season outside 2008 to 2050 stays untouched unless it is changed. A
// changed season outside the range is refused. The FTP password is written in
// its protected form.
LeaveResult leaveField(data::Database& db, const QString& field, const QVariant& shown, const QVariant& edited);

// ---- finals maximum points ----

// fspts, f1go, f2go, fsgo, fago, fbpts
const QStringList& finalsFields();
inline const QString kFinalsTotalCaption = QStringLiteral("Max Total Points");
// The sum of the six amounts of a settings record.
data::Fixed finalsTotal(const data::Record& sysinfo);
// Mask "999.99": 0.00 to 999.99.
bool finalsAmountInRange(const data::Fixed& amount);

struct FinalsLeave {
    LeaveResult amount;
    data::Fixed total;  // ftpts as now stored (valid when amount.ok())
};
// Leaving one of the six amounts: in one step, the amount is written when it
// changed and ftpts is set to the sum of the six as the record now holds them.
FinalsLeave leaveFinalsAmount(data::Database& db, const QString& field, const data::Fixed& shown,
                              const data::Fixed& edited);

}  // namespace settings
