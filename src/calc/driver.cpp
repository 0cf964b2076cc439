/*
 * Applies a list of presses to the loaded season rows and hands back the notices and the outcome.
 * run builds one Engine, calls press for each item in order and then bookkeeping once. A press
 * first clears the go-round's results for the chosen rodeo and event, then works out event points,
 * all-around points and payout, skipping a step whose percentage is not positive. The lookups,
 * views, team pairing and range check that those steps share are here too. Faults travel as
 * exceptions up to run, which turns them into a failed outcome.
 */
#include <algorithm>

#include "calc/engine.h"
#include "data/fixed.h"
#include "data/tabledef.h"

namespace calc {

QString goField(const char* base, int go)
{
    // Indexed without a range check, so go must be 0 to 3; the -1 of a press without a go-round
    // must not get here.
    static const char* const suffix[] = {"", "1", "2", "avg"};
    return QString::fromLatin1(base) + QString::fromLatin1(suffix[go]);
}

const Rodeo* Season::rodeo(std::int64_t rodnum) const
{
    // The result points into the vector, so it holds only while rodeos is not resized. With
    // duplicates the first row wins.
    for (const Rodeo& r : rodeos)
        if (r.rodnum == rodnum) return &r;
    return nullptr;
}

const Event* Season::event(const QString& name) const
{
    // Stored event names are trimmed, so the wanted name must be trimmed as well to match exactly.
    const QString n = name.trimmed();
    for (const Event& e : events)
        if (e.event == n) return &e;
    return nullptr;
}

Kind kindOf(const Event& e)
{
    // team events are timed events, also when marked "S"
    if (e.tevent || e.tOrS == QLatin1String("T")) return Kind::Timed;
    if (e.tOrS == QLatin1String("S")) return Kind::Scored;
    // The comparison is case-sensitive, so "t" lands here too. Steps that test for Other place
    // nobody.
    return Kind::Other;
}

std::int64_t fieldMax(const char* table, const QString& field)
{
    const data::TableDef* t = data::findTable(QString::fromLatin1(table));
    const data::FieldDef* f = t ? t->field(field) : nullptr;
    if (!f) throw RunError(QStringLiteral("Unknown field %1 of %2.").arg(field, QString::fromLatin1(table)));
    // The decimal point takes one character of the width. Width 7 with 2 decimals leaves 6 digits,
    // so the result is 999999, meaning 9999.99.
    const int digits = f->width - (f->decimals > 0 ? 1 : 0);
    std::int64_t m = 1;
    for (int i = 0; i < digits; ++i) m *= 10;
    return m - 1;
}

Engine::Engine(Season& season) : s(season) {}

const std::vector<int>& Engine::entriesOf(std::int64_t rodnum, const QString& event)
{
    // Built on first use and kept for the run. It holds positions in s.entries, so entries must
    // not be added, removed, reordered or moved to another rodeo or event afterwards.
    if (!indexed_) {
        for (int i = 0; i < static_cast<int>(s.entries.size()); ++i)
            byRodeoEvent_[qMakePair(s.entries[i].rodnum, s.entries[i].event)].push_back(i);
        indexed_ = true;
    }
    // A lasting empty list lets the method return a reference even when the rodeo has no entry in
    // the event.
    static const std::vector<int> none;
    auto it = byRodeoEvent_.constFind(qMakePair(rodnum, event.trimmed()));
    return it == byRodeoEvent_.constEnd() ? none : *it;
}

std::int64_t Engine::resultOf(const Entry& en, Kind k, int go) const
{
    // Kind::Other reads the time, like a timed event.
    return k == Kind::Scored ? en.score[go] : en.tyme[go];
}

std::vector<int> Engine::view(std::int64_t rodnum, const Event& e, int go, bool points)
{
    const Kind k = kindOf(e);
    std::vector<int> rows;
    for (int i : entriesOf(rodnum, e.event)) {
        const Entry& en = s.entries[i];
        const std::int64_t r = resultOf(en, k, go);
        // The average is exempt because it is a sum: one no-time plus two zeros is also 100000.
        if (points && k == Kind::Timed && go != Average && r == kNoTime) continue;
        // An undrawn entry with a time of 12.500 stays in the short go; with 0 or a no-time it
        // drops out.
        if (go == Short && en.posdraw2 <= 0 && (r == 0 || r == kNoTime)) continue;
        rows.push_back(i);
    }
    // Scores sort high to low and times low to high. Rows equal in result and scnum keep their
    // hidden id order.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const Entry& x = s.entries[a];
        const Entry& y = s.entries[b];
        const std::int64_t rx = resultOf(x, k, go), ry = resultOf(y, k, go);
        if (rx != ry) return k == Kind::Scored ? rx > ry : rx < ry;
        return x.scnum < y.scnum;
    });
    return rows;
}

std::vector<std::vector<int>> Engine::teamUnits(const std::vector<int>& rows)
{
    // the heeler of each header: the row whose cnum is the header's cnumt, else
    // (a copied entry keeps its source's cnumt) the partner member's heeler row
    QHash<int, int> partnerOf;  // header row -> heeler row
    QHash<int, bool> claimed;
    // Pairs are found before units are built, because a heeler can sort ahead of its header. Only
    // the given rows are searched, so a header whose heeler the view left out stays alone.
    for (int h : rows) {
        const Entry& head = s.entries[h];
        if (head.teampos != 1) continue;
        int found = -1;
        // Zero means no number to match; without this test it would pair with any heeler whose
        // cnum is 0.
        if (head.cnumt != 0)
            for (int r : rows)
                if (s.entries[r].teampos == 2 && !claimed.contains(r) && s.entries[r].cnum == head.cnumt) {
                    found = r;
                    break;
                }
        if (found < 0 && head.ridnumt != 0)
            for (int r : rows)
                if (s.entries[r].teampos == 2 && !claimed.contains(r) && s.entries[r].ridnum == head.ridnumt) {
                    found = r;
                    break;
                }
        if (found >= 0) {
            partnerOf.insert(h, found);
            claimed.insert(found, true);
        }
    }
    std::vector<std::vector<int>> units;
    // A unit stands where its header stands, and a claimed heeler loses its own place. Header A,
    // heeler A, header B gives {A, A} and {B}.
    for (int r : rows) {
        if (claimed.contains(r)) continue;
        auto it = partnerOf.constFind(r);
        if (it != partnerOf.constEnd())
            units.push_back({r, *it});
        else
            units.push_back({r});
    }
    return units;
}

std::int64_t Engine::fit(const Frac& v, int scale, std::int64_t max, const Entry& en, const QString& field) const
{
    std::int64_t u = 0;
    try {
        u = v.roundedUnits(scale);
    } catch (const std::overflow_error&) {
        // A value beyond int64 is pushed just over the limit so that it takes the same error path,
        // with entry and field named.
        u = max + 1;
    }
    if (u > max || u < -max)
        throw RunError(QStringLiteral("Entry %1: %2 cannot hold %3 (largest %4).")
                           .arg(en.scnum)
                           .arg(field, data::Fixed(u, scale).toDisplay(), data::Fixed(max, scale).toDisplay()));
    return u;
}

void Engine::press(const Press& p)
{
    // Both lookups come before any change, so an unknown rodeo or event stops the press with its
    // rows untouched.
    const Rodeo* r = s.rodeo(p.rodnum);
    const Event* e = s.event(p.event);
    if (!r) throw RunError(QStringLiteral("Rodeo %1 is no longer on file.").arg(p.rodnum));
    if (!e) throw RunError(QStringLiteral("The event %1 is no longer in the events list.").arg(p.event.trimmed()));
    const int go = p.go;
    if (go >= First && go <= Average) {
        status(QStringLiteral("Processing Event Points"));
        // Goes over all entries of the event, not a view, since rows a view leaves out are not
        // written later and would keep old values.
        for (int i : entriesOf(r->rodnum, e->event)) {
            Entry& en = s.entries[i];
            en.pts[go] = 0;
            en.aapts[go] = 0;
            en.payout[go] = 0;
            en.estand[go] = 0;  // standings of an earlier run would stay otherwise
            // Times sort ascending, so a stored 0 would rank first; as a no-time it falls behind
            // the real times.
            if (go != Average && kindOf(*e) == Kind::Timed && en.tyme[go] == 0) {
                en.tyme[go] = kNoTime;
                // The average was summed with the old 0 and is now stale. Before the first
                // re-adding no note is needed, as that covers every entry.
                if (result_.averageReAdded) averagesBehind_.push_back(i);
            }
        }
        if (go == Average) {
            // Every entry's averages are re-added; after the first time only the
            // entries whose go-round times changed since then differ.
            auto reAdd = [](Entry& en) {
                en.tyme[Average] = en.tyme[First] + en.tyme[Second] + en.tyme[Short];
                en.score[Average] = en.score[First] + en.score[Second] + en.score[Short];
            };
            if (!result_.averageReAdded) {
                for (Entry& en : s.entries) reAdd(en);
            } else {
                // An entry may be listed twice; that does no harm, because reAdd sums afresh
                // instead of adding on.
                for (int i : averagesBehind_) reAdd(s.entries[i]);
            }
            averagesBehind_.clear();
            result_.averageReAdded = true;
        }
        // Percentages are stored in hundredths, so 5000 becomes 50. The steps divide by 100
        // themselves.
        const Frac ptsPct = Frac::units(r->pointsPct[go], 2);
        const Frac payPct = Frac::units(r->payPct[go], 2);
        const Frac aaPct = Frac::units(r->aaPct[go], 2);

        if (ptsPct.isPositive()) {
            status(QStringLiteral("Processing Event Points"));
            eventPoints(*r, *e, go, ptsPct);
        } else {
            timed(go == First ? QStringLiteral("Event Points Calculation Bypassed...")
                              : QStringLiteral("Points Calculation Bypassed..."),
                  1, true);
        }

        if (aaPct.isPositive()) {
            // An event that does not count for all-around is passed over without a bypass message.
            if (e->countaa) {
                status(QStringLiteral("Processing All Around Points"));
                // The finals use fixed pools, so there the percentage only decides whether the
                // step runs.
                if (r->finalrod)
                    finalsAllAround(*r, *e, go);
                else
                    allAround(*r, *e, go, aaPct);
            }
        } else {
            timed(QStringLiteral("All Around Points Calculation Bypassed..."), 1, true);
        }

        // For these two go-rounds the status appears even when the payout is then bypassed; for
        // the others only when it runs.
        if (go == Second || go == Short) status(QStringLiteral("Processing Payout"));
        if (payPct.isPositive()) {
            if (go == First || go == Average) status(QStringLiteral("Processing Payout"));
            payout(*r, *e, go, payPct);
        } else if (go != Short) {
            notice(Notice::NoWait, QStringLiteral("Payout Calculation Bypassed..."), false);
        }
    }
    if (p.bonus) bonus(*e);
}

void Engine::bookkeeping(const std::vector<Press>& presses)
{
    std::vector<std::int64_t> done;
    for (const Press& p : presses) {
        // Presses on rodeos 5, 7, 5 rebuild the statistics of 5 and 7 once each.
        if (std::find(done.begin(), done.end(), p.rodnum) != done.end()) continue;
        done.push_back(p.rodnum);
        rodeoStats(p.rodnum);
    }
    seasonTotals();
    if (!presses.empty())
        if (const Event* e = s.event(presses.back().event)) positions(*e);
}

RunResult run(Season& season, const std::vector<Press>& presses)
{
    Engine eng(season);
    try {
        // A throw ends the remaining presses and skips the bookkeeping. Rows already changed are
        // not restored, but the notices so far stay in the result.
        for (const Press& p : presses) eng.press(p);
        eng.bookkeeping(presses);
    } catch (const RunError& e) {
        eng.result().outcome = data::Outcome::failed(QString::fromStdString(e.what()));
    } catch (const std::overflow_error&) {
        eng.result().outcome = data::Outcome::failed(QStringLiteral("A calculated value is too large to be stored."));
    } catch (const std::domain_error&) {
        eng.result().outcome = data::Outcome::failed(QStringLiteral("A calculation divided by zero."));
    }
    return std::move(eng.result());
}

}  // namespace calc
