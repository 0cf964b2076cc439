#include "data/tables/tables.h"

namespace data::tables {

// The draw log: one counter row per rodeo number and event (rider empty) and
// one row per draw number changed by hand. Rows are only ever appended.
// Dates and times are text "yyyy-MM-dd hh:mm:ss", empty for none.
TableDef trope()
{
    TableDef t;
    t.name = "trope";
    t.kind = TableKind::Free;
    t.fields = {
        num("rodnum", 6),   text("rname", 30),   text("event", 20),   text("rider", 36), num("processbtn", 6),
        text("prdate", 19), num("manualbtn", 6), text("mandate", 19), num("olddnum", 4), num("newdnum", 4),
    };
    return t;
}

}  // namespace data::tables
