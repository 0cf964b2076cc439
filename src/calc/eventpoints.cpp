/*
 * Awards event points and standings for one go-round. The points view supplies the entries best
 * first, placeWalk assigns places and values by the rules set here, and the results go back into
 * the entries. It relies on press having cleared both fields, since entries that get no place are
 * not written.
 */
#include "calc/engine.h"

namespace calc {

namespace {

QString noPlacesText(const Rodeo& r, const Event& e)
{
    return QStringLiteral("No places are set for: ") + r.rname + QLatin1Char('(') + e.event + QLatin1Char(')');
}

}  // namespace

void Engine::eventPoints(const Rodeo& r, const Event& e, int go, const Frac& pct)
{
    const Kind kind = kindOf(e);
    const std::vector<int> rows = view(r.rodnum, e, go, true);
    status(QStringLiteral("Processing Event Points for: ") + e.event);
    if (rows.empty()) {
        timed(QStringLiteral("No contestants found for: ") + r.rname + QLatin1Char('(') + e.event + QLatin1Char(')'),
              0.2, false);
        return;
    }
    if (kind == Kind::Other) return;
    if (r.evplace <= 0) {
        timed(noPlacesText(r, e), 1, true);
        return;
    }
    // With evcount 10 and 50 percent this is 10 * 50 / 100 = 5, kept exact until fit rounds it.
    const Frac first = Frac(r.evcount) * pct / Frac(100);
    const QString ptsField = goField("pts", go);
    const QString standField = goField("estand", go);
    const std::int64_t ptsMax = fieldMax("scores", ptsField);

    auto walk = [&](const std::vector<int>& list, int bound, bool rawSum) {
        WalkSpec rules;
        setLinear(rules, first, r.evplace, rawSum);
        rules.bound = bound;
        rules.stopRule = true;
        rules.sentinels = {0};
        rules.write = WriteValue::Positive;
        std::vector<std::int64_t> results;
        results.reserve(list.size());
        for (int i : list) results.push_back(resultOf(s.entries[i], kind, go));
        for (const Placed& pl : placeWalk(results, rules)) {
            Entry& en = s.entries[list[pl.unit]];
            // The standing is written for every placed entry, even when its value is not.
            if (pl.writeValue) en.pts[go] = fit(pl.value, 2, ptsMax, en, ptsField);
            en.estand[go] = pl.standing;
        }
    };

    if (e.tevent) {
        // Headers and heelers are placed in separate walks, so each group has its own first place.
        // A row with another teampos gets nothing.
        for (int pos : {1, 2}) {
            std::vector<int> pass;
            for (int i : rows)
                if (s.entries[i].teampos == pos) pass.push_back(i);
            walk(pass, pos == 1 ? 8 : 4, false);
        }
    } else {
        walk(rows, 4, true);
    }
}

}  // namespace calc
