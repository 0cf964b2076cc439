/*
 * Chooses the mask of the zip field from the state code; case and outer blanks do not matter, and
 * an empty code gets the five-digit mask.
 */
#include "members/masks.h"

#include <QStringList>

namespace members {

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
