/*
 * Ties a member to the rider table's definition; a null record passed in becomes a blank one.
 */
#include "members/rider.h"

namespace members {

const data::TableDef& Rider::def()
{
    static const data::TableDef* d = data::findTable(tbl::rider);
    return *d;
}

Rider::Rider() : rec_(&def()) {}

Rider::Rider(data::Record r) : rec_(std::move(r))
{
    if (rec_.isNull()) rec_ = data::Record(&def());
}

}  // namespace members
