/*
 * Builds the saleitems definition, whose saledesc is as wide as in ridsales.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef saleitems()
{
    TableDef t;
    t.name = "saleitems";
    t.fields = {text("saledesc", 50), num("mindoll", 7, 2)};
    return t;
}

}  // namespace data::tables
