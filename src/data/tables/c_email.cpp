#include "data/tables/tables.h"

namespace data::tables {

TableDef c_email()
{
    TableDef t;
    t.name = "c_email";
    // The confirmation outbox: rows are only ever appended; sdate is the local
    // date and time the message was queued, "YYYY-MM-DD HH:MM:SS".
    t.fields = {
        text("recipemail", 60), text("mserver", 60), text("sendname", 40), text("sendemail", 60),
        text("subject", 40),    text("sdate", 19),   memo("msg"),
    };
    return t;
}

}  // namespace data::tables
