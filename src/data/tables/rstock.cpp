/*
 * Builds the rstock definition and its four orders.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef rstock()
{
    TableDef t;
    t.name = "rstock";
    t.fields = {
        num("stnum", 10),     num("rodnum", 6),  text("rnumname", 30),
        text("perfname", 30), text("event", 20), text("sname", 30),
    };
    // rnamee and event use the same two fields in opposite order: the first groups a rodeo's
    // events, the second an event's rodeos.
    t.tags = {
        tag("rnamee", {"rnumname", "event"}),
        tag("rnumname", {"rnumname"}),
        tag("sname", {"sname"}),
        // the stock list's "*Event" order
        tag("event", {"event", "rnumname"}),
    };
    return t;
}

}  // namespace data::tables
