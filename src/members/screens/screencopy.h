#pragma once

#include "data/record.h"

namespace data {
class AppState;
}

namespace members {

// The screen copy of the member record travels as one application-wide value,
// "ridercopy": filled by the member list, edited by the membership entry screen.
void storeScreenCopy(data::AppState& state, const data::Record& rider);
void blankScreenCopy(data::AppState& state);
// The copy as stored; a blank member record when none is (or something else is) there.
data::Record loadScreenCopy(const data::AppState& state);

}  // namespace members
