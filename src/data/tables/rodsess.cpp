/*
 * Builds the rodsess definition, which has no tags and keeps perfdate as a date but tstart and
 * perfdur as five-character text.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef rodsess()
{
    TableDef t;
    t.name = "rodsess";
    t.fields = {
        num("rodnum", 6),  text("perfname", 30), num("perfnum", 5),  date("perfdate"),
        text("event", 20), text("tstart", 5),    text("perfdur", 5), num("ridmax", 3),
        num("ridcurr", 3), logical("tevent"),    text("t_or_s", 1),  logical("mchk"),
    };
    return t;
}

}  // namespace data::tables
