/*
 * Each table hold that succeeds is noted by name in one of two lists, and the destructor gives
 * back what they name, exclusive holds first.
 */
#include "finals/holds.h"

#include "data/tableuse.h"

namespace finals {

RunHolds::~RunHolds()
{
    for (const QString& t : exclusive_) use_.releaseExclusive(t);
    for (const QString& t : shared_) use_.release(t);
}

bool RunHolds::shared(const QString& table)
{
    if (!use_.useShared(table)) return false;
    shared_ << table;
    return true;
}

bool RunHolds::exclusive(const QString& table)
{
    if (!use_.useExclusive(table)) return false;
    exclusive_ << table;
    return true;
}

}  // namespace finals
