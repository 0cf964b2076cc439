#include "data/tables/tables.h"

namespace data::tables {

// The fee lines of the entries being copied.
// Holds rows of another table, so it takes that table's fields in its order.
TableDef sfeetemp()
{
    TableDef t = feescore();
    t.name = "sfeetemp";
    t.kind = TableKind::Work;
    t.tags.clear();
    return t;
}

}  // namespace data::tables
