#include "data/tables/tables.h"

namespace data::tables {

// The judge-sheet and program lines, with the programs' field list; the judge
// sheets rebuild the table with their own (reports::jsheetDef).
TableDef jsheet()
{
    TableDef t;
    t.name = "jsheet";
    t.kind = TableKind::Work;
    t.fields = {
        num("posdraw", 4), num("posdraw1", 4), num("posdraw2", 4),   text("rider", 36),     text("roughname", 25),
        text("event", 20), text("ridert", 36), text("ridecity", 29), text("ridetcity", 29), num("bknum", 5),
        num("bknumt", 5),  logical("mto"),     logical("vto"),       num("eorder", 3),
    };
    t.tags = {tag("edraw", {"eorder", "posdraw"})};
    return t;
}

}  // namespace data::tables
