/*
 * Describes the feescore table, whose lines carry both rodnum and ridnum. The scrider tag puts
 * rodnum first, so it suits a search on rodnum alone or on both.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef feescore()
{
    TableDef t;
    t.name = "feescore";
    t.fields = {
        num("scnum", 7),   num("rodnum", 6), num("ridnum", 7), text("event", 20), text("ridclss", 20),
        text("sdesc", 40), num("amt", 7, 2), logical("uamt"),  num("lnum", 5),
    };
    t.tags = {
        tag("scnum", {"scnum"}),     tag("rodnum", {"rodnum"}), tag("sdesc", {"sdesc"}),
        tag("ridclss", {"ridclss"}), tag("ridnum", {"ridnum"}), tag("scrider", {"rodnum", "ridnum"}),
    };
    return t;
}

}  // namespace data::tables
