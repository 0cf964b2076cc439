#include "data/tables/tables.h"

namespace data::tables {

namespace {

// Every entry field, then how many results were summed and their sum.
TableDef seasonWork(const char* name)
{
    TableDef t;
    t.name = QString::fromLatin1(name);
    t.kind = TableKind::Work;
    t.fields = scores().fields;
    t.fields += {num("knt", 2), num("totpts", 6, 2)};
    return t;
}

}  // namespace

// The ordinary rodeos' entries, best first-go points first.
TableDef oscores()
{
    return seasonWork("oscores");
}

// One row per member and event: the best entry's fields and the season sum.
TableDef oscores1()
{
    return seasonWork("oscores1");
}

}  // namespace data::tables
