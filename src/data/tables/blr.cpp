#include "data/tables/tables.h"

namespace data::tables {

// The performances being copied with a rodeo.
// Holds rows of another table, so it takes that table's fields in its order.
TableDef blr()
{
    TableDef t = rodsess();
    t.name = "blr";
    t.kind = TableKind::Work;
    t.tags.clear();
    return t;
}

}  // namespace data::tables
