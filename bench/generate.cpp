/*
 * Builds a synthetic season in an open database and lists the presses needed to calculate it.
 * generate takes the raw SQLite handle, opens a transaction and fills the tables block by block,
 * with Draw supplying the random values and Insert the prepared statements. Because every value
 * comes from fixed formulas or from one seeded Draw, the order of the draws is part of the result:
 * adding or moving one changes the rows after it. seasonPresses then reads the season back through
 * calc::load, so it needs the data to be there already.
 */
#include "generate.h"

#include <sqlite3.h>

#include <QSqlDriver>
#include <QStringList>
#include <random>

#include "calc/calcstore.h"
#include "data/database.h"

namespace bench {

namespace {

sqlite3* handleOf(data::Database& db)
{
    const QVariant v = db.sql().driver()->handle();
    // Without this check the cast could read a handle of another type; callers get null instead.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

// A plain generator of our own: the same numbers on every platform.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : gen_(seed) {}
    // Both ends are included: in(1, 100) takes a remainder of 0 to 99 and adds 1. hi must not be
    // below lo, since hi = lo - 1 would divide by zero. The standard fixes the output of
    // mt19937_64 but not that of its distributions, hence the plain remainder.
    std::int64_t in(std::int64_t lo, std::int64_t hi) { return lo + static_cast<std::int64_t>(gen_() % (hi - lo + 1)); }
    bool chance(int percent) { return in(1, 100) <= percent; }

private:
    std::mt19937_64 gen_;
};

// One prepared INSERT used for many rows. Values are streamed in the order of cols, and row() then
// writes them. The object must not outlive the connection, as its destructor finalizes the
// statement.
class Insert {
public:
    Insert(sqlite3* h, const char* table, const QStringList& cols) : h_(h), n_(static_cast<int>(cols.size()))
    {
        QStringList marks;
        for (int i = 0; i < n_; ++i) marks << QStringLiteral("?");
        const QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QString::fromLatin1(table), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        ok_ = sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &s_, nullptr) == SQLITE_OK;
    }
    ~Insert() { sqlite3_finalize(s_); }
    Insert& operator<<(std::int64_t v)
    {
        // at_ counts the values bound so far and is raised first, because SQLite parameters start
        // at 1.
        sqlite3_bind_int64(s_, ++at_, v);
        return *this;
    }
    Insert& operator<<(const QString& v)
    {
        const QByteArray u = v.toUtf8();
        sqlite3_bind_text(s_, ++at_, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
        return *this;
    }
    void row()
    {
        // ok_ never returns to true after a failure, so one check after the last row covers them
        // all.
        if (sqlite3_step(s_) != SQLITE_DONE) ok_ = false;
        // A reset keeps the old bindings. Every row must therefore stream all its columns, or a
        // value from the row before would be written again.
        sqlite3_reset(s_);
        at_ = 0;
    }
    bool ok() const { return ok_; }

private:
    sqlite3* h_;
    sqlite3_stmt* s_ = nullptr;
    int n_;
    int at_ = 0;
    bool ok_ = false;
};

struct Ev {
    const char* name;
    const char* tOrS;
    bool team;
    bool countaa;
};

// The position in the array decides more than the running order: generate also derives from it
// which events lack a fee or statistics row and which get added money.
const Ev kFull[] = {{"BARREL RACING", "T", false, true}, {"POLE BENDING", "T", false, true},
                    {"BAREBACK", "S", false, true},      {"BULL RIDING", "S", false, true},
                    {"TEAM ROPING", "T", true, true},    {"BREAKAWAY ROPING", "T", false, true},
                    {"GOAT TYING", "T", false, false},   {"CUTTING", "S", false, false}};
const Ev kSmall[] = {
    {"BARREL RACING", "T", false, true}, {"BAREBACK", "S", false, false}, {"TEAM ROPING", "T", true, true}};

}  // namespace

bool generate(data::Database& db, const Size& size, std::uint64_t seed)
{
    sqlite3* h = handleOf(db);
    if (!h) return false;
    Draw d(seed);
    const Ev* evs = size.small ? kSmall : kFull;
    // Must match the lengths of kSmall and kFull, since the loops below index evs up to this
    // count.
    const int nev = size.small ? 3 : 8;
    data::Transaction tx(db);
    if (!tx.ok()) return false;
    bool ok = true;

    {
        // Each table has its own block, so its statement is finalized before the next block starts
        // and before the final commit.
        Insert e(h, "events", {"event", "porder", "t_or_s", "tevent", "countaa", "etype", "lev"});
        for (int i = 0; i < nev; ++i) {
            e << QString::fromLatin1(evs[i].name) << i + 1 << QString::fromLatin1(evs[i].tOrS)
              << std::int64_t(evs[i].team) << std::int64_t(evs[i].countaa) << QStringLiteral("S") << 1 + (i % 2);
            e.row();
        }
        ok = ok && e.ok();
    }
    {
        Insert m(h, "rider", {"ridnum", "lname", "fname", "member"});
        for (int i = 1; i <= size.members; ++i) {
            m << i << QStringLiteral("MEMBER%1").arg(i) << QStringLiteral("FIRST") << 1;
            m.row();
        }
        ok = ok && m.ok();
    }
    {
        QStringList cols = {"rodnum",   "rname",    "finalrod",  "dentry",    "fstgo",     "secgo",
                            "shtgo",    "avggo",    "fstpoints", "secpoints", "shtpoints", "avgpoints",
                            "fstpcent", "secpcent", "shtpcent",  "avgpcent",  "fstaa",     "secaa",
                            "shtaa",    "avgaa",    "evplace",   "evcount",   "aaplace",   "aacount"};
        // The loops add 19 + 19 + 54 names to the 24 above, 116 columns in all. The values below
        // must follow exactly this order.
        for (int k = 1; k <= 19; ++k) cols << QStringLiteral("lev%1").arg(k);
        for (int k = 1; k <= 19; ++k) cols << QStringLiteral("rlev%1").arg(k);
        for (int n = 2; n <= 10; ++n)
            for (int k = 1; k <= n; ++k) cols << QStringLiteral("pay%1_%2").arg(n).arg(k);
        Insert r(h, "rodeo", cols);
        // Read in pairs these are eight adjoining ranges, from 1-3 and 4-6 up to 30-999. Positions
        // 17 to 19 have no entry here and are written as 0.
        const int bands[] = {1, 3, 4, 6, 7, 9, 10, 14, 15, 19, 20, 24, 25, 29, 30, 999};
        for (int i = 1; i <= size.rodeos; ++i) {
            const bool finals = i == size.rodeos;
            r << i << QStringLiteral("RODEO %1").arg(i) << std::int64_t(finals) << std::int64_t(i % 3 == 0) << 1 << 1
              << 1 << 1;
            for (std::int64_t p : {10000, 5000, 10000, 5000}) r << p;  // points
            for (std::int64_t p : {5000, 2500, 5000, 2500}) r << p;    // purse
            for (std::int64_t p : {10000, 5000, 10000, 2500}) r << p;  // all-around
            r << 10 << 20 << 6 << (i % 3 == 0 ? 100 : 50);
            for (int t = 0; t < 2; ++t)
                for (int k = 1; k <= 19; ++k) r << std::int64_t(k <= 16 ? bands[k - 1] : 0);
            for (int n = 2; n <= 10; ++n) {
                // weights n, n-1, ..., 1 in hundredths of a percent, the rest to the last place
                const std::int64_t sum = n * (n + 1) / 2;
                std::int64_t left = 10000;
                for (int k = 1; k <= n; ++k) {
                    // Integer division rounds down, so the last place takes what is left and the
                    // shares add up to exactly 10000. For n = 3 the sum is 6, which gives 5000,
                    // 3333 and 1667.
                    const std::int64_t v = k == n ? left : 10000 * (n - k + 1) / sum;
                    left -= v;
                    r << v;
                }
            }
            r.row();
        }
        ok = ok && r.ok();
    }
    {
        Insert f(h, "rodeofee", {"rodfee", "rodnum", "event", "fee", "payout", "adddoll"});
        Insert st(h, "rstats", {"rodnum", "event", "rcount", "addoll"});
        std::int64_t n = 0;
        for (int i = 1; i <= size.rodeos; ++i)
            for (int e = 0; e < nev; ++e) {
                const QString ev = QString::fromLatin1(evs[e].name);
                // This leaves out the second event at rodeos 7, 14, 21 and so on. The small
                // association has two rodeos and so never gets such a gap.
                if (!(i % 7 == 0 && e == 1)) {  // now and then an event without a fee row
                    f << ++n << i << ev << 5000 << 4000 << (e % 2 ? 10000 : 0);
                    f.row();
                }
                // The events at index 2 and 5 get no statistics row, so a season also contains
                // that case.
                if (e % 3 != 2) {
                    st << i << ev << 0 << (e % 2 ? 10000 : 0);
                    st.row();
                }
            }
        ok = ok && f.ok() && st.ok();
    }
    {
        Insert s(h, "scores", {"scnum", "cnum",    "rodnum",  "rname",    "finalrod", "event",  "perfname", "ridnum",
                               "rider", "teampos", "ridnumt", "cnumt",    "score",    "score1", "score2",   "tyme",
                               "tyme1", "tyme2",   "posdraw", "posdraw1", "posdraw2", "spts"});
        std::int64_t scnum = 0;
        auto time = [&d]() -> std::int64_t {
            if (d.chance(8)) return 0;         // not run yet
            if (d.chance(4)) return 100000;    // a no-time already
            // Gives 301 possible values, from 14000 to 17000 in steps of 10.
            return 14000 + 10 * d.in(0, 300);  // coarse, so ties occur
        };
        // One in ten is 0; the others run from 600 to 900 in steps of 5.
        auto score = [&d]() -> std::int64_t { return d.chance(10) ? 0 : 600 + 5 * d.in(0, 60); };
        for (int r = 1; r <= size.rodeos; ++r) {
            const bool finals = r == size.rodeos;
            int made = 0;
            int slot = 0;
            // made counts rows and slot counts entries. They drift apart because a team entry can
            // write two rows for one slot.
            while (made < size.entriesPerRodeo) {
                const Ev& ev = evs[slot++ % nev];
                const bool timed = ev.team || QLatin1String(ev.tOrS) == QLatin1String("T");
                // A team entry that would overshoot the limit is cut to a single row without a
                // partner, so each rodeo gets exactly entriesPerRodeo rows.
                const int rows = ev.team && made + 1 < size.entriesPerRodeo ? 2 : 1;
                std::int64_t results[3];
                // All three results are drawn even if the third is not written later, which keeps
                // the number of draws independent of drawn.
                for (auto& v : results) v = timed ? time() : score();
                const bool drawn = d.chance(12);
                // A braced list is evaluated left to right, so the two draws come in the same
                // order with every compiler. Both are made even when only one row follows.
                std::int64_t members[2] = {d.in(1, size.members), d.in(1, size.members)};
                // Taken before scnum is raised. With scnum at 4 the two rows get 100005 and
                // 100006, and each stores the other's number as its partner's.
                const std::int64_t firstCnum = 100000 + scnum + 1;
                for (int k = 0; k < rows; ++k) {
                    ++scnum;
                    const bool team = ev.team;
                    // 1 and 2 within a pair, 1 for a team row left alone, 0 for events without
                    // teams.
                    const int pos = team ? (rows == 2 ? k + 1 : 1) : 0;
                    const std::int64_t partner = rows == 2 ? members[1 - k] : 0;
                    const std::int64_t partnerCnum = rows == 2 ? (k == 0 ? firstCnum + 1 : firstCnum) : 0;
                    s << scnum << 100000 + scnum << r << QStringLiteral("RODEO %1").arg(r) << std::int64_t(finals)
                      << QString::fromLatin1(ev.name) << QStringLiteral("PERF 1") << members[k]
                      << QStringLiteral("MEMBER%1").arg(members[k]) << pos << partner << partnerCnum;
                    // Either the score columns or the time columns carry the results and the
                    // others are 0. The third value stays 0 unless the entry was drawn for that
                    // round.
                    for (int g = 0; g < 3; ++g) s << (timed ? 0 : (g == 2 && !drawn ? 0 : results[g]));
                    for (int g = 0; g < 3; ++g) s << (timed ? (g == 2 && !drawn ? 0 : results[g]) : 0);
                    s << (made % 50) + 1 << (made % 50) + 1 << (drawn ? std::int64_t(made % 20 + 1) : 0)
                      << (finals ? d.in(0, 5000) : 0);
                    s.row();
                    ++made;
                }
            }
        }
        ok = ok && s.ok();
    }
    // Commits only if every block wrote all its rows.
    return ok && tx.commit();
}

std::vector<calc::Press> seasonPresses(data::Database& db)
{
    calc::Season s;
    std::vector<calc::Press> out;
    // A failed load gives an empty list, the same as a season in which no go-round is held.
    if (!calc::load(db, s).ok()) return out;
    for (const calc::Rodeo& r : s.rodeos)
        for (const calc::Event& e : s.events)
            for (int g = 0; g < calc::kGoRounds; ++g)
                if (r.held[g]) out.push_back({r.rodnum, e.event, g, r.finalrod});
    return out;
}

}  // namespace bench
