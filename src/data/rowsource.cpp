/*
 * Supplies the defaults of a row source: it declines reordering, and both searches walk the rows
 * from the first and stop at the first match.
 */
#include "data/rowsource.h"

#include "data/table.h"

namespace data {

int RowSource::indexOfId(qint64 id) const
{
    for (int i = 0; i < size(); ++i)
        if (row(i).id() == id) return i;
    return -1;
}

bool RowSource::setOrder(const QString&)
{
    return false;
}

int RowSource::seekPrefix(const QString& text) const
{
    const IndexTag* tag = def().tag(order_);
    if (!tag) return -1;
    for (int i = 0; i < size(); ++i)
        if (keyBeginsWith(row(i), *tag, text)) return i;
    return -1;
}

}  // namespace data
