#include "members/screens/screencopy.h"

#include "data/appstate.h"
#include "members/riderrecord.h"

namespace members {

QString copyVariable(const QString& field)
{
    return QStringLiteral("m.") + field;
}

void storeScreenCopy(data::AppState& state, const data::Record& rider)
{
    for (const auto& f : rider.def()->fields) state.set(copyVariable(f.name), rider.raw(f.name));
}

void blankScreenCopy(data::AppState& state)
{
    storeScreenCopy(state, blankRider());
}

data::Record loadScreenCopy(const data::AppState& state)
{
    data::Record r = blankRider();
    for (const auto& f : r.def()->fields) {
        const QString v = copyVariable(f.name);
        if (state.contains(v)) r.set(f.name, state.value(v));
    }
    return r;
}

}  // namespace members
