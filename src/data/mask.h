#pragma once

#include <QString>

namespace data {

// Input masks: "9" a digit, "!" any character in capitals, "X" any character;
// every other mask character is a literal stored with the value.
// Fits typed text into a mask as a masked field would: characters that do not
// fit a digit position are skipped, literals are inserted (a typed literal in
// its place is taken as it), and the result stops where the typed text ends.
QString applyMask(const QString& mask, const QString& typed);

}  // namespace data
