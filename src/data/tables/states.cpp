/*
 * Builds the definition of states, a Free table pairing two-character codes with names, ordered by
 * code.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef states()
{
    TableDef t;
    t.name = "states";
    t.kind = TableKind::Free;
    t.fields = {text("code", 2), text("state", 30)};
    t.tags = {tag("code", {"code"})};
    return t;
}

}  // namespace data::tables
