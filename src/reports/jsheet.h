#pragma once

#include <QString>

#include "data/outcome.h"
#include "data/record.h"
#include "reports/paginate.h"

namespace data {
class Database;
class TableUse;
class TableHold;
}  // namespace data

namespace reports {

// The lines of the judge sheets and of the rodeo programs (work table jsheet).
enum class SheetKind { Judge, Program };

const data::TableDef& jsheetDef(SheetKind kind);

struct SheetChoice {
    qint64 rodnum = 0;  // the rodeo of the rodeo list's current row
    QString perfname;   // the performance
    QString event;      // the event (judge sheets)
    int go = 0;         // 1 1st go, 2 2nd go, 3 short go
};

// The draw-position field of a go-round.
QString positionField(int go);

// The lines in print order: entries of the rodeo (individual rows and team
// headers, the header's line carrying its partner), with each event's running
// order; judge sheets add three spare lines (position 999) for every rough-stock
// event that has lines. Judge sheets order by event, running order, position;
// programs by running order, event, position. Equal positions keep entry order.
QList<data::Record> sheetLines(data::Database& db, SheetKind kind, const SheetChoice& choice);

// Rebuilds jsheet with those lines; `hold` keeps it exclusive for the screen.
data::Result<QList<data::Record>> rebuildJsheet(data::Database& db, data::TableUse& use, SheetKind kind,
                                                const SheetChoice& choice, data::TableHold& hold);

// The lines that print: a running order and a position in the go-round above 0.
RowCondition printedLines(int go);

}  // namespace reports
