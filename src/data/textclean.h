#pragma once

#include <QString>

namespace data {

// Control characters in text: C0 (below U+0020), DEL and C1 (U+0080-U+009F).
// A memo may hold line breaks (CR, LF) and tabs; other text holds none.
bool isControlCharacter(QChar c, bool memo);
bool hasControlCharacter(const QString& text, bool memo);
// Every control character not allowed replaced by a blank; same length.
QString blankControlCharacters(const QString& text, bool memo);

}  // namespace data
