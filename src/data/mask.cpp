/*
 * Walks mask and typed text together, one mask character per step.
 */
#include "data/mask.h"

#include <QStringList>

namespace data {

QString applyMask(const QString& mask, const QString& typed)
{
    QString out;
    qsizetype i = 0;
    for (const QChar m : mask) {
        if (i >= typed.size()) break;
        if (m == QLatin1Char('9')) {
            while (i < typed.size() && !typed.at(i).isDigit()) ++i;
            if (i >= typed.size()) break;
            out += typed.at(i++);
        } else if (m == QLatin1Char('!')) {
            out += typed.at(i++).toUpper();
        } else if (m == QLatin1Char('X')) {
            out += typed.at(i++);
        } else {
            // Mask 999-9999 turns 5551234 into 555-1234: the 1 is not the dash, so it stays for
            // the next 9.
            out += m;
            if (typed.at(i) == m) ++i;
        }
    }
    return out;
}

}  // namespace data
