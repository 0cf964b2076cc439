#pragma once

#include <QList>
#include <QString>

#include "data/outcome.h"
#include "data/record.h"
#include "data/tablehold.h"

namespace data {
class AppState;
class Database;
class TableUse;
}  // namespace data

namespace finals {

enum class Level { HighSchool = 1, JuniorHigh = 2 };

// One row of a level's event-order table.
struct EventOrder {
    int order = 0;
    QString event;  // a finals entry's trimmed event begins with it, letter case counting
    int places = 8;
    QString count;  // the heading global that counts its entries
};
const QList<EventOrder>& eventOrders(Level level);

// One nationals page: its page table, its blocks (event order and first slot)
// and its layout, in the order a run shows them.
struct NationalsPage {
    QString table;
    QList<int> orders;
    QList<std::pair<int, int>> blocks;
    QString layout;
};
const QList<NationalsPage>& nationalsPages(Level level);

// The order of the first listed name the trimmed event begins with; 0 for none.
int eventOrderOf(const QString& event, Level level);

// The member's name as the pages print it: first and last name, trimmed,
// joined by one blank, cut to 26 characters.
QString finalsName(const QString& fname, const QString& lname);

// Ranks finals rows that carry `ord` and `totpts`: sorted by order, then total
// descending, then entry number; per order ranks 1 up to its places. Returns
// every row sorted, ranked or not.
QList<data::Record> rankFinals(QList<data::Record> rows, Level level);

// One slot-filled freport record for a page from the page table's rows.
data::Record fillPage(const NationalsPage& page, const QList<data::Record>& pageRows, const data::TableDef& freport);

// A run of the nationals report for one level. start() holds the work tables
// and freport for this station (refused with the data-in-use message and
// nothing rebuilt while another holds one), sets xc29, xc30 and xc50 to xc62
// and rebuilds natdata, natdata1 and the level's page tables in one
// transaction. Then each page in turn: fill(i) writes freport's one record.
// finish() closes every table of the station.
class NationalsRun {
public:
    NationalsRun(data::Database& db, data::TableUse& use, data::AppState& state, Level level);

    data::Outcome start();
    int pageCount() const { return static_cast<int>(nationalsPages(level_).size()); }
    const NationalsPage& page(int i) const { return nationalsPages(level_).at(i); }
    // The page's freport record, written into freport; a failure leaves `record` null.
    data::Outcome fill(int i, data::Record* record);
    void finish();

private:
    data::Database& db_;
    data::TableUse& use_;
    data::AppState& state_;
    Level level_;
    data::TableHold read_;
    data::TableHold work_;
};

}  // namespace finals
