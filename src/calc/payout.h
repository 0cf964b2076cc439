#pragma once

#include "calc/rows.h"

namespace calc {

// Places paid for `count` entries (teams in a team event) by the rodeo's place
// bands of one payout level (`lev` when level1, else `rlev`): the first band K
// (1-9) covering the count, else 10 from field 19 up, else 0.
int placesPaid(const Rodeo& r, bool level1, std::int64_t count);

}  // namespace calc
