#pragma once

#include "data/record.h"

namespace data {
class AppState;
}

namespace members {

// The screen copy of the member record: one application-wide variable per
// field of `rider` ("m." + field name), filled by the member list and edited
// by the membership entry screen.
QString copyVariable(const QString& field);
void storeScreenCopy(data::AppState& state, const data::Record& rider);
void blankScreenCopy(data::AppState& state);
// A `rider` record made from the variables; a field whose variable was never
// stored stays blank.
data::Record loadScreenCopy(const data::AppState& state);

}  // namespace members
