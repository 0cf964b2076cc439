#include "data/tables/tables.h"

namespace data::tables {

TableDef aalist()
{
    TableDef t;
    t.name = "aalist";
    // An all-around table no screen fills; the re-index keeps its order.
    t.fields = {num("ridnum", 7), num("gtotal", 8, 2)};
    t.tags = {tagDesc("gtotal", "gtotal")};
    return t;
}

}  // namespace data::tables
