#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "data/database.h"
#include "data/name.h"
#include "data/record.h"

namespace data {
class Clock;
class Table;
}  // namespace data

namespace entries {

// Go-rounds of a draw, as `xchoice3` holds them.
enum Go { NoGo = 0, FirstGo = 1, SecondGo = 2, ShortGo = 3 };

// The entry field that holds a go's draw position: posdraw, posdraw1, posdraw2.
QString positionField(int go);
// "1st Go", "2nd Go", "Short Go"; one blank for none.
QString goCaption(int go);

// Picks an index in [0, count): the draw's one source of chance.
using Pick = std::function<int(int count)>;

// Draw numbers for the rows of a list: every row taken receives one of 1 to n
// (n = all rows, taken or not) that no earlier row received, the number being
// the pick's index into the numbers still left, in ascending order. Rows not
// taken get 0 (not drawn).
QList<int> drawNumbers(const QList<bool>& taken, const Pick& pick);

// The 2nd go in the reverse order of the 1st: n + 1 - position, n being the
// highest 1st-go position; a row without one (0) gets none.
QList<int> reverseOrder(const QList<int>& firstGo);

// True when the positions given (non-zero) are distinct and within 1 to n.
bool positionsConsistent(const QList<int>& positions, int n);

// The draw audit log `trope`. Each write is its own committed step, so a
// later Save or Cancel of the draw leaves it as written.
class DrawLog {
public:
    DrawLog(data::Database& db, const data::Clock& clock) : db_(db), clock_(clock) {}

    // The counter row of a rodeo and event: `processbtn` or `manualbtn` raised
    // by one with its date and time now; the row is made when there is none.
    bool countProcess(qint64 rodnum, const QString& rname, const QString& event);
    bool countManual(qint64 rodnum, const QString& rname, const QString& event);
    // A draw number changed by hand.
    bool logChange(qint64 rodnum, const QString& rname, const QString& event, const QString& rider, qint64 oldNum,
                   qint64 newNum);

    static QString stamp(const QDateTime& t);  // "yyyy-MM-dd hh:mm:ss"

private:
    bool count(qint64 rodnum, const QString& rname, const QString& event, data::Name counter, data::Name when);
    data::Database& db_;
    const data::Clock& clock_;
};

// The heeler entry (teampos 2) a header passes its draw to: the entry of the
// same rodeo and event whose `cnum` is the header's `cnumt`; when none has it
// (copied entries keep the source's `cnumt`), the first, in stored order, whose
// member is the header's partner (`ridnumt`). An orphan (`ridnumt` 0) has none.
std::optional<data::Record> heelerOf(data::Table& scores, const data::Record& header);

// Stores one field of a draw (a go's position, the animal): each row whose
// `field` differs from its original is written by id, that field alone; in a
// team event each row's heeler takes the row's value. One transaction.
data::DbError saveDrawField(data::Database& db, const QList<data::Record>& rows, const QList<data::Record>& originals,
                            const QString& field, bool teamEvent);

}  // namespace entries
