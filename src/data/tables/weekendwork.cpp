#include "data/tables/tables.h"

namespace data::tables {

namespace {
TableDef rodeoList(const char* name)
{
    TableDef t = rodeo();
    t.name = QString::fromLatin1(name);
    t.kind = TableKind::Work;
    t.tags.clear();
    return t;
}
TableDef entriesOf(const char* name)
{
    TableDef t = scores();
    t.name = QString::fromLatin1(name);
    t.kind = TableKind::Work;
    t.tags.clear();
    return t;
}
// An entry of the first rodeo with its runs and all-around points at the other rodeos of the weekend.
TableDef weekendRows(const char* name)
{
    TableDef t = entriesOf(name);
    t.fields << text("tors", 1) << num("go2", 8, 3) << num("go2pts", 5, 2) << num("go3", 8, 3) << num("go3pts", 5, 2)
             << text("mf", 1) << num("gtotal", 7, 2) << num("gtotalpts", 6, 2);
    return t;
}
// An entry of the second or third rodeo.
TableDef otherRodeoRows(const char* name)
{
    TableDef t = entriesOf(name);
    t.fields << text("tors", 1) << num("go2", 8, 3) << num("go3", 8, 3);
    return t;
}
}  // namespace

// The weekend report's rodeo lists, its entries per rodeo, per member and its ranking.
TableDef m1()
{
    return rodeoList("m1");
}
TableDef m2()
{
    return rodeoList("m2");
}
TableDef m3()
{
    return rodeoList("m3");
}
TableDef recpt1()
{
    return weekendRows("recpt1");
}
TableDef recpt2()
{
    return otherRodeoRows("recpt2");
}
TableDef recpt3()
{
    return otherRodeoRows("recpt3");
}
TableDef recpt4()
{
    return weekendRows("recpt4");
}
TableDef recpt99()
{
    return weekendRows("recpt99");
}

}  // namespace data::tables
