#include "data/tables/tables.h"

namespace data::tables {

TableDef ridsales()
{
    TableDef t;
    t.name = "ridsales";
    // The members' sales rows; emptied with the season totals.
    t.fields = {num("ridnum", 7), text("saledesc", 50), num("amt", 7, 2)};
    return t;
}

}  // namespace data::tables
