#pragma once

#include <cstdint>
#include <vector>

#include "calc/driver.h"

namespace data {
class Database;
}

namespace bench {

// The size of a generated association.
struct Size {
    int members = 2000;
    int rodeos = 40;  // the last one is the finals rodeo
    int entriesPerRodeo = 2000;
    bool small = false;  // 3 events (timed, scored, team; the scored one not for the all-around), else 8
    static Size full() { return {}; }
    static Size tiny() { return {20, 2, 40, true}; }
};

// Fills the open (fresh) data folder with a seeded association in one
// transaction: members, rodeos with their rules, bands, splits and fee rows,
// statistics rows, the events list and the entries. The same seed gives the
// same rows. Returns false when a write fails.
bool generate(data::Database& db, const Size& size, std::uint64_t seed);

// The presses of a season: every rodeo in number order, every event in running
// order, every go-round the rodeo holds; the bonus ticked at the finals rodeo.
std::vector<calc::Press> seasonPresses(data::Database& db);

}  // namespace bench
