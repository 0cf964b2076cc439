#include "data/tables/tables.h"

namespace data::tables {

TableDef ridevent()
{
    TableDef t;
    t.name = "ridevent";
    // season sums over every rodeo and go-round, hence wider than one entry's fields
    t.fields = {
        num("ridnum", 7),   text("event", 20),   num("teampos", 1), text("etype", 1),  num("pts", 9, 2),
        num("aapts", 9, 2), num("payout", 9, 2), num("p_pts", 4),   num("p_aapts", 4), num("eorder", 3),
    };
    t.tags = {
        tag("ridnum", {"ridnum"}),        tag("ridevent", {"ridnum", "event"}), tag("rideorder", {"ridnum", "eorder"}),
        tag("evpts", {"event", "p_pts"}), tag("evaapts", {"event", "aapts"}),
    };
    return t;
}

}  // namespace data::tables
