/*
 * Assigns places to results sorted best first and works out what each place is worth. placeWalk()
 * finds single units and ties, while the value comes from the two functions in the WalkSpec. One
 * of the set functions, or the caller, must fill both before the walk, because calling an empty
 * std::function throws.
 */
#include "calc/walk.h"

#include <algorithm>
#include <memory>

namespace calc {

namespace {

bool isSentinel(const WalkSpec& rules, std::int64_t r)
{
    return std::find(rules.sentinels.begin(), rules.sentinels.end(), r) != rules.sentinels.end();
}

// A value of 0 is written for a single unit but not for a tie under SingleAlwaysTiePositive.
bool writes(WriteValue rule, bool tie, const Frac& v)
{
    switch (rule) {
        case WriteValue::Always:
            return true;
        case WriteValue::Positive:
            return v.isPositive();
        case WriteValue::SingleAlwaysTiePositive:
            return tie ? v.isPositive() : true;
    }
    return false;
}

}  // namespace

// A tie is found by comparing each result with the next one, so equal results must be neighbours.
// A sentinel is skipped without using up a place. Because the result past the end reads as 0,
// zeros that close the list look like an unfinished tie and are not returned: 5, 0, 0 places the
// first unit alone.
std::vector<Placed> placeWalk(const std::vector<std::int64_t>& results, const WalkSpec& rules)
{
    std::vector<Placed> out;
    const int n = static_cast<int>(results.size());
    auto resultAt = [&](int i) { return i < n ? results[i] : std::int64_t(0); };
    int pos = 0;
    int whatplace = 1;
    int inside = 1;
    bool wasmatch = false;
    while (!rules.bound || whatplace <= rules.numplaces + *rules.bound) {
        if (pos >= n) break;
        if (isSentinel(rules, results[pos])) {
            ++pos;
            continue;
        }
        const std::int64_t r = results[pos];
        ++pos;
        if (resultAt(pos) == r) {
            ++inside;
            ++whatplace;
            wasmatch = true;
            continue;
        }
        if (!wasmatch) {
            const Frac v = rules.value(whatplace);
            out.push_back({pos - 1, whatplace, v, writes(rules.write, false, v)});
            if (rules.stopRule && whatplace == rules.numplaces) break;
        } else {
            const int k = inside;
            // whatplace has moved on with each tied unit, so the group's first place is counted
            // back: three tied from place 2 end with whatplace 4, and 4 - 2 = 2.
            const int p = whatplace - (k - 1);
            const Frac v = rules.tie(p, k);
            const bool w = writes(rules.write, true, v);
            for (int u = pos - k; u < pos; ++u) out.push_back({u, p, v, w});
            wasmatch = false;
        }
        ++whatplace;
        inside = 1;
    }
    return out;
}

// With first 40 and 4 places, d is 10 and the places are worth 40, 30, 20, 10. Three tied for
// first give S = 20 + 2 x 40 = 100, and (100 - 10) / 3 = 30 each, the mean of their places. Places
// beyond numplaces + 1 come out negative.
void setLinear(WalkSpec& rules, const Frac& first, int numplaces, bool rawSumCase)
{
    rules.numplaces = numplaces;
    const Frac d = first / Frac(numplaces);
    rules.value = [first, d](int p) { return first - Frac(p - 1) * d; };
    rules.tie = [first, d, rawSumCase](int p, int k) {
        const Frac pFirst = first - Frac(p - 1) * d;
        const Frac pLast = first - Frac(p + k - 2) * d;
        const Frac s = pLast + Frac(k - 1) * pFirst;
        if (rawSumCase && s == Frac(1)) return s / Frac(k);
        return (s - Frac(k - 2) * d) / Frac(k);
    };
}

// Both functions share one list through the shared_ptr, so they stay valid after this call returns
// and when the WalkSpec is copied. Pool 1000 with shares 40, 30, 20 pays 300 for place 2; two tied
// from place 3 get (200 + 0) / 2 = 100 each.
void setShares(WalkSpec& rules, const Frac& pool, std::vector<Frac> percents, int perRow)
{
    auto shares = std::make_shared<std::vector<Frac>>(std::move(percents));
    const Frac unit = pool / Frac(100 * perRow);
    auto value = [shares, unit](int p) {
        if (p < 1 || p > static_cast<int>(shares->size())) return Frac();
        return (*shares)[p - 1] * unit;
    };
    rules.value = value;
    rules.tie = [value](int p, int k) {
        Frac sum;
        for (int q = p; q < p + k; ++q) sum += value(q);
        return sum / Frac(k);
    };
}

void setPlaceNumber(WalkSpec& rules)
{
    rules.value = [](int p) { return Frac(p); };
    rules.tie = [](int p, int) { return Frac(p); };
}

}  // namespace calc
