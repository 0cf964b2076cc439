#include "data/tables/tables.h"

namespace data::tables {

// The finals entries with their finals total, rebuilt by each bonus run.
TableDef sbonus()
{
    TableDef t = scores();
    t.name = "sbonus";
    t.kind = TableKind::Work;
    t.tags.clear();
    t.fields += num("totpts", 7, 2);
    return t;
}

// The chosen event's finals members, best total first, with their bonus.
TableDef evbonus()
{
    TableDef t = sbonus();
    t.name = "evbonus";
    return t;
}

// The chosen event's season rows ranked by points (ridepts) and by all-around points (ridepts1).
TableDef ridepts()
{
    TableDef t = ridevent();
    t.name = "ridepts";
    t.kind = TableKind::Work;
    t.tags.clear();
    return t;
}

TableDef ridepts1()
{
    TableDef t = ridepts();
    t.name = "ridepts1";
    return t;
}

}  // namespace data::tables
