/*
 * Works out the prize money of one go-round. The purse comes from the event's fee row, the number
 * of places from the rodeo's bands, and the share of each place from its split table; placeWalk
 * then spreads the shares over the ranked units. An event without a fee row pays nothing and
 * leaves a message.
 */
#include "calc/payout.h"

#include "calc/engine.h"

namespace calc {

int placesPaid(const Rodeo& r, bool level1, std::int64_t count)
{
    const std::array<int, 20>& f = level1 ? r.lev : r.rlev;
    for (int k = 1; k <= 9; ++k) {
        // Band k uses fields 2k-1 and 2k, and an upper end of 999 or more is open. With bands 1-8
        // and 9-12, a count of 10 gives 2 places.
        const int lo = f[2 * k - 1];
        const int hi = f[2 * k];
        if (count >= lo && (hi >= 999 || count <= hi)) return k;
    }
    return count >= f[19] ? 10 : 0;
}

void Engine::payout(const Rodeo& r, const Event& e, int go, const Frac& pct)
{
    const Kind kind = kindOf(e);
    const std::vector<int> rows = view(r.rodnum, e, go, false);
    std::int64_t rcount = static_cast<std::int64_t>(entriesOf(r.rodnum, e.event).size());
    std::int64_t rcount1 = static_cast<std::int64_t>(rows.size());
    if (e.tevent) {
        rcount = (rcount + 1) / 2;  // a row without its partner counts as a team
        rcount1 = (rcount1 + 1) / 2;
    }
    status(QStringLiteral("Processing Payout Dollars for: ") + e.event);
    if (rows.empty() || kind == Kind::Other) return;
    const FeeRow* fee = nullptr;
    for (const FeeRow& f : s.fees)
        if (f.rodnum == r.rodnum && f.event == e.event) {
            fee = &f;
            break;
        }
    if (!fee) {
        notice(Notice::UntilKey,
               QStringLiteral("There is NO FEE/PAYOUT information for: ") + r.rname + QStringLiteral(" -- ") + e.event,
               true);
        return;
    }
    // A payout of 50.00 for 10 entries plus 200.00 added is 700.00, and 40 percent of it is
    // 280.00. The second go gets no added money.
    Frac purse = Frac::units(fee->payout, 2) * Frac(rcount);
    if (go != Second) purse += Frac::units(fee->adddoll, 2);
    purse = purse * pct / Frac(100);

    // The band is chosen by all entries, then capped by those in the view. Four places with three
    // ranked units become three, and the shares are read from the split row for three.
    int places = placesPaid(r, e.lev == 1, rcount);
    if (rcount1 < places) places = static_cast<int>(rcount1);
    std::vector<Frac> shares;
    if (places == 1)
        shares = {Frac(100)};
    else
        for (int k = 1; k <= places; ++k) shares.push_back(Frac::units(r.split[places][k], 2));

    WalkSpec rules;
    rules.numplaces = places;
    rules.stopRule = true;
    rules.write = WriteValue::Always;
    // no-times and, in the average, a sum of 0.000 (no time in any go) take no place
    rules.sentinels = kind == Kind::Scored ? std::vector<std::int64_t>{0} : std::vector<std::int64_t>{kNoTime, 0};
    setShares(rules, purse, shares);
    std::vector<std::vector<int>> units;
    if (e.tevent) {
        units = teamUnits(rows);
        rules.bound = go == First ? 12 : 8;
    } else {
        for (int i : rows) units.push_back({i});
        rules.bound = 4;
    }
    std::vector<std::int64_t> res;
    res.reserve(units.size());
    for (const auto& u : units) res.push_back(resultOf(s.entries[u.front()], kind, go));
    const QString payField = goField("payout", go);
    const std::int64_t payMax = fieldMax("scores", payField);
    // Both rows of a team receive the unit's value in full.
    for (const Placed& pl : placeWalk(res, rules))
        for (int i : units[pl.unit]) s.entries[i].payout[go] = fit(pl.value, 2, payMax, s.entries[i], payField);
}

}  // namespace calc
