/*
 * Finding and blanking both go through one test, a UTF-16 unit at a time, so the two agree on what
 * is not allowed and blanking keeps the length.
 */
#include "data/textclean.h"

namespace data {

bool isControlCharacter(QChar c, bool memo)
{
    const char16_t u = c.unicode();
    if (memo && (u == u'\n' || u == u'\r' || u == u'\t')) return false;
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F);
}

bool hasControlCharacter(const QString& text, bool memo)
{
    for (QChar c : text)
        if (isControlCharacter(c, memo)) return true;
    return false;
}

QString blankControlCharacters(const QString& text, bool memo)
{
    QString out = text;
    for (QChar& c : out)
        if (isControlCharacter(c, memo)) c = QLatin1Char(' ');
    return out;
}

}  // namespace data
