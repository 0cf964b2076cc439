/*
 * Builds the weekend reports over up to three chosen rodeos, along with the rodeo lists and the
 * heading for choosing them. A report reads its entries through entriesOf, combines the rodeos in
 * memory and copies the finished rows into a ranking for recpt99. WorkTables then takes the tables
 * together and writes them in one transaction; the report is filled in for the caller once that
 * has succeeded. The average starts from the first rodeo's entries and attaches the other runs to
 * them, while the high point gathers members from all three. removeWeekendWork is the clean-up for
 * the three entry tables.
 */
#include "reports/weekend.h"

#include <algorithm>
#include <functional>

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "reports/worktable.h"

namespace reports {

namespace {

// The text begins with the prefix (both trimmed); an empty prefix begins only an empty text.
bool beginsWith(const QString& text, const QString& prefix)
{
    const QString t = text.trimmed(), p = prefix.trimmed();
    // startsWith accepts an empty prefix for any text, so without this line a blank event would
    // match every event.
    if (p.isEmpty()) return t.isEmpty();
    return t.startsWith(p);
}

const data::TableDef& def(const QString& table)
{
    return *data::findTable(table);
}

// The entries of one rodeo that `keep` accepts, by member number, then event name.
QList<data::Record> entriesOf(data::Database& db, qint64 rodnum, const data::TableDef& into,
                              const std::function<bool(const data::Record&)>& keep)
{
    QList<data::Record> rows;
    // 0 stands for no rodeo chosen and gives an empty list without a query.
    if (!rodnum) return rows;
    for (const data::Record& e :
         data::Table(db, tbl::scores)
             .select(QStringLiteral("rodnum=?"), {rodnum}, QStringLiteral("ridnum, event, id"))) {
        if (!keep(e)) continue;
        data::Record r(&into);
        r.copyFieldsFrom(e);
        rows << r;
    }
    return rows;
}

// Takes every table for this station, writes them in one transaction and lets them go.
class WorkTables {
public:
    WorkTables(data::Database& db, data::TableUse& use) : db_(db), use_(use) {}
    void add(const data::TableDef& def, const QList<data::Record>& rows) { parts_.push_back({&def, &rows}); }
    data::Outcome write()
    {
        QStringList names;
        for (const auto& p : parts_) names << p.def->name;
        // The hold belongs to write() and the transaction to writeAll(), so the tables are let go
        // after the transaction has ended.
        const data::Result<data::TableHold> hold = holdWorkTables(use_, names);
        if (!hold) return hold.outcome;
        return writeAll();
    }

private:
    data::Outcome writeAll()
    {
        auto failed = [&](const QString& why) {
            return data::Outcome::failed(QStringLiteral("The weekend report could not be built: %1").arg(why));
        };
        try {
            data::Transaction t(db_);
            if (!t.ok()) return failed(db_.lastError().message);
            // Tables are filled in the order they were added, and the first failure returns before
            // the commit.
            for (const auto& p : parts_) {
                if (!fillWorkTable(db_, *p.def, *p.rows)) return failed(db_.lastError().message);
            }
            if (!t.commit()) return failed(db_.lastError().message);
        } catch (const std::exception& e) {
            return failed(QString::fromUtf8(e.what()));
        }
        return {};
    }
    struct Entry {
        const data::TableDef* def;
        const QList<data::Record>* rows;
    };
    data::Database& db_;
    data::TableUse& use_;
    QList<Entry> parts_;
};

// A member's run at another rodeo: the first of that member's entries there
// whose event begins with the row's event.
void mergeRuns(QList<data::Record>& rows, const QList<data::Record>& other, const QString& go, const QString& goPts)
{
    for (data::Record& r : rows) {
        // The row's own tors chooses between time and score, so the caller has to set it before
        // merging.
        const bool timed = r.text(fields::recpt1::tors) == QLatin1String("T");
        const qint64 member = r.integer(fields::recpt1::ridnum);
        const QString event = r.text(fields::recpt1::event);
        const auto found = std::find_if(other.begin(), other.end(), [&](const data::Record& o) {
            return o.integer(fields::recpt2::ridnum) == member && beginsWith(o.text(fields::recpt2::event), event);
        });
        if (found != other.end()) {
            r.setFixed(go, found->fixed(timed ? fields::recpt2::tyme : fields::recpt2::score));
            r.setFixed(goPts, found->fixed(fields::recpt2::aapts));
        } else {
            // A member without a run there gets 100 as a time, which pushes the total down the
            // ranking since low times lead, or 0 as a score. The points column is left alone.
            r.setFixed(go, data::Fixed::fromInt(timed ? 100 : 0));
        }
    }
}

}  // namespace

// Rodeos 5, 0, 0 give "A"; 5, 7, 0 give "(A)(B)"; 0, 7, 0 give "(B)", as the bare form is for the
// first list alone. With nothing chosen the heading is empty.
QString weekendHeading(const std::array<qint64, 3>& rodnum, const std::array<QString, 3>& names)
{
    if (rodnum[0] && !rodnum[1] && !rodnum[2]) return names[0];
    QString heading;
    for (int i = 0; i < 3; ++i)
        if (rodnum[i]) heading += QLatin1Char('(') + names[i] + QLatin1Char(')');
    return heading;
}

// Unlike beginsWith this works both ways: "Barrels" and "Barrels Open" agree in either order.
bool shorterMatch(const QString& a, const QString& b)
{
    const QString x = a.trimmed(), y = b.trimmed();
    // With an empty name the common length would be 0 and two empty pieces would compare equal, so
    // blank names are settled here.
    if (x.isEmpty() || y.isEmpty()) return x.isEmpty() && y.isEmpty();
    const qsizetype n = std::min(x.size(), y.size());
    return x.left(n) == y.left(n);
}

data::Result<QList<data::Record>> buildRodeoLists(data::Database& db, data::TableUse& use)
{
    QList<data::Record> rodeos;
    QList<data::Record> lists[3];
    try {
        rodeos = data::Table(db, tbl::rodeo).select({}, {}, QStringLiteral("rdate, id"));
        const data::Name names[] = {tbl::m1, tbl::m2, tbl::m3};
        // The three tables get the same rodeos in the same order, by date and then id.
        for (int i = 0; i < 3; ++i)
            for (const data::Record& r : rodeos) {
                data::Record c(&def(names[i]));
                c.copyFieldsFrom(r);
                lists[i] << c;
            }
    } catch (const std::exception& e) {
        return data::Outcome::failed(QString::fromUtf8(e.what()));
    }
    WorkTables work(db, use);
    work.add(def(tbl::m1), lists[0]);
    work.add(def(tbl::m2), lists[1]);
    work.add(def(tbl::m3), lists[2]);
    // The rodeos are returned even if the write fails; the outcome beside them tells which it was.
    return {rodeos, work.write()};
}

// Members come from the first rodeo: someone entered just at the second or third is stored in
// recpt2 or recpt3 but gets no place in the ranking.
data::Result<WeekendReport> buildWeekendAverage(data::Database& db, data::TableUse& use, const WeekendChoice& choice)
{
    WeekendReport out;
    QList<data::Record> first, second, third, ranking;
    try {
        auto inEvent = [&](const data::Record& e) { return shorterMatch(e.text(fields::scores::event), choice.event); };
        first = entriesOf(db, choice.rodnum[0], def(tbl::recpt1), inEvent);
        second = entriesOf(db, choice.rodnum[1], def(tbl::recpt2), inEvent);
        third = entriesOf(db, choice.rodnum[2], def(tbl::recpt3), inEvent);
    } catch (const std::exception& e) {
        return data::Outcome::failed(QString::fromUtf8(e.what()));
    }
    const bool timed = choice.tors == QLatin1String("T"), scored = choice.tors == QLatin1String("S");
    // Must come before the merges, which read it from each row. It also travels with the copy into
    // recpt99, where the layout is chosen by it.
    for (data::Record& r : first) r.setText(fields::recpt1::tors, choice.tors);
    // A chosen rodeo with no entry in this event is left out altogether, so nobody is given the
    // 100 for a missing time there.
    if (choice.rodnum[1] && !second.isEmpty()) mergeRuns(first, second, fields::recpt1::go2, fields::recpt1::go2pts);
    if (choice.rodnum[2] && !third.isEmpty()) mergeRuns(first, third, fields::recpt1::go3, fields::recpt1::go3pts);
    for (data::Record& r : first) {
        const data::Fixed own = timed ? r.fixed(fields::recpt1::tyme) : r.fixed(fields::recpt1::score);
        // A time of 15 with no run at the second rodeo makes 15 + 100 = 115, plus the third. For a
        // tors other than T or S gtotal is not set and the ranking keeps its reading order; the
        // points total is still made.
        if (timed || scored)
            r.setFixed(fields::recpt1::gtotal, own + r.fixed(fields::recpt1::go2) + r.fixed(fields::recpt1::go3));
        r.setFixed(fields::recpt1::gtotalpts,
                   r.fixed(fields::recpt1::aapts) + r.fixed(fields::recpt1::go2pts) + r.fixed(fields::recpt1::go3pts));
    }
    const data::TableDef& rankDef = def(tbl::recpt99);
    // Copied after the totals are in place, so that recpt99 carries them.
    for (const data::Record& r : first) {
        data::Record c(&rankDef);
        c.copyFieldsFrom(r);
        ranking << c;
    }
    if (timed || scored)
        std::stable_sort(ranking.begin(), ranking.end(), [scored](const data::Record& a, const data::Record& b) {
            return scored ? a.integer(fields::recpt99::gtotal) > b.integer(fields::recpt99::gtotal)
                          : a.integer(fields::recpt99::gtotal) < b.integer(fields::recpt99::gtotal);
        });

    WorkTables work(db, use);
    work.add(def(tbl::recpt1), first);
    work.add(def(tbl::recpt2), second);
    work.add(def(tbl::recpt3), third);
    work.add(rankDef, ranking);
    const data::Outcome written = work.write();
    if (!written.ok()) return written;

    // This points at the definition findTable returned, not at a local object.
    out.def = &rankDef;
    out.ranking = ranking;
    // Without rows the layout stays empty, which tells the caller there is nothing to print.
    if (!ranking.isEmpty()) {
        const QString tors = ranking.first().text(fields::recpt99::tors);
        if (tors == QLatin1String("T")) out.layout = QStringLiteral("wkend1");
        if (tors == QLatin1String("S")) out.layout = QStringLiteral("wkend2");
    }
    return out;
}

// Entries of all events take part here; the event and tors in the choice are not read.
data::Result<WeekendReport> buildHighPoint(data::Database& db, data::TableUse& use, const WeekendChoice& choice)
{
    WeekendReport out;
    // gtotal stays 0 here: every table keeps the one set of columns, so backups copy it whole
    const data::TableDef& firstDef = def(tbl::recpt1);
    const data::TableDef& memberDef = def(tbl::recpt4);
    const data::TableDef& rankDef = def(tbl::recpt99);
    QList<data::Record> first, second, third, members, ranking;
    try {
        // Whether an entry takes part depends on pts, but what is added up is aapts.
        auto earned = [](const data::Record& e) { return e.integer(fields::scores::pts) > 0; };
        first = entriesOf(db, choice.rodnum[0], firstDef, earned);
        second = entriesOf(db, choice.rodnum[1], def(tbl::recpt2), earned);
        third = entriesOf(db, choice.rodnum[2], def(tbl::recpt3), earned);

        // A member's first entry is copied whole and so brings its own points; later ones are
        // added to the column named by `into`. With 10 at the first rodeo and then 5 and 3 at the
        // second, the row has aapts 10 and go2pts 8, for a total of 18.
        auto gather = [&](const QList<data::Record>& entries, const QString& into) {
            for (const data::Record& e : entries) {
                const qint64 member = e.integer(fields::recpt1::ridnum);
                auto row = std::find_if(members.begin(), members.end(), [&](const data::Record& m) {
                    return m.integer(fields::recpt4::ridnum) == member;
                });
                if (row == members.end()) {
                    data::Record c(&memberDef);
                    c.copyFieldsFrom(e);
                    members << c;
                } else {
                    row->setFixed(into, row->fixed(into) + e.fixed(fields::recpt1::aapts));
                }
            }
        };
        gather(first, fields::recpt4::aapts);
        if (choice.rodnum[1] && !second.isEmpty()) gather(second, fields::recpt4::go2pts);
        if (choice.rodnum[2] && !third.isEmpty()) gather(third, fields::recpt4::go3pts);
        // Waits until the three lists are gathered, since any of them may still add to a member.
        for (data::Record& r : members)
            r.setFixed(fields::recpt4::gtotalpts, r.fixed(fields::recpt4::aapts) + r.fixed(fields::recpt4::go2pts) +
                                                      r.fixed(fields::recpt4::go3pts));

        // a member number without a member: blank sex
        data::Table riders(db, tbl::rider);
        for (data::Record& r : members) {
            // If several rider rows carry the number, the one with the lowest id is used.
            const auto m =
                riders.first(QStringLiteral("ridnum=?"), {r.integer(fields::recpt4::ridnum)}, QStringLiteral("id"));
            r.setText(fields::recpt4::mf, m ? m->text(fields::rider::morf) : QString());
        }
    } catch (const std::exception& e) {
        return data::Outcome::failed(QString::fromUtf8(e.what()));
    }
    for (const data::Record& r : members) {
        data::Record c(&rankDef);
        c.copyFieldsFrom(r);
        ranking << c;
    }
    // Groups by sex, with blank ahead of any letter, and ranks by points within the group. Equal
    // totals stay in the order in which the members were gathered.
    std::stable_sort(ranking.begin(), ranking.end(), [](const data::Record& a, const data::Record& b) {
        if (a.text(fields::recpt99::mf) != b.text(fields::recpt99::mf))
            return a.text(fields::recpt99::mf) < b.text(fields::recpt99::mf);
        return a.integer(fields::recpt99::gtotalpts) > b.integer(fields::recpt99::gtotalpts);
    });

    WorkTables work(db, use);
    work.add(firstDef, first);
    work.add(def(tbl::recpt2), second);
    work.add(def(tbl::recpt3), third);
    work.add(memberDef, members);
    work.add(rankDef, ranking);
    const data::Outcome written = work.write();
    if (!written.ok()) return written;
    out.def = &rankDef;
    out.ranking = ranking;
    // Set whether or not there are rows, unlike the average, where the layout depends on the first
    // ranked row.
    out.layout = QStringLiteral("wkend3");
    return out;
}

// recpt4 and recpt99 are not removed. Problems are not reported to the caller.
void removeWeekendWork(data::Database& db, data::TableUse& use)
{
    for (const data::Name& name : {tbl::recpt1, tbl::recpt2, tbl::recpt3}) {
        const QString n = name;
        // Each table gets its own hold, released at the end of its turn, so one in use elsewhere
        // does not stop the others from being dropped.
        const data::TableHold hold(use, n, data::TableHold::Mode::Exclusive);
        if (!hold) continue;
        // Caught inside the loop, so an exception on one table still lets the next be tried.
        try {
            (void)db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(data::quoteName(n)));  // left for the next run
        } catch (const std::exception&) {
        }
    }
}

}  // namespace reports
