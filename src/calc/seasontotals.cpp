/*
 * Rebuilds the figures derived from the entries held in `s`: one rodeo's counts and money, the
 * season totals per member and event, and the standings within an event. seasonTotals() throws
 * away and recreates the rows that positions() ranks, so it has to run first. Sums are kept as
 * whole units and checked against the size of their database field; one that does not fit ends the
 * step with a RunError. Each method finishes by marking its part of `s` as rebuilt.
 */
#include <algorithm>

#include "calc/engine.h"
#include "data/names.h"

namespace calc {

namespace {

// The limit applies to both signs and the maximum itself still fits: with max 999, both 999 and
// -999 pass and 1000 throws.
void check(std::int64_t units, std::int64_t max, const QString& what)
{
    if (units > max || units < -max) throw RunError(what);
}

QString tooLarge(const char* table, const QString& field, const QString& row)
{
    return QStringLiteral("%1 of %2 (%3) is too large for its field.").arg(field, QString::fromLatin1(table), row);
}

}  // namespace

// Zeroes the rodeo's rows, counts its entries per event, then derives the money from the counts. A
// row whose event has lost its entries therefore stays, with zeros. If an event has several rows,
// the first gets the figures and the others remain zero.
void Engine::rodeoStats(std::int64_t rodnum)
{
    status(QStringLiteral("Updating Rodeo Statistics..."));
    for (StatRow& r : s.stats)
        if (r.rodnum == rodnum) {
            r.rcount = 0;
            r.feeamt = 0;
            r.prizeamt = 0;
        }
    // the rodeo's entries by number: two rodeos of one name keep their entries apart
    QHash<QString, int> rowOf;  // event -> its first stat row of the rodeo
    for (int i = 0; i < static_cast<int>(s.stats.size()); ++i)
        if (s.stats[i].rodnum == rodnum && !rowOf.contains(s.stats[i].event)) rowOf.insert(s.stats[i].event, i);
    for (const Entry& en : s.entries) {
        if (en.rodnum != rodnum) continue;
        auto it = rowOf.constFind(en.event);
        if (it == rowOf.constEnd()) {
            StatRow r;
            r.rodnum = rodnum;
            r.event = en.event;
            s.stats.push_back(r);
            // The map holds positions, not pointers, because push_back() may move the rows in
            // memory.
            it = rowOf.insert(en.event, static_cast<int>(s.stats.size()) - 1);
        }
        ++s.stats[*it].rcount;
    }
    const std::int64_t countMax = fieldMax("rstats", fields::rstats::rcount);
    const std::int64_t feeMax = fieldMax("rstats", fields::rstats::feeamt);
    const std::int64_t prizeMax = fieldMax("rstats", fields::rstats::prizeamt);
    for (auto it = rowOf.constBegin(); it != rowOf.constEnd(); ++it) {
        StatRow& r = s.stats[*it];
        const QString row = QStringLiteral("rodeo %1, %2").arg(rodnum).arg(r.event);
        check(r.rcount, countMax, tooLarge("rstats", fields::rstats::rcount, row));
        for (const FeeRow& f : s.fees)
            if (f.rodnum == rodnum && f.event == r.event) {
                // The first fee row of the rodeo and event decides; without one, both amounts keep
                // the zero set above. A fee of 5000 units and 12 entries give 60000 units.
                r.feeamt = f.fee * r.rcount;
                r.prizeamt = f.payout * r.rcount;
                check(r.feeamt, feeMax, tooLarge("rstats", fields::rstats::feeamt, row));
                check(r.prizeamt, prizeMax, tooLarge("rstats", fields::rstats::prizeamt, row));
                break;
            }
    }
    s.statsRebuilt.push_back(rodnum);
}

// Recomputes the season from all entries of all rodeos, so running it twice gives the same totals.
// Clearing the members' sums and the rows first is what makes this hold, since everything below
// adds up.
void Engine::seasonTotals()
{
    status(QStringLiteral("Updating Contestant Statistics..."));
    for (Member& m : s.members) m.aapts = 0;
    s.totals.clear();
    QHash<std::int64_t, int> memberOf;  // ridnum -> its first member row
    for (int i = 0; i < static_cast<int>(s.members.size()); ++i)
        if (!memberOf.contains(s.members[i].ridnum)) memberOf.insert(s.members[i].ridnum, i);

    const std::int64_t paytotMax = fieldMax("scores", fields::scores::paytot);
    const std::int64_t ptsMax = fieldMax("ridevent", fields::ridevent::pts);
    const std::int64_t aaMax = fieldMax("ridevent", fields::ridevent::aapts);
    const std::int64_t payMax = fieldMax("ridevent", fields::ridevent::payout);
    const std::int64_t riderAaMax = fieldMax("rider", fields::rider::aapts);
    QHash<QPair<std::int64_t, QString>, int> rowOf;
    for (Entry& en : s.entries) {
        // The entry's own total is stored back into the entry as well as added to the season row.
        en.paytot = en.payout[0] + en.payout[1] + en.payout[2] + en.payout[3];
        check(en.paytot, paytotMax, QStringLiteral("Entry %1: paytot cannot hold its total.").arg(en.scnum));
        const std::int64_t pts = en.pts[0] + en.pts[1] + en.pts[2] + en.pts[3];
        const std::int64_t aa = en.aapts[0] + en.aapts[1] + en.aapts[2] + en.aapts[3];
        const auto key = qMakePair(en.ridnum, en.event);
        auto it = rowOf.constFind(key);
        if (it == rowOf.constEnd()) {
            SeasonRow r;
            r.ridnum = en.ridnum;
            r.event = en.event;
            // The first entry met for a member and event creates the row and fixes its teampos;
            // later entries add amounts but do not change it.
            r.teampos = en.teampos;
            s.totals.push_back(r);
            it = rowOf.insert(key, static_cast<int>(s.totals.size()) - 1);
        }
        SeasonRow& r = s.totals[*it];
        r.pts += pts;
        r.aapts += aa;
        r.payout += en.paytot;
        const QString row = QStringLiteral("member %1, %2").arg(en.ridnum).arg(en.event);
        // Checked after every addition, so the error comes at the first entry that takes a running
        // total past its field.
        check(r.pts, ptsMax, tooLarge("ridevent", fields::ridevent::pts, row));
        check(r.aapts, aaMax, tooLarge("ridevent", fields::ridevent::aapts, row));
        check(r.payout, payMax, tooLarge("ridevent", fields::ridevent::payout, row));
        auto m = memberOf.constFind(en.ridnum);
        // An entry whose ridnum matches no member still counts in its season row; there is just no
        // member sum to raise. The member's sum takes the First element alone, while the season
        // row takes all four.
        if (m != memberOf.constEnd()) {
            Member& mem = s.members[*m];
            mem.aapts += en.aapts[First];
            check(mem.aapts, riderAaMax, tooLarge("rider", fields::rider::aapts, QString::number(en.ridnum)));
        }
    }
    // the event's category: by exact name, else the first event in running order that begins with it
    QHash<QString, QString> etypeOf;
    for (SeasonRow& r : s.totals) {
        auto it = etypeOf.constFind(r.event);
        if (it == etypeOf.constEnd()) {
            QString etype;
            if (const Event* e = s.event(r.event)) {
                etype = e->etype;
            } else if (!r.event.isEmpty()) {
                // The name stored in a row may be a shortened one: "Team" would match an event
                // "Team Roping". An empty name is kept out because every string starts with it.
                // Without a match the category stays empty, and that result is cached too.
                for (const Event& e : s.events)
                    if (e.event.startsWith(r.event)) {
                        etype = e.etype;
                        break;
                    }
            }
            it = etypeOf.insert(r.event, etype);
        }
        r.etype = *it;
    }
    s.totalsRebuilt = true;
}

// Ranks the rows of one event twice, by points and by all-around points, and leaves a sorted copy
// of each ranking in s.ranked and s.ranked1.
void Engine::positions(const Event& e)
{
    status(QStringLiteral("Updating Contestant Standings..."));
    std::vector<int> rows;
    for (int i = 0; i < static_cast<int>(s.totals.size()); ++i)
        if (s.totals[i].event == e.event) rows.push_back(i);

    // The member pointers choose which total is ranked and which position is filled, so both
    // rankings share these rules. `rows`, `order` and `units` hold indexes into s.totals.
    auto rank = [&](std::int64_t SeasonRow::*total, std::int64_t SeasonRow::*position, std::vector<SeasonRow>& work) {
        std::vector<int> order = rows;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const SeasonRow& x = s.totals[a];
            const SeasonRow& y = s.totals[b];
            // Highest total first; equal totals go by the lower ridnum, which keeps the order the
            // same from run to run.
            if (x.*total != y.*total) return x.*total > y.*total;
            return x.ridnum < y.ridnum;
        });
        std::vector<std::vector<int>> units;
        const std::size_t stride = e.tevent ? 2 : 1;
        for (std::size_t i = 0; i < order.size(); i += stride) {
            // In a team event, two neighbouring rows of the sorted order form one unit with one
            // place, and an odd last row stands alone. The unit is ranked by its first row's
            // total.
            std::vector<int> u{order[i]};
            if (stride == 2 && i + 1 < order.size()) u.push_back(order[i + 1]);
            units.push_back(u);
        }
        std::vector<std::int64_t> results;
        for (const auto& u : units) results.push_back(s.totals[u.front()].*total);
        // With no bound and no stop rule the walk goes to the end of the list. Totals 50, 40, 40,
        // 10 get places 1, 2, 2, 4. Units with total 0 at the end of the list are not placed, so
        // their position keeps the value it had.
        WalkSpec rules;
        setPlaceNumber(rules);
        rules.stopRule = false;
        rules.write = WriteValue::Always;
        work.clear();
        for (int i : order) work.push_back(s.totals[i]);
        // Translates an index in s.totals to its slot in `work`. The copies are made before the
        // places are known, so each place is written to both.
        std::vector<int> workIndex(s.totals.size(), -1);
        for (std::size_t w = 0; w < order.size(); ++w) workIndex[order[w]] = static_cast<int>(w);
        for (const Placed& pl : placeWalk(results, rules))
            for (int i : units[pl.unit]) {
                const std::int64_t p = pl.value.roundedUnits(0);
                work[workIndex[i]].*position = p;
                s.totals[i].*position = p;
            }
        for (int i : order) s.totals[i].eorder = e.porder;
    };
    // The second call copies the rows after the first has filled pPts and eorder, so s.ranked1
    // carries those as well.
    rank(&SeasonRow::pts, &SeasonRow::pPts, s.ranked);
    rank(&SeasonRow::aapts, &SeasonRow::pAapts, s.ranked1);
    s.positionsBuilt = true;
}

}  // namespace calc
