#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "calc/fraction.h"

namespace calc {

// When a walk writes the value it gives a placed unit.
enum class WriteValue {
    Always,                  // every placed unit, 0.00 included
    Positive,                // only a value above 0
    SingleAlwaysTiePositive  // a single unit always, a tie group only above 0
};

// The parameters of one place walk down a list of units ordered best first.
// A unit is one row, or a team's rows; the walk compares the units' results.
struct WalkSpec {
    int numplaces = 0;
    std::optional<int> bound;                       // extra bound B; none: on to the end of the list
    bool stopRule = true;                           // stop after a single unit placed at numplaces
    std::vector<std::int64_t> sentinels;            // results that mark a missing result
    std::function<Frac(int place)> value;           // P(p)
    std::function<Frac(int place, int count)> tie;  // each unit of k tied from place p
    WriteValue write = WriteValue::Positive;
};

struct Placed {
    int unit = 0;      // index into the walked list
    int standing = 0;  // the place, for a tie the group's first place
    Frac value;
    bool writeValue = false;  // by the rules's write rule
};

// Walks `results` (one per unit, in list order) and returns every unit it
// places, in list order. Past the last unit the result reads as 0.
std::vector<Placed> placeWalk(const std::vector<std::int64_t>& results, const WalkSpec& rules);

// The linear rule: P(p) = F - (p - 1) d with d = F / numplaces (numplaces > 0),
// tie value (S - (k - 2) d) / k with S = P(p + k - 1) + (k - 1) P(p); with
// `rawSumCase` a raw sum of exactly 1 gives 1 / k instead.
void setLinear(WalkSpec& rules, const Frac& first, int numplaces, bool rawSumCase);

// Shares of a pool by place: P(p) = share(p) / 100 x pool / perRow, 0 beyond the
// listed shares; a tie gets the mean of its places' values.
void setShares(WalkSpec& rules, const Frac& pool, std::vector<Frac> percents, int perRow = 1);

// The place number itself: P(p) = p, a tie group from p gets p.
void setPlaceNumber(WalkSpec& rules);

}  // namespace calc
