#include "data/tables/tables.h"

namespace data::tables {

TableDef i_email()
{
    TableDef t;
    t.name = "i_email";
    // The e-mail log, one row per composed message; sdate is the local date and
    // time of the last send the mailer reported done, "YYYY-MM-DD HH:MM:SS",
    // empty before.
    t.fields = {text("sendname", 40), text("sendemail", 50), text("subject", 100),
                memo("msg"),          memo("recipemail"),    text("sdate", 19)};
    return t;
}

}  // namespace data::tables
