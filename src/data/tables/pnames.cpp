/*
 * Describes the pnames table: one text field of 30 characters, indexed by itself.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef pnames()
{
    TableDef t;
    t.name = "pnames";
    t.fields = {text("perfn", 30)};
    t.tags = {tag("perfn", {"perfn"})};
    return t;
}

}  // namespace data::tables
