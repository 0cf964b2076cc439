#include "data/tables/tables.h"

namespace data::tables {

// The program's own options, one row per option name (kept out of sysinfo, so
// the exchange files never carry them).
TableDef rdoption()
{
    TableDef t;
    t.name = "rdoption";
    t.fields = {text("name", 30), text("value", 60)};
    t.tags = {tag("name", {"name"})};
    return t;
}

}  // namespace data::tables
