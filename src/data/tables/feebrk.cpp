/*
 * Describes the feebrk table, whose two amounts keep two decimals, so 12.50 is stored as the
 * integer 1250.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef feebrk()
{
    TableDef t;
    t.name = "feebrk";
    t.fields = {
        num("lnum", 5),     text("ridclss", 20), text("sdesc", 40),  num("amt", 7, 2),
        num("nsamt", 7, 2), logical("uamt"),     logical("onetime"),
    };
    t.tags = {tag("lnum", {"lnum"})};
    return t;
}

}  // namespace data::tables
