/*
 * Builds the roditems definition: the ritemlist fields plus rodnum and roddate, in another order
 * and without tags.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef roditems()
{
    TableDef t;
    t.name = "roditems";
    t.fields = {
        num("rodnum", 6), num("linenum", 5), text("i_or_e", 1), date("roddate"), text("roddesc", 50), num("amt", 9, 2),
    };
    return t;
}

}  // namespace data::tables
