#include "data/tables/tables.h"

namespace data::tables {

TableDef aaleaders()
{
    TableDef t;
    t.name = "aaleaders";
    t.kind = TableKind::Work;
    // One row per member with all-around points; morf "2" girls, "1" boys.
    t.fields = {num("ridnum", 7),  num("aapts", 9, 2), text("fname", 15),
                text("lname", 20), text("rcity", 25),  text("morf", 1)};
    IndexTag byPoints;
    byPoints.name = "aapts";
    byPoints.parts = {{"morf", true}, {"aapts", true}};
    t.tags = {byPoints};
    return t;
}

}  // namespace data::tables
