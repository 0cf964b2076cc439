/*
 * Describes the events table, with flags stored as 0 or 1 and separate tags for event and for
 * porder.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef events()
{
    TableDef t;
    t.name = "events";
    t.fields = {
        text("event", 20), num("porder", 3), logical("roughstock"), text("t_or_s", 1),
        logical("tevent"), num("lev", 1),    logical("countaa"),    text("etype", 1),
    };
    t.tags = {tag("ev", {"event"}), tag("porder", {"porder"})};
    return t;
}

}  // namespace data::tables
