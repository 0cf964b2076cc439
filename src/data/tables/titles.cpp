/*
 * Builds the definition of titles, a Free table of position names with a natsend flag, ordered by
 * position.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef titles()
{
    TableDef t;
    t.name = "titles";
    t.kind = TableKind::Free;
    t.fields = {text("position", 35), logical("natsend")};
    t.tags = {tag("position", {"position"})};
    return t;
}

}  // namespace data::tables
