/*
 * Builds the rstats definition, whose one tag keys on rodnum alone and so sets no event order
 * within a rodeo.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef rstats()
{
    TableDef t;
    t.name = "rstats";
    t.fields = {
        num("rodnum", 6),    text("event", 20),   num("rcount", 5),
        num("feeamt", 9, 2), num("addoll", 7, 2), num("prizeamt", 9, 2),
    };
    t.tags = {tag("rodnum", {"rodnum"})};
    return t;
}

}  // namespace data::tables
