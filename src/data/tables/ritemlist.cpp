/*
 * Builds the ritemlist definition, whose rows can be ordered by linenum or by roddesc.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef ritemlist()
{
    TableDef t;
    t.name = "ritemlist";
    t.fields = {text("i_or_e", 1), num("linenum", 5), text("roddesc", 50), num("amt", 9, 2)};
    t.tags = {tag("linenum", {"linenum"}), tag("roddesc", {"roddesc"})};
    return t;
}

}  // namespace data::tables
