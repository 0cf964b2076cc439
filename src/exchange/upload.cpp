/*
 * Reads the upload list and tests single names; the list comes back unfiltered, blank names
 * included, so a caller has to test each name before using it.
 */
#include "exchange/upload.h"

#include "data/names.h"
#include "data/table.h"

namespace exchange {

bool isBareFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    // The colon rules out drive forms such as C:a.htm.
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    return true;
}

QStringList uploadList(data::Database& db)
{
    QStringList out;
    for (const data::Record& r : data::Table(db, tbl::namefile).select({}, {}, QStringLiteral("id")))
        out << r.text(fields::namefile::fname).trimmed();
    return out;
}

}  // namespace exchange
