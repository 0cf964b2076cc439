#include "members/masks.h"

#include <QStringList>

namespace members {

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
            out += m;
            if (typed.at(i) == m) ++i;
        }
    }
    return out;
}

bool isCanadianProvince(const QString& st)
{
    static const QStringList codes = {"AB", "BC", "MB", "NB", "NL", "NT", "NS", "NU", "ON", "PE", "QC", "SK", "YT"};
    return codes.contains(st.trimmed().toUpper());
}

QString zipMask(const QString& st)
{
    return isCanadianProvince(st) ? QStringLiteral("!9! 9!9") : QStringLiteral("99999");
}

}  // namespace members
