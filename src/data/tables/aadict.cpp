#include "data/tables/tables.h"

namespace data::tables {

// The query screen's data dictionary "AA": the captions the office gives to
// tables (a row with an empty fldname) and to their fields.
TableDef aadict()
{
    TableDef t;
    t.name = "aadict";
    t.fields = {text("tblname", 20), text("fldname", 20), text("caption", 40)};
    t.tags = {tag("tblfld", {"tblname", "fldname"})};
    return t;
}

}  // namespace data::tables
