#include "data/tables/tables.h"

namespace data::tables {

// Every rodeo in date order, from which a copy picks its target.
// Holds rows of another table, so it takes that table's fields in its order.
TableDef tmprodeo()
{
    TableDef t = rodeo();
    t.name = "tmprodeo";
    t.kind = TableKind::Work;
    t.tags.clear();
    return t;
}

}  // namespace data::tables
