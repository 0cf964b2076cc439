#include "data/tables/tables.h"

namespace data::tables {

// The check register: one row per check, numbered 0 until it is printed.
TableDef chkreg()
{
    TableDef t;
    t.name = "chkreg";
    t.kind = TableKind::Free;
    t.fields = {
        num("chknum", 8),    date("chkdate"),  num("chkamt", 9, 2), text("paidto", 40),
        text("engamt", 110), memo("comments"), text("event", 20),   num("placenum", 5, 1),
        num("rodnum", 6),    text("city", 20), date("rdate"),       text("rodname", 30),
    };
    t.tags = {
        tag("chknum", {"chknum"}),
        tag("chkdate", {"chkdate"}),
        tag("rodevent", {"rodname", "event"}),
    };
    return t;
}

// The last check number used; one row, delivered with the data.
TableDef chkcount()
{
    TableDef t;
    t.name = "chkcount";
    t.kind = TableKind::Free;
    t.fields = {num("chkcnt", 8)};
    return t;
}

// The number words of the amount in words.
TableDef chktext()
{
    TableDef t;
    t.name = "chktext";
    t.kind = TableKind::Free;
    t.fields = {num("number", 3), text("text", 20)};
    t.tags = {tag("number", {"number"})};
    return t;
}

}  // namespace data::tables
