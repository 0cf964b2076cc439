#pragma once

#include <QString>

#include "data/mask.h"

namespace members {

using data::applyMask;

// The Canadian province and territory codes, whose zip is a postal code.
bool isCanadianProvince(const QString& st);
// Mask of "Zip:" for the state or province in `st`: "!9! 9!9" or "99999".
QString zipMask(const QString& st);

}  // namespace members
