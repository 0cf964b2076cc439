#pragma once

#include "data/tabledef.h"

// One function per table; each lives in its own file in this folder and lists
// the fields in their frozen order (exports copy whole rows in this order).
namespace data::tables {
TableDef sysinfo();
}  // namespace data::tables
