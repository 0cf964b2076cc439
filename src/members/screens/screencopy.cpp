/*
 * Keeps one member record in the shared application state under a single key, so a new copy
 * replaces the previous one.
 */
#include "members/screens/screencopy.h"

#include "data/appstate.h"
#include "data/appvars.h"
#include "members/riderrecord.h"

namespace members {

namespace {
}

void storeScreenCopy(data::AppState& state, const data::Record& rider)
{
    state.set(vars::ridercopy, QVariant::fromValue(rider));
}

void blankScreenCopy(data::AppState& state)
{
    storeScreenCopy(state, blankRider());
}

data::Record loadScreenCopy(const data::AppState& state)
{
    const QVariant v = state.value(vars::ridercopy);
    if (v.typeId() == qMetaTypeId<data::Record>()) {
        data::Record r = v.value<data::Record>();
        // A record of another table has the same variant type, so its definition is compared too.
        if (r.def() == blankRider().def()) return r;
    }
    return blankRider();
}

}  // namespace members
