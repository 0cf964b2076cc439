#include "data/tables/tables.h"

namespace data::tables {

// The entries being copied to another rodeo.
// Holds rows of another table, so it takes that table's fields in its order.
TableDef rodtemp()
{
    TableDef t = scores();
    t.name = "rodtemp";
    t.kind = TableKind::Work;
    t.tags.clear();
    return t;
}

}  // namespace data::tables
