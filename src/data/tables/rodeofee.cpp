/*
 * Builds the rodeofee definition, whose single tag keys on rodnum before event, so one rodeo's
 * rows lie together in event order.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef rodeofee()
{
    TableDef t;
    t.name = "rodeofee";
    t.fields = {
        num("rodfee", 10),   num("rodnum", 6),    text("event", 20),   num("fee", 6, 2),    num("stcharge", 6, 2),
        num("awards", 6, 2), num("offfee", 6, 2), num("apcent", 6, 2), num("payout", 6, 2), num("adddoll", 7, 2),
    };
    t.tags = {tag("rodevent", {"rodnum", "event"})};
    return t;
}

}  // namespace data::tables
