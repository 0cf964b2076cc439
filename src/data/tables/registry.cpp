#include "data/tables/tables.h"

namespace data {

const QList<TableDef>& allTables()
{
    static const QList<TableDef> all = {
        tables::sysinfo(),
    };
    return all;
}

}  // namespace data
