#include "data/tables/tables.h"

namespace data::tables {

TableDef volqhelp()
{
    TableDef t;
    t.name = "volqhelp";
    // topic as wide as xcid, so every id a screen can store has a row of its own
    t.fields = {text("topic", 30), text("hdr", 60), memo("details")};
    t.tags = {tag("topic", {"topic"})};
    return t;
}

}  // namespace data::tables
