/*
 * Builds the nationals report's data in two steps. start() takes the table holds, turns the scores
 * rows flagged for the finals into totalled and ranked rows, and stores them in work tables and
 * page tables. fill() then turns one page table into a single freport record with numbered fields.
 * Two fixed lists drive both steps: one gives events their order number, places and counter, the
 * other says which order numbers a page shows and at which slot they begin. finish() gives the
 * holds back.
 */
#include "finals/nationals.h"

#include <QHash>
#include <algorithm>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tableuse.h"

namespace finals {

namespace {

const QString kFreport = tbl::freport;

// Numbers the events by their position in the list, from 1, so moving an entry changes its order
// number, and the page blocks and `sixteen` must follow. With {10} in `sixteen` the tenth event
// gets 16 places and the others 8.
QList<EventOrder> orders(const QList<std::pair<const char*, const char*>>& events, const QList<int>& sixteen)
{
    QList<EventOrder> list;
    int order = 0;
    for (const auto& [event, count] : events) {
        ++order;
        list.append({order, QString::fromLatin1(event), sixteen.contains(order) ? 16 : 8, QString::fromLatin1(count)});
    }
    return list;
}

NationalsPage page(const QString& table, QList<std::pair<int, int>> blocks, const QString& layout)
{
    NationalsPage p;
    p.table = table;
    // The order numbers are copied out before `blocks` is moved from.
    for (const auto& b : blocks) p.orders << b.first;
    p.blocks = std::move(blocks);
    p.layout = layout;
    return p;
}

// An order number outside the level's list, 0 among them, has no places, so none of its rows can
// be ranked.
int placesOf(int order, Level level)
{
    for (const EventOrder& e : eventOrders(level))
        if (e.order == order) return e.places;
    return 0;
}

data::Outcome failure(data::Database& db, const QString& what)
{
    data::Outcome o = data::Outcome::fromError(db.lastError());
    o.message = o.message.isEmpty() ? what : what + QStringLiteral("\n") + o.message;
    return o;
}

// Replaces a table's whole content. The steps stop at the first that fails, so a name with no
// definition returns false before `def` is dereferenced.
bool rewrite(data::Database& db, const QString& name, const QList<data::Record>& rows)
{
    const data::TableDef* def = data::findTable(name);
    return def && db.ensureTable(*def) && data::Table(db, *def).replaceAll(rows);
}

}  // namespace

const QList<EventOrder>& eventOrders(Level level)
{
    // Built on the first call and kept, so the returned reference stays valid while the program
    // runs. The counters do not follow the order numbers throughout: REINED COW HORSE is order 11
    // but counts in xc62, GIRLS CUTTING is order 12 and counts in xc60.
    static const QList<EventOrder> high = orders({{"BARREL RACING", "xc50"},
                                                  {"GOAT TYING", "xc51"},
                                                  {"POLE BENDING", "xc52"},
                                                  {"BREAKAWAY ROPING", "xc53"},
                                                  {"CALF ROPING", "xc54"},
                                                  {"STEER WRESTLING", "xc55"},
                                                  {"BAREBACK RIDING", "xc56"},
                                                  {"SADDLE BRONC", "xc57"},
                                                  {"BULL RIDING", "xc58"},
                                                  {"TEAM ROPING", "xc59"},
                                                  {"REINED COW HORSE", "xc62"},
                                                  {"GIRLS CUTTING", "xc60"},
                                                  {"BOYS CUTTING", "xc61"}},
                                                 {10});
    static const QList<EventOrder> junior = orders({{"BARREL RACING", "xc50"},
                                                    {"GIRLS BREAKAWAY", "xc51"},
                                                    {"POLE BENDING", "xc52"},
                                                    {"GIRLS GOAT TYING", "xc53"},
                                                    {"CALFROPING", "xc54"},
                                                    {"CHUTE DOGGING", "xc55"},
                                                    {"BOYS BREAKAWAY", "xc56"},
                                                    {"BOYS GOAT TYING", "xc57"},
                                                    {"BAREBACK RIDING", "xc61"},
                                                    {"SADDLE BRONC", "xc62"},
                                                    {"BULL RIDING", "xc58"},
                                                    {"TEAM ROPING", "xc59"},
                                                    {"RIBBON ROPING", "xc60"}},
                                                   {12, 13});
    return level == Level::HighSchool ? high : junior;
}

const QList<NationalsPage>& nationalsPages(Level level)
{
    // A block needs as many slots as its event has places, or its rows run into the next block. On
    // page5 team roping, order 10, takes slots 1 to 16, so order 11 starts at 17; blocks of 8
    // places follow each other at 1, 9 and 17.
    static const QList<NationalsPage> high = {
        page(tbl::page1, {{1, 1}}, "finlist"),
        page(tbl::page2, {{2, 1}, {3, 9}, {4, 17}}, "finlist2"),
        page(tbl::page3, {{5, 1}, {6, 9}, {7, 17}}, "finlist3"),
        page(tbl::page4, {{8, 1}, {9, 9}}, "finlist4"),
        page(tbl::page5, {{10, 1}, {11, 17}}, "finlist5"),
        page(tbl::page6, {{12, 1}, {13, 9}}, "finlist6"),
    };
    static const QList<NationalsPage> junior = {
        page(tbl::page1, {{1, 1}}, "finlistj"),
        page(tbl::page2, {{2, 1}, {3, 9}, {4, 17}}, "finlist2j"),
        page(tbl::page3, {{5, 1}, {6, 9}, {7, 17}}, "finlist3j"),
        page(tbl::page4, {{8, 1}, {9, 9}, {10, 17}}, "finlist4j"),
        page(tbl::page5b, {{11, 1}}, "finlist5bj"),
        page(tbl::page5, {{12, 1}}, "finlist5j"),
        page(tbl::page6, {{13, 1}}, "finlist6j"),
    };
    return level == Level::HighSchool ? high : junior;
}

// Only the start has to match, but in the same letter case: "BARREL RACING 2" gives 1, "Barrel
// Racing" gives 0.
int eventOrderOf(const QString& event, Level level)
{
    const QString e = event.trimmed();
    for (const EventOrder& o : eventOrders(level))
        if (e.startsWith(o.event, Qt::CaseSensitive)) return o.order;
    return 0;
}

// A long last name loses its end: 15 letters in each name make 31 characters, and the cut leaves
// 10 of the last name. An empty first name leaves a leading blank.
QString finalsName(const QString& fname, const QString& lname)
{
    return (fname.trimmed() + QLatin1Char(' ') + lname.trimmed()).left(26);
}

QList<data::Record> rankFinals(QList<data::Record> rows, Level level)
{
    // Equal totals are split by the lower scnum, so ranks are not shared: totals 90, 90 and 80
    // rank 1, 2 and 3. Rows equal in all three keys keep their incoming order because the sort is
    // stable.
    std::stable_sort(rows.begin(), rows.end(), [](const data::Record& a, const data::Record& b) {
        const qint64 oa = a.integer(fields::natdata::ord), ob = b.integer(fields::natdata::ord);
        if (oa != ob) return oa < ob;
        const data::Fixed ta = a.fixed(fields::natdata::totpts), tb = b.fixed(fields::natdata::totpts);
        if (ta != tb) return ta > tb;
        return a.integer(fields::natdata::scnum) < b.integer(fields::natdata::scnum);
    });
    qint64 order = -1;
    int place = 0;
    for (data::Record& r : rows) {
        const qint64 o = r.integer(fields::natdata::ord);
        if (o != order) {
            order = o;
            place = 0;
        }
        ++place;
        // Rank 0 marks a row that misses the cut: the ninth row of an event with 8 places, or a
        // row with order 0. start() leaves these rows out of natdata1.
        r.setInteger(fields::natdata::rank, o > 0 && place <= placesOf(static_cast<int>(o), level) ? place : 0);
    }
    return rows;
}

// Rows take slots in the order given and `rank` is not read, so the caller must pass them sorted
// by rank. On page2 the block {3, 9} puts the first row of order 3 into name9 and the second into
// name10. Block size is not checked here; the cut in rankFinals() keeps rows within it.
data::Record fillPage(const NationalsPage& page, const QList<data::Record>& pageRows, const data::TableDef& freport)
{
    data::Record rec(&freport);
    for (const auto& [order, first] : page.blocks) {
        int slot = first;
        for (const data::Record& r : pageRows) {
            if (r.integer(fields::natdata::ord) != order) continue;
            const QString n = QString::number(slot++);
            // the page's fields of one slot: "name1", "city1", ...
            const auto at = [&n](const char* base) { return QString(QLatin1String(base) + n); };
            rec.setText(at("name"), r.text(fields::natdata::finname));
            rec.setText(at("city"), r.text(fields::natdata::city));
            rec.setText(at("grade"), r.text(fields::natdata::ridgrade));
            rec.setFixed(at("spts"), r.fixed(fields::natdata::spts));
            rec.setFixed(at("go1"), r.fixed(fields::natdata::pts));
            rec.setFixed(at("go2"), r.fixed(fields::natdata::pts1));
            rec.setFixed(at("sgo"), r.fixed(fields::natdata::pts2));
            rec.setFixed(at("avg"), r.fixed(fields::natdata::ptsavg));
            rec.setFixed(at("bon"), r.fixed(fields::natdata::ptsbonus));
            rec.setFixed(at("tot"), r.fixed(fields::natdata::totpts));
        }
    }
    return rec;
}

NationalsRun::NationalsRun(data::Database& db, data::TableUse& use, data::AppState& state, Level level)
    : db_(db), use_(use), state_(state), level_(level)
{
}

data::Outcome NationalsRun::start()
{
    use_.closeAll();
    if (!db_.tableExists(kFreport)) return data::Outcome::failed(QStringLiteral("The table freport is missing."));
    read_ = data::TableHold::shared(use_, {tbl::scores, tbl::rider, tbl::sysinfo, tbl::states});
    if (!read_) return data::Outcome::refused(read_.refusalMessage());
    QStringList work{tbl::natdata, tbl::natdata1, kFreport};
    for (const NationalsPage& p : nationalsPages(level_)) work << p.table;
    work_ = data::TableHold::exclusive(use_, work);
    if (!work_) {
        read_.release();
        return data::Outcome::refused(work_.refusalMessage());
    }

    // State.
    db_.clearError();
    const std::optional<data::Record> sys = data::Table(db_, tbl::sysinfo).first();
    const QString code = sys ? sys->text(fields::sysinfo::rstate) : QString();
    QString stateName;
    if (!code.trimmed().isEmpty()) {
        const auto row = data::Table(db_, tbl::states).first(QStringLiteral("code=?"), {code.trimmed()});
        if (row) stateName = row->text(fields::states::state).trimmed();
    }

    // Selection and total.
    const data::TableDef* natdef = data::findTable(tbl::natdata);
    QList<data::Record> natdata;
    for (const data::Record& s :
         data::Table(db_, tbl::scores).select(QStringLiteral("finalrod<>0"), {}, QStringLiteral("event, id"))) {
        data::Record r(natdef);
        r.copyFieldsFrom(s);
        // The total adds all six point fields. An event that is not in the level's list still
        // becomes a row, with order 0, and is stored in natdata.
        r.setFixed(fields::natdata::totpts, s.fixed(fields::scores::pts) + s.fixed(fields::scores::pts1) +
                                                s.fixed(fields::scores::pts2) + s.fixed(fields::scores::ptsavg) +
                                                s.fixed(fields::scores::spts) + s.fixed(fields::scores::ptsbonus));
        r.setInteger(fields::natdata::ord, eventOrderOf(r.text(fields::natdata::event), level_));
        natdata.append(r);
    }
    QHash<qint64, data::Record> members;
    // The rows come by id and the first one for a ridnum wins, so a duplicate member number
    // resolves the same way on each run.
    for (const data::Record& m : data::Table(db_, tbl::rider).select({}, {}, QStringLiteral("id")))
        if (!members.contains(m.integer(fields::rider::ridnum))) members.insert(m.integer(fields::rider::ridnum), m);
    if (db_.lastError()) return failure(db_, QStringLiteral("The finals entries could not be read."));

    // Sort, counts before the cut, ranking, removal and member data.
    QList<data::Record> ranked = rankFinals(natdata, level_);
    for (const EventOrder& o : eventOrders(level_)) {
        qint64 n = 0;
        // Entries beyond the places count too: 20 barrel racers set xc50 to 20 although 8 of them
        // are ranked.
        for (const data::Record& r : ranked)
            if (r.text(fields::natdata::event).trimmed().startsWith(o.event, Qt::CaseSensitive)) ++n;
        state_.set(o.count, n);
    }
    state_.set(vars::xc(29), code);
    state_.set(vars::xc(30), stateName);
    QList<data::Record> natdata1;
    for (data::Record& r : ranked) {
        if (r.integer(fields::natdata::rank) == 0) continue;
        const auto m = members.constFind(r.integer(fields::natdata::ridnum));
        // A ranked row with no member record still goes on, without the name, city and grade from
        // rider.
        if (m != members.cend()) {
            r.setText(fields::natdata::finname,
                      finalsName(m->text(fields::rider::fname), m->text(fields::rider::lname)));
            r.setText(fields::natdata::city, m->text(fields::rider::city).trimmed());
            r.setText(fields::natdata::ridgrade, m->text(fields::rider::grade).trimmed());
        }
        natdata1.append(r);
    }

    // Store: the work tables and the level's page tables, whole.
    data::Transaction tx(db_);
    if (!tx.ok()) return failure(db_, QStringLiteral("The nationals report could not be started."));
    // natdata gets every finals entry, natdata1 only the ranked ones with their member data. A
    // failure returns before commit() is reached.
    if (!rewrite(db_, tbl::natdata, natdata) || !rewrite(db_, tbl::natdata1, natdata1))
        return failure(db_, QStringLiteral("The nationals work tables could not be built."));
    for (const NationalsPage& p : nationalsPages(level_)) {
        QList<data::Record> rows;
        for (const data::Record& r : natdata1)
            if (p.orders.contains(static_cast<int>(r.integer(fields::natdata::ord)))) rows.append(r);
        if (!rewrite(db_, p.table, rows))
            return failure(db_, QStringLiteral("The page table %1 could not be built.").arg(p.table));
    }
    if (!tx.commit()) return failure(db_, QStringLiteral("The nationals work tables could not be built."));
    return data::Outcome::done();
}

// Needs a start() that succeeded, since it reads the page table built there, and an i from 0 to
// pageCount() - 1.
data::Outcome NationalsRun::fill(int i, data::Record* record)
{
    *record = data::Record();
    const NationalsPage& p = page(i);
    db_.clearError();
    // The sort matters: fillPage() gives out slots in row order, so rank 1 must come first in its
    // event.
    const QList<data::Record> rows = data::Table(db_, p.table).select({}, {}, QStringLiteral("ord, rank, id"));
    if (db_.lastError()) return failure(db_, QStringLiteral("The page table %1 could not be read.").arg(p.table));
    const data::TableDef* def = data::findTable(kFreport);
    data::Record rec = fillPage(p, rows, *def);
    data::Transaction tx(db_);
    data::Table freport(db_, *def);
    // Emptying and inserting share one transaction, which leaves freport with this page's record
    // alone, and `record` is set only once commit() has succeeded.
    if (!tx.ok() || !freport.zap() || !freport.insert(rec) || !tx.commit())
        return failure(db_, QStringLiteral("The page buffer freport could not be filled."));
    *record = rec;
    return data::Outcome::done();
}

void NationalsRun::finish()
{
    work_.release();
    read_.release();
    use_.closeAll();
}

}  // namespace finals
