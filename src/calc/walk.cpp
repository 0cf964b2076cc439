#include "calc/walk.h"

#include <algorithm>
#include <memory>

namespace calc {

namespace {

bool isSentinel(const WalkSpec& spec, std::int64_t r)
{
    return std::find(spec.sentinels.begin(), spec.sentinels.end(), r) != spec.sentinels.end();
}

bool writes(WriteValue rule, bool tie, const Frac& v)
{
    switch (rule) {
    case WriteValue::Always: return true;
    case WriteValue::Positive: return v.isPositive();
    case WriteValue::SingleAlwaysTiePositive: return tie ? v.isPositive() : true;
    }
    return false;
}

}  // namespace

std::vector<Placed> placeWalk(const std::vector<std::int64_t>& results, const WalkSpec& spec)
{
    std::vector<Placed> out;
    const int n = static_cast<int>(results.size());
    auto resultAt = [&](int i) { return i < n ? results[i] : std::int64_t(0); };
    int pos = 0;
    int whatplace = 1;
    int inside = 1;
    bool wasmatch = false;
    while (!spec.bound || whatplace <= spec.numplaces + *spec.bound) {
        if (pos >= n) break;
        if (isSentinel(spec, results[pos])) {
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
            const Frac v = spec.value(whatplace);
            out.push_back({pos - 1, whatplace, v, writes(spec.write, false, v)});
            if (spec.stopRule && whatplace == spec.numplaces) break;
        } else {
            const int k = inside;
            const int p = whatplace - (k - 1);
            const Frac v = spec.tie(p, k);
            const bool w = writes(spec.write, true, v);
            for (int u = pos - k; u < pos; ++u) out.push_back({u, p, v, w});
            wasmatch = false;
        }
        ++whatplace;
        inside = 1;
    }
    return out;
}

void setLinear(WalkSpec& spec, const Frac& first, int numplaces, bool rawSumCase)
{
    spec.numplaces = numplaces;
    const Frac d = first / Frac(numplaces);
    spec.value = [first, d](int p) { return first - Frac(p - 1) * d; };
    spec.tie = [first, d, rawSumCase](int p, int k) {
        const Frac pFirst = first - Frac(p - 1) * d;
        const Frac pLast = first - Frac(p + k - 2) * d;
        const Frac s = pLast + Frac(k - 1) * pFirst;
        if (rawSumCase && s == Frac(1)) return s / Frac(k);
        return (s - Frac(k - 2) * d) / Frac(k);
    };
}

void setShares(WalkSpec& spec, const Frac& pool, std::vector<Frac> percents, int perRow)
{
    auto shares = std::make_shared<std::vector<Frac>>(std::move(percents));
    const Frac unit = pool / Frac(100 * perRow);
    auto value = [shares, unit](int p) {
        if (p < 1 || p > static_cast<int>(shares->size())) return Frac();
        return (*shares)[p - 1] * unit;
    };
    spec.value = value;
    spec.tie = [value](int p, int k) {
        Frac sum;
        for (int q = p; q < p + k; ++q) sum += value(q);
        return sum / Frac(k);
    };
}

void setPlaceNumber(WalkSpec& spec)
{
    spec.value = [](int p) { return Frac(p); };
    spec.tie = [](int p, int) { return Frac(p); };
}

}  // namespace calc
