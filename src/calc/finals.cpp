/*
 * Handles the two calculations special to finals rodeos: all-around points from fixed pools, and
 * the season-wide bonus. finalsAllAround splits a pool over four places of one go-round. bonus
 * totals every finals entry, ranks the members of one event by their best total and writes what
 * they earn to their first entry. Both place through placeWalk and store through fit, and bonus
 * also fills the finalsRows and bonusRows lists for the store.
 */
#include <algorithm>

#include "calc/engine.h"
#include "data/names.h"

namespace calc {

void Engine::finalsAllAround(const Rodeo& r, const Event& e, int go)
{
    const Kind kind = kindOf(e);
    // Counts every entry of the event, including those the view leaves out, so no-times still add
    // to the pool.
    const std::int64_t n = static_cast<std::int64_t>(entriesOf(r.rodnum, e.event).size());
    const std::vector<int> rows = view(r.rodnum, e, go, true);
    // pools kept exact: 0.57145 and 0.42855 as fractions
    const Frac first(57145, 100000);
    const Frac avg(42855, 100000);
    Frac pool;
    if (go == Short)
        pool = Frac(150);
    else if (e.tevent)
        pool = go == Average ? Frac(300 + 5 * n) * avg * Frac(2) : Frac(300 + 5 * n) * first;
    else
        pool = go == Average ? Frac(300 + 10 * n) * avg : Frac(300 + 10 * n) * first / Frac(2);
    status(QStringLiteral("Processing Event Points for: ") + e.event.leftJustified(20));
    if (rows.empty() || kind == Kind::Other) return;

    const QString aaField = goField("aapts", go);
    const std::int64_t aaMax = fieldMax("scores", aaField);
    WalkSpec rules;
    rules.numplaces = 4;
    rules.stopRule = true;
    rules.sentinels = {0};
    rules.write = WriteValue::SingleAlwaysTiePositive;
    std::vector<std::vector<int>> units;
    if (e.tevent) {
        units = teamUnits(rows);
        rules.bound = 8;
        setShares(rules, pool, {Frac(40), Frac(30), Frac(20), Frac(10)}, 2);
    } else {
        for (int i : rows) units.push_back({i});
        rules.bound = 4;
        setShares(rules, pool, {Frac(40), Frac(30), Frac(20), Frac(10)});
    }
    std::vector<std::int64_t> res;
    res.reserve(units.size());
    // A unit is judged by its first row, which for a pair is the header.
    for (const auto& u : units) res.push_back(resultOf(s.entries[u.front()], kind, go));
    for (const Placed& pl : placeWalk(res, rules))
        if (pl.writeValue)
            for (int i : units[pl.unit]) s.entries[i].aapts[go] = fit(pl.value, 2, aaMax, s.entries[i], aaField);
}

void Engine::bonus(const Event& e)
{
    // every finals entry of every rodeo with its finals total
    const std::int64_t totMax = fieldMax("sbonus", fields::sbonus::totpts);
    // Cleared first so that a second bonus press in the same run replaces the lists instead of
    // adding to them.
    s.finalsRows.clear();
    for (int i = 0; i < static_cast<int>(s.entries.size()); ++i) {
        const Entry& en = s.entries[i];
        if (!en.finalrod) continue;
        const std::int64_t tot = en.pts[0] + en.pts[1] + en.pts[2] + en.pts[3] + en.spts;
        if (tot > totMax || tot < -totMax)
            throw RunError(QStringLiteral("Entry %1: totpts cannot hold its total.").arg(en.scnum));
        // Entries of all events go in here; the chosen event is filtered further down.
        s.finalsRows.push_back(i);
    }
    s.bonusBuilt = true;
    s.bonusRows.clear();
    const Kind kind = kindOf(e);

    // one row per member of the event: the member's best total, and the first entry takes the bonus
    struct MemberRow {
        std::int64_t ridnum = 0;
        int best = -1;   // entry with the best total
        int first = -1;  // the member's first finals entry in the event
        std::int64_t total = 0;
    };
    std::vector<MemberRow> members;
    QHash<std::int64_t, int> memberAt;
    for (int i : s.finalsRows) {
        const Entry& en = s.entries[i];
        if (en.event != e.event) continue;
        const std::int64_t tot = en.pts[0] + en.pts[1] + en.pts[2] + en.pts[3] + en.spts;
        auto it = memberAt.constFind(en.ridnum);
        if (it == memberAt.constEnd()) {
            memberAt.insert(en.ridnum, static_cast<int>(members.size()));
            members.push_back({en.ridnum, i, i, tot});
        } else if (tot > members[*it].total) {
            members[*it].best = i;
            members[*it].total = tot;
        }
    }
    std::stable_sort(members.begin(), members.end(), [](const MemberRow& a, const MemberRow& b) {
        if (a.total != b.total) return a.total > b.total;
        return a.ridnum < b.ridnum;
    });
    // Must follow the sort, because the bonus is filled in below by the same index as members.
    for (const MemberRow& m : members) s.bonusRows.push_back({m.best, 0});
    if (kind == Kind::Other) return;  // not walked: its bonuses stay

    std::vector<std::vector<int>> units;  // indexes into members
    const std::size_t stride = e.tevent ? 2 : 1;
    for (std::size_t i = 0; i < members.size(); i += stride) {
        std::vector<int> u{static_cast<int>(i)};
        // A team event takes neighbours in the ranking as a unit: five members give {0, 1}, {2, 3}
        // and {4}. The first one's total counts for the unit.
        if (stride == 2 && i + 1 < members.size()) u.push_back(static_cast<int>(i + 1));
        units.push_back(u);
    }
    std::vector<std::int64_t> res;
    for (const auto& u : units) res.push_back(members[u.front()].total);
    WalkSpec rules;
    setLinear(rules, Frac::units(s.bonusPoints, 2), 10, true);
    rules.bound = e.tevent ? 8 : 4;
    rules.stopRule = true;
    rules.write = WriteValue::Positive;
    const std::int64_t bonusMax = fieldMax("scores", fields::scores::ptsbonus);
    // Starts at zero so that members without a place have an earlier bonus overwritten with 0.
    std::vector<std::int64_t> earned(members.size(), 0);
    for (const Placed& pl : placeWalk(res, rules))
        if (pl.writeValue)
            for (int m : units[pl.unit])
                earned[m] = fit(pl.value, 2, bonusMax, s.entries[members[m].first], fields::scores::ptsbonus);
    for (std::size_t m = 0; m < members.size(); ++m) {
        s.entries[members[m].first].ptsbonus = earned[m];
        s.bonusRows[m].second = earned[m];
    }
}

}  // namespace calc
