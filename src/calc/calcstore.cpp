/*
 * Moves a season between the database and memory around a calculation. calculate opens a
 * transaction, loads the tables into a Season, keeps a copy, runs the presses on the other and
 * stores the differences before it commits. All SQL goes through Stmt, which throws StoreError on
 * a failed prepare or step; load and store turn that into an Outcome. While a log is set for the
 * thread, Stmt also records its statements and binds. Columns are matched by position, so each
 * field list and the code that reads or binds it must change together.
 */
#include "calc/calcstore.h"

#include <sqlite3.h>

#include <QDebug>
#include <QStringList>

#include "data/database.h"
#include "data/names.h"
#include "data/rawsqlite.h"
#include "data/tabledef.h"

namespace calc {

namespace {

// Carries the user's message out of nested calls. It is caught in load and store, so code that
// uses Stmt must run beneath one of them.
struct StoreError {
    QString message;
};

// The raw SQLite text goes to the log, while the thrown message names the table in plain words.
// "doing" is a verb that must fit the sentence, such as "read" or "write".
[[noreturn]] void fail(sqlite3* h, int rc, const char* doing, const char* table)
{
    qWarning().noquote() << "calculation:" << doing << table << sqlite3_errmsg(h);
    throw StoreError{data::sqliteError(h, rc,
                                       QStringLiteral("The calculation could not %1 the table %2.")
                                           .arg(QString::fromLatin1(doing), QString::fromLatin1(table)))
                         .message};
}

// The column list of a table, each name checked against its definition.
QString columns(const char* table, const QStringList& names)
{
    // An unknown table makes any name fail, and so does an unknown field. "id" is accepted without
    // a lookup in the definition. Some callers drop the returned list and call this just for the
    // check, before they prepare SQL with the same names.
    const data::TableDef* def = data::findTable(QString::fromLatin1(table));
    for (const QString& n : names)
        if (!def || (n != QLatin1String("id") && !def->field(n)))
            throw StoreError{QStringLiteral("The table %1 has no field %2.").arg(QString::fromLatin1(table), n)};
    return names.join(QLatin1Char(','));
}

// Gives one column per go-round, in index order. The loops that read and bind these columns count
// to 4, so kGoRounds has to agree with them or every later column shifts.
QStringList goFields(const char* base)
{
    QStringList out;
    for (int g = 0; g < kGoRounds; ++g) out << goField(base, g);
    return out;
}

// The log the statements of this thread record into, while a logged run lasts.
thread_local StoreLog* tLog = nullptr;

// Sets the thread's log for one scope. The destructor clears it rather than restoring an earlier
// one, so these scopes must not be nested. A null log simply means nothing is recorded.
struct Logging {
    explicit Logging(StoreLog* log) { tLog = log; }
    ~Logging() { tLog = nullptr; }
};

// One prepared statement on the connection's handle.
class Stmt {
public:
    // Keeps the table and doing pointers without copying the text, so they must outlive the
    // statement; string literals do. If the prepare fails, the throw leaves no statement behind to
    // finalize.
    Stmt(sqlite3* h, const QString& sql, const char* table, const char* doing) : h_(h), table_(table), doing_(doing)
    {
        const int rc = sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &s_, nullptr);
        if (rc != SQLITE_OK) fail(h_, rc, doing_, table_);
        if (tLog) {
            tLog->statements.push_back({sql, qstrcmp(doing, "read") == 0, {}});
            // An index is kept, not a pointer, because preparing another statement can grow the
            // vector and move its elements. storeAll does have several statements alive at once,
            // such as the update and the insert for rstats.
            rec_ = static_cast<int>(tLog->statements.size()) - 1;
        }
    }
    ~Stmt() { sqlite3_finalize(s_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    // True means a row is ready to read and false means the rows are used up. Any other result
    // throws, so a read that breaks off is not taken for a complete one.
    bool next()
    {
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail(h_, rc, doing_, table_);
        return false;
    }
    // Runs a write once and resets it, so that one prepared statement serves many rows. A reset
    // keeps the bound values, so a caller must bind again whatever differs in the next row.
    void run()
    {
        if (rec_ >= 0) {
            // The binds are recorded before the step, so a write that fails still shows its values
            // in the log. Clearing the moved vector makes it ready for the next row.
            tLog->statements[rec_].rows.push_back(std::move(binds_));
            binds_.clear();
        }
        const int rc = sqlite3_step(s_);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) fail(h_, rc, doing_, table_);
        if (rec_ >= 0) tLog->statements[rec_].changes += sqlite3_changes(h_);
        sqlite3_reset(s_);
    }
    // Parameters count from 1, while the columns read below count from 0. The log keeps values in
    // the order of the calls and not by index, so bind in ascending order.
    Stmt& bind(int i, std::int64_t v)
    {
        if (rec_ >= 0) binds_.push_back(v);
        sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    Stmt& bind(int i, const QString& v)
    {
        if (rec_ >= 0) binds_.push_back(v);
        const QByteArray u = v.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy. The UTF-8 bytes are a local that is
        // gone when this returns, before the statement is run.
        sqlite3_bind_text(s_, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // SQLite gives 0 for a NULL here, so an unset number and a stored zero look the same to the
    // calculation.
    std::int64_t i(int c) const { return sqlite3_column_int64(s_, c); }
    QString t(int c) const
    {
        // The text is fetched before its length, since fetching it may convert the value and
        // change the byte count. NULL becomes an empty string, and surrounding blanks are trimmed,
        // so names compare without padding.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(s_, c)).trimmed() : QString();
    }

private:
    sqlite3* h_;
    sqlite3_stmt* s_ = nullptr;
    const char* table_;
    const char* doing_;
    int rec_ = -1;
    std::vector<StoreLog::Value> binds_;
};

// The order must match the reads in loadAll: 11 single columns, then six groups of four go-rounds,
// then 3 more, 38 in all.
QStringList entryReadFields()
{
    QStringList f = {QStringLiteral("id"),       QStringLiteral("scnum"),    QStringLiteral("cnum"),
                     QStringLiteral("rodnum"),   QStringLiteral("ridnum"),   QStringLiteral("ridnumt"),
                     QStringLiteral("cnumt"),    QStringLiteral("posdraw2"), QStringLiteral("event"),
                     QStringLiteral("finalrod"), QStringLiteral("teampos")};
    f << goFields("score") << goFields("tyme") << goFields("pts") << goFields("aapts") << goFields("payout")
      << goFields("estand") << QStringLiteral("paytot") << QStringLiteral("spts") << QStringLiteral("ptsbonus");
    return f;
}

// The entry fields a run writes, in the order of the update's binds.
QStringList entryWriteFields()
{
    // Four times, the average score, four groups of four and two totals make 23 values. Of the
    // scores only the average is written; those of the single go-rounds are input and stay as
    // stored.
    QStringList f;
    f << goFields("tyme") << QStringLiteral("scoreavg") << goFields("pts") << goFields("aapts") << goFields("payout")
      << goFields("estand") << QStringLiteral("paytot") << QStringLiteral("ptsbonus");
    return f;
}

// Compares the same fields that entryWriteFields lists. A field added there but not here would be
// left unstored whenever it is the only one that changed.
bool entryChanged(const Entry& a, const Entry& b)
{
    return a.tyme != b.tyme || a.score[Average] != b.score[Average] || a.pts != b.pts || a.aapts != b.aapts ||
           a.payout != b.payout || a.estand != b.estand || a.paytot != b.paytot || a.ptsbonus != b.ptsbonus;
}

// Appends to the season's vectors, so the season should come in empty. Each block ends its
// statement before the next table is read. The sort orders matter, since later code refers to rows
// by their position.
void loadAll(sqlite3* h, Season& s)
{
    {
        QStringList f = {QStringLiteral("rodnum"), QStringLiteral("rname"), QStringLiteral("finalrod"),
                         QStringLiteral("dentry"), QStringLiteral("fstgo"), QStringLiteral("secgo"),
                         QStringLiteral("shtgo"),  QStringLiteral("avggo")};
        for (const char* g : {"fst", "sec", "sht", "avg"}) f << QString::fromLatin1(g) + QStringLiteral("points");
        for (const char* g : {"fst", "sec", "sht", "avg"}) f << QString::fromLatin1(g) + QStringLiteral("pcent");
        for (const char* g : {"fst", "sec", "sht", "avg"}) f << QString::fromLatin1(g) + QStringLiteral("aa");
        f << QStringLiteral("evplace") << QStringLiteral("evcount") << QStringLiteral("aaplace")
          << QStringLiteral("aacount");
        for (int k = 1; k <= 19; ++k) f << QStringLiteral("lev%1").arg(k);
        for (int k = 1; k <= 19; ++k) f << QStringLiteral("rlev%1").arg(k);
        // Builds pay2_1, pay2_2, pay3_1 and so on up to pay10_10, which is 54 columns. The loop
        // that fills split below must run the same way; its indexes start at 1 in the second place
        // and at 2 in the first.
        for (int n = 2; n <= 10; ++n)
            for (int k = 1; k <= n; ++k) f << QStringLiteral("pay%1_%2").arg(n).arg(k);
        // The id breaks ties, so rows sharing a rodnum come in a stable order.
        Stmt q(h, QStringLiteral("SELECT %1 FROM rodeo ORDER BY rodnum, id").arg(columns("rodeo", f)), "rodeo", "read");
        while (q.next()) {
            Rodeo r;
            int c = 0;
            r.rodnum = q.i(c++);
            r.rname = q.t(c++);
            r.finalrod = q.i(c++) != 0;
            r.dentry = q.i(c++) != 0;
            // Index 0 to 3 follows the column order fst, sec, sht, avg, here and in the three
            // percentage arrays.
            for (int g = 0; g < 4; ++g) r.held[g] = q.i(c++) != 0;
            for (int g = 0; g < 4; ++g) r.pointsPct[g] = q.i(c++);
            for (int g = 0; g < 4; ++g) r.payPct[g] = q.i(c++);
            for (int g = 0; g < 4; ++g) r.aaPct[g] = q.i(c++);
            r.evplace = static_cast<int>(q.i(c++));
            r.evcount = static_cast<int>(q.i(c++));
            r.aaplace = static_cast<int>(q.i(c++));
            r.aacount = static_cast<int>(q.i(c++));
            for (int k = 1; k <= 19; ++k) r.lev[k] = static_cast<int>(q.i(c++));
            for (int k = 1; k <= 19; ++k) r.rlev[k] = static_cast<int>(q.i(c++));
            for (int n = 2; n <= 10; ++n)
                for (int k = 1; k <= n; ++k) r.split[n][k] = q.i(c++);
            s.rodeos.push_back(r);
        }
    }
    {
        const QStringList f = {QStringLiteral("event"),  QStringLiteral("porder"),  QStringLiteral("t_or_s"),
                               QStringLiteral("tevent"), QStringLiteral("countaa"), QStringLiteral("etype"),
                               QStringLiteral("lev")};
        Stmt q(h, QStringLiteral("SELECT %1 FROM events ORDER BY porder, id").arg(columns("events", f)), "events",
               "read");
        while (q.next()) {
            Event e;
            e.event = q.t(0);
            e.porder = static_cast<int>(q.i(1));
            e.tOrS = q.t(2);
            e.tevent = q.i(3) != 0;
            e.countaa = q.i(4) != 0;
            e.etype = q.t(5);
            e.lev = static_cast<int>(q.i(6));
            s.events.push_back(e);
        }
    }
    {
        const QStringList f = {QStringLiteral("rodnum"), QStringLiteral("event"), QStringLiteral("fee"),
                               QStringLiteral("payout"), QStringLiteral("adddoll")};
        Stmt q(h, QStringLiteral("SELECT %1 FROM rodeofee ORDER BY id").arg(columns("rodeofee", f)), "rodeofee",
               "read");
        while (q.next()) s.fees.push_back({q.i(0), q.t(1), q.i(2), q.i(3), q.i(4)});
    }
    {
        // The id is loaded too, because storeAll updates these rows by it and treats an id of 0 as
        // a row to insert.
        const QStringList f = {QStringLiteral("id"),      QStringLiteral("rodnum"), QStringLiteral("event"),
                               QStringLiteral("rcount"),  QStringLiteral("feeamt"), QStringLiteral("addoll"),
                               QStringLiteral("prizeamt")};
        Stmt q(h, QStringLiteral("SELECT %1 FROM rstats ORDER BY id").arg(columns("rstats", f)), "rstats", "read");
        while (q.next()) s.stats.push_back({q.i(0), q.i(1), q.t(2), q.i(3), q.i(4), q.i(5), q.i(6)});
    }
    {
        const QStringList f = {QStringLiteral("id"), QStringLiteral("ridnum"), QStringLiteral("aapts")};
        Stmt q(h, QStringLiteral("SELECT %1 FROM rider ORDER BY id").arg(columns("rider", f)), "rider", "read");
        while (q.next()) s.members.push_back({q.i(0), q.i(1), q.i(2)});
    }
    {
        // No id is read here: when the totals are rebuilt, the table is emptied and filled again,
        // so its rows are not updated singly.
        const QStringList f = {QStringLiteral("ridnum"), QStringLiteral("event"), QStringLiteral("teampos"),
                               QStringLiteral("etype"),  QStringLiteral("pts"),   QStringLiteral("aapts"),
                               QStringLiteral("payout"), QStringLiteral("p_pts"), QStringLiteral("p_aapts"),
                               QStringLiteral("eorder")};
        Stmt q(h, QStringLiteral("SELECT %1 FROM ridevent ORDER BY id").arg(columns("ridevent", f)), "ridevent",
               "read");
        while (q.next()) {
            SeasonRow r;
            r.ridnum = q.i(0);
            r.event = q.t(1);
            r.teampos = static_cast<int>(q.i(2));
            r.etype = q.t(3);
            r.pts = q.i(4);
            r.aapts = q.i(5);
            r.payout = q.i(6);
            r.pPts = q.i(7);
            r.pAapts = q.i(8);
            r.eorder = q.i(9);
            s.totals.push_back(r);
        }
    }
    {
        Stmt q(h, QStringLiteral("SELECT %1 FROM scores ORDER BY id").arg(columns("scores", entryReadFields())),
               "scores", "read");
        while (q.next()) {
            Entry e;
            int c = 0;
            e.id = q.i(c++);
            e.scnum = q.i(c++);
            e.cnum = q.i(c++);
            e.rodnum = q.i(c++);
            e.ridnum = q.i(c++);
            e.ridnumt = q.i(c++);
            e.cnumt = q.i(c++);
            e.posdraw2 = q.i(c++);
            e.event = q.t(c++);
            e.finalrod = q.i(c++) != 0;
            e.teampos = static_cast<int>(q.i(c++));
            // The arrays must stand in the order of the goFields groups in entryReadFields;
            // swapping two would load, say, points as payouts without any error.
            for (auto* a : {&e.score, &e.tyme, &e.pts, &e.aapts, &e.payout, &e.estand})
                for (int g = 0; g < 4; ++g) (*a)[g] = q.i(c++);
            e.paytot = q.i(c++);
            e.spts = q.i(c++);
            e.ptsbonus = q.i(c++);
            s.entries.push_back(e);
        }
    }
}

// Fills ridevent and both ranking tables, which share these ten columns. The placeholders, the
// field list and the binds must stay equal in number and order. An empty list inserts nothing.
void insertSeasonRows(sqlite3* h, const char* table, const std::vector<SeasonRow>& rows)
{
    const QStringList f = {QStringLiteral("ridnum"), QStringLiteral("event"), QStringLiteral("teampos"),
                           QStringLiteral("etype"),  QStringLiteral("pts"),   QStringLiteral("aapts"),
                           QStringLiteral("payout"), QStringLiteral("p_pts"), QStringLiteral("p_aapts"),
                           QStringLiteral("eorder")};
    Stmt q(h,
           QStringLiteral("INSERT INTO %1 (%2) VALUES (?,?,?,?,?,?,?,?,?,?)")
               .arg(QString::fromLatin1(table), columns(table, f)),
           table, "write");
    for (const SeasonRow& r : rows)
        q.bind(1, r.ridnum)
            .bind(2, r.event)
            .bind(3, std::int64_t(r.teampos))
            .bind(4, r.etype)
            .bind(5, r.pts)
            .bind(6, r.aapts)
            .bind(7, r.payout)
            .bind(8, r.pPts)
            .bind(9, r.pAapts)
            .bind(10, r.eorder)
            .run();
}

// Opens no transaction of its own, so a failure halfway leaves earlier writes for the caller to
// undo. The scores are written first because the bonus tables at the end are copied from them in
// SQL.
void storeAll(sqlite3* h, const Season& before, const Season& after, const RunResult& run)
{
    if (run.averageReAdded) {
        // Re-adds the averages of all rows from the stored go-rounds: 12, 13 and 0 give 25. It
        // must come before the updates below, or it would overwrite averages the run has set for
        // single entries.
        Stmt q(h, QStringLiteral("UPDATE scores SET tymeavg=tyme+tyme1+tyme2, scoreavg=score+score1+score2"), "scores",
               "write");
        q.run();
    }
    {
        const QStringList f = entryWriteFields();
        QStringList sets;
        for (const QString& n : f) sets << n + QStringLiteral("=?");
        // Called for its check alone: a name missing from the table's definition throws here.
        columns("scores", f);
        Stmt q(h, QStringLiteral("UPDATE scores SET %1 WHERE id=?").arg(sets.join(QLatin1Char(','))), "scores",
               "write");
        for (std::size_t i = 0; i < after.entries.size(); ++i) {
            const Entry& e = after.entries[i];
            // Entries are paired by position, so a run must not reorder or remove them. One beyond
            // the end of the old list has nothing to compare with and is written.
            if (i < before.entries.size() && !entryChanged(before.entries[i], e)) continue;
            // c ends up on 24 for the id, after the 23 values of entryWriteFields.
            int c = 1;
            for (int g = 0; g < 4; ++g) q.bind(c++, e.tyme[g]);
            q.bind(c++, e.score[Average]);
            for (const auto* a : {&e.pts, &e.aapts, &e.payout, &e.estand})
                for (int g = 0; g < 4; ++g) q.bind(c++, (*a)[g]);
            q.bind(c++, e.paytot);
            q.bind(c++, e.ptsbonus);
            q.bind(c++, e.id);
            q.run();
        }
    }
    if (after.totalsRebuilt) {
        columns("rider", {QStringLiteral("aapts")});
        Stmt q(h, QStringLiteral("UPDATE rider SET aapts=? WHERE id=?"), "rider", "write");
        // Only members whose total differs are updated, again paired by position with the list as
        // loaded.
        for (std::size_t i = 0; i < after.members.size(); ++i)
            if (i >= before.members.size() || before.members[i].aapts != after.members[i].aapts)
                q.bind(1, after.members[i].aapts).bind(2, after.members[i].id).run();
        // The old totals go as a whole, so a row the rebuilt list no longer has does not linger.
        Stmt wipe(h, QStringLiteral("DELETE FROM ridevent"), "ridevent", "write");
        wipe.run();
        insertSeasonRows(h, "ridevent", after.totals);
    }
    if (!after.statsRebuilt.empty()) {
        const QStringList f = {QStringLiteral("rcount"), QStringLiteral("feeamt"), QStringLiteral("prizeamt")};
        columns("rstats", f);
        // addoll is in neither statement, so an existing row keeps the amount it has.
        Stmt upd(h, QStringLiteral("UPDATE rstats SET rcount=?, feeamt=?, prizeamt=? WHERE id=?"), "rstats", "write");
        Stmt add(h,
                 QStringLiteral("INSERT INTO rstats (%1) VALUES (?,?,?,?,?)")
                     .arg(columns("rstats", QStringList{QStringLiteral("rodnum"), QStringLiteral("event")} + f)),
                 "rstats", "write");
        for (std::size_t i = 0; i < after.stats.size(); ++i) {
            const StatRow& r = after.stats[i];
            // A row with id 0 is new in this run and is inserted. A loaded row is updated only if
            // its count, fees or prize money differ, so a rebuild with equal figures writes
            // nothing.
            if (r.id == 0) {
                add.bind(1, r.rodnum).bind(2, r.event).bind(3, r.rcount).bind(4, r.feeamt).bind(5, r.prizeamt).run();
            } else if (i >= before.stats.size() || before.stats[i].rcount != r.rcount ||
                       before.stats[i].feeamt != r.feeamt || before.stats[i].prizeamt != r.prizeamt) {
                upd.bind(1, r.rcount).bind(2, r.feeamt).bind(3, r.prizeamt).bind(4, r.id).run();
            }
        }
    }
    if (after.positionsBuilt) {
        // Both ranking tables are emptied before either is filled, so nothing from an earlier run
        // mixes with the new positions.
        for (const char* t : {"ridepts", "ridepts1"}) {
            Stmt wipe(h, QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)), t, "write");
            wipe.run();
        }
        insertSeasonRows(h, "ridepts", after.ranked);
        insertSeasonRows(h, "ridepts1", after.ranked1);
    }
    if (after.bonusBuilt) {
        // the work rows take every field of their entries as now stored
        const data::TableDef* def = data::findTable(tbl::scores);
        const QStringList all = def->fieldNames();
        // The list is used both as the insert's columns and as the select's, so each value lands
        // in the field of the same name.
        const QString list = columns("sbonus", all);
        const QString total = QStringLiteral("pts+pts1+pts2+ptsavg+spts");
        for (const char* t : {"sbonus", "evbonus"}) {
            Stmt wipe(h, QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)), t, "write");
            wipe.run();
        }
        Stmt fill(h,
                  QStringLiteral("INSERT INTO sbonus (%1,totpts) SELECT %1,%2 FROM scores WHERE finalrod<>0 "
                                 "ORDER BY event, id")
                      .arg(list, total),
                  "sbonus", "write");
        fill.run();
        QStringList picked = all;
        // Swaps the stored ptsbonus for a parameter in the same place of the select list. That
        // makes the bonus parameter 1 and the id parameter 2, as the binds below expect.
        picked[all.indexOf(QStringLiteral("ptsbonus"))] = QStringLiteral("?");
        Stmt ev(h,
                QStringLiteral("INSERT INTO evbonus (%1,totpts) SELECT %2,%3 FROM scores WHERE id=?")
                    .arg(columns("evbonus", all), picked.join(QLatin1Char(',')), total),
                "evbonus", "write");
        // The first half of each pair is an index into after.entries and not an id, so it is
        // looked up before binding.
        for (const auto& [entry, bonus] : after.bonusRows) ev.bind(1, bonus).bind(2, after.entries[entry].id).run();
    }
}

}  // namespace

// When a read fails, the season may already hold the tables loaded before it, so it must not be
// used unless the outcome is ok.
data::Outcome load(data::Database& db, Season& into, StoreLog* log)
{
    Logging logging(log);
    sqlite3* h = data::sqliteHandle(db);
    try {
        if (!h) throw StoreError{QStringLiteral("The data folder is not open.")};
        loadAll(h, into);
        return data::Outcome::done();
    } catch (const StoreError& e) {
        return data::Outcome::failed(e.message);
    }
}

data::Outcome store(data::Database& db, const Season& before, const Season& after, const RunResult& run, StoreLog* log)
{
    // Recording stops when this call returns. A log handed to load and then to store collects
    // both, since statements are appended.
    Logging logging(log);
    sqlite3* h = data::sqliteHandle(db);
    try {
        if (!h) throw StoreError{QStringLiteral("The data folder is not open.")};
        storeAll(h, before, after, run);
        return data::Outcome::done();
    } catch (const StoreError& e) {
        return data::Outcome::failed(e.message);
    }
}

RunResult calculate(data::Database& db, const std::vector<Press>& presses, std::int64_t bonusPoints, StoreLog* log)
{
    // Holds the result of every failure except one from the run itself, which returns its own. Its
    // outcome may turn ok along the way, but it is returned only when a step has failed.
    RunResult failed;
    db.clearError();
    // Begun before the load, so the rows read and the rows written belong to one transaction. Each
    // early return below leaves before the commit.
    data::Transaction tx(db);
    if (!tx.ok()) {
        failed.outcome = data::Outcome::fromError(db.lastError());
        return failed;
    }
    Season season;
    failed.outcome = load(db, season, log);
    if (!failed.ok()) return failed;
    season.bonusPoints = bonusPoints;
    // Copied after the bonus points are set and before the run changes anything. store compares
    // against this copy to find what to write.
    const Season before = season;
    RunResult r = run(season, presses);
    if (!r.ok()) return r;
    failed.outcome = store(db, before, season, r, log);
    if (!failed.ok()) return failed;
    if (!tx.commit()) {
        // A database that is in use, read-only or on a full disk keeps its own message, as the
        // user can act on it; any other commit error gets the general one.
        const data::DbError e = db.lastError();
        failed.outcome =
            e.kind == data::DbError::InUse || e.kind == data::DbError::ReadOnly || e.kind == data::DbError::DiskFull
                ? data::Outcome::fromError(e)
                : data::Outcome::failed(QStringLiteral("The calculation could not be stored."));
        return failed;
    }
    return r;
}

}  // namespace calc
