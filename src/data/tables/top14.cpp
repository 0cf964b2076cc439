#include "data/tables/tables.h"

namespace data::tables {

// The top event report's accumulator, refilled by the event leaders page too
// (which keeps a member's place within the event in `taapts`).
TableDef top14()
{
    TableDef t;
    t.name = "top14";
    t.kind = TableKind::Work;
    t.fields = {text("ridname", 36), num("tpts", 7, 2), num("taapts", 7, 2), num("numrod", 3),
                num("ridnum", 7),    text("event", 20), num("cnter", 3)};
    IndexTag evpts;
    evpts.name = "evpts";
    evpts.parts = {{"event", true}, {"tpts", true}};
    t.tags = {evpts};
    return t;
}

// The entries with 1st-go event points, as `scores` holds them.
TableDef toptemp()
{
    TableDef t = scores();
    t.name = "toptemp";
    t.kind = TableKind::Work;
    t.tags.clear();
    return t;
}

}  // namespace data::tables
