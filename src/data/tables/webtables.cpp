#include "data/tables/tables.h"

namespace data::tables {

// The rodeos the web site publishes: the layout and orders of `rodeo`.
TableDef rodeoweb()
{
    TableDef t = rodeo();
    t.name = "rodeoweb";
    t.kind = TableKind::Work;
    return t;
}

// The entries of the rodeo whose page is written, with its mode ("S" results, "D" draw).
TableDef scoreweb()
{
    TableDef t = scores();
    t.name = "scoreweb";
    t.kind = TableKind::Work;
    t.tags.clear();
    t.fields << text("ds", 1);
    return t;
}

// The upload list of the web site, in the order the files go up.
TableDef namefile()
{
    TableDef t;
    t.name = "namefile";
    t.kind = TableKind::Work;
    t.fields = {text("fname", 20)};
    return t;
}

// The announcement on the index page: one record, its memo.
TableDef announce()
{
    TableDef t;
    t.name = "announce";
    t.kind = TableKind::Free;
    t.fields = {memo("atext")};
    return t;
}

}  // namespace data::tables
