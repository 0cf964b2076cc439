/*
 * Awards all-around points for one event of one rodeo in one go-round and writes them into the
 * entries in memory. The rodeo's dentry flag picks the scheme: falling points from a fixed first
 * place, or a pool that grows with the number of entries. Both turn the rows in view into results,
 * let placeWalk rank them under a WalkSpec, and store each value through fit against the field's
 * maximum. Placed.unit is an index into the list handed to placeWalk, so it must be mapped back to
 * an entry.
 */
#include "calc/engine.h"

namespace calc {

namespace {

// Percentages for six places, which add up to 100.
std::vector<Frac> entryShares()
{
    return {Frac(29), Frac(24), Frac(19), Frac(14), Frac(9), Frac(5)};
}

}  // namespace

void Engine::allAround(const Rodeo& r, const Event& e, int go, const Frac& pct)
{
    const Kind kind = kindOf(e);
    // Counts the event's entries in the whole rodeo, not just the rows in view for this go.
    const std::int64_t n = static_cast<std::int64_t>(entriesOf(r.rodnum, e.event).size());
    const std::vector<int> rows = view(r.rodnum, e, go, true);
    status(QStringLiteral("Processing All Around Points for: ") + e.event.leftJustified(20));
    timed(QString(), 0.5, false);
    if (rows.empty() || kind == Kind::Other) return;
    if (r.aaplace <= 0) {
        timed(QStringLiteral("No places are set for: ") + r.rname + QLatin1Char('(') + e.event + QLatin1Char(')'), 1,
              true);
        return;
    }
    const QString aaField = goField("aapts", go);
    const std::int64_t aaMax = fieldMax("scores", aaField);
    auto results = [&](const std::vector<int>& list) {
        std::vector<std::int64_t> out;
        out.reserve(list.size());
        for (int i : list) out.push_back(resultOf(s.entries[i], kind, go));
        return out;
    };

    if (!r.dentry) {
        // With an aacount of 50 and a pct of 40, first place starts at 50 * 40 / 100 = 20.
        const Frac first = Frac(r.aacount) * pct / Frac(100);
        auto walk = [&](const std::vector<int>& list, int bound, bool team) {
            WalkSpec rules;
            setLinear(rules, first, r.aaplace, !team);
            rules.bound = bound;
            rules.stopRule = team;
            rules.sentinels = {0};
            rules.write = WriteValue::Positive;
            for (const Placed& pl : placeWalk(results(list), rules)) {
                Entry& en = s.entries[list[pl.unit]];
                if (pl.writeValue) en.aapts[go] = fit(pl.value, 2, aaMax, en, aaField);
                if (team) en.estand[go] = pl.standing;
            }
        };
        if (e.tevent) {
            // Team positions 1 and 2 are ranked apart, with different bounds, and only these team
            // walks write the standing.
            for (int pos : {1, 2}) {
                std::vector<int> pass;
                for (int i : rows)
                    if (s.entries[i].teampos == pos) pass.push_back(i);
                walk(pass, pos == 1 ? 8 : 4, true);
            }
        } else {
            walk(rows, 4, false);
        }
        return;
    }

    // entry-based pool: each entry of the event adds 5 to the base
    const std::int64_t base = e.tevent ? 2 * std::int64_t(r.aacount) : r.aacount;
    // With 12 entries, an aacount of 20 and a pct of 50, a single event has (60 + 20) * 50 / 100 =
    // 40; a team event doubles the base and has 50.
    const Frac pool = Frac(5 * n + base) * pct / Frac(100);
    WalkSpec rules;
    rules.numplaces = r.aaplace;
    rules.stopRule = true;
    rules.sentinels = {0};
    rules.write = pool.isPositive() ? WriteValue::SingleAlwaysTiePositive : WriteValue::Positive;
    if (e.tevent) {
        const std::vector<std::vector<int>> units = teamUnits(rows);
        setShares(rules, pool, entryShares(), 2);
        rules.bound = 8;
        std::vector<std::int64_t> res;
        // A team is ranked by its first member's result; below, each member's entry gets the value
        // placed for the team.
        for (const auto& u : units) res.push_back(resultOf(s.entries[u.front()], kind, go));
        for (const Placed& pl : placeWalk(res, rules))
            if (pl.writeValue)
                for (int i : units[pl.unit]) s.entries[i].aapts[go] = fit(pl.value, 2, aaMax, s.entries[i], aaField);
    } else {
        setShares(rules, pool, entryShares());
        rules.bound = 4;
        for (const Placed& pl : placeWalk(results(rows), rules))
            if (pl.writeValue) {
                Entry& en = s.entries[rows[pl.unit]];
                en.aapts[go] = fit(pl.value, 2, aaMax, en, aaField);
            }
    }
}

}  // namespace calc
