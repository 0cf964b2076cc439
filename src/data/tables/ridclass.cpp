/*
 * Describes the ridclass table: one class name of 20 characters, indexed by itself.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef ridclass()
{
    TableDef t;
    t.name = "ridclass";
    t.fields = {text("ridclss", 20)};
    t.tags = {tag("ridclss", {"ridclss"})};
    return t;
}

}  // namespace data::tables
