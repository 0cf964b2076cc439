/*
 * Writes the path of the report picture into the sysinfo table and reports the result as an
 * outcome with a message for the user.
 */
#include "reports/picture.h"

#include <stdexcept>

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"

namespace reports {

data::Outcome storeReportPicture(data::Database& db, const QString& path)
{
    bool ok = false;
    try {
        // The width comes from the table definition, so the cut follows the field. The statement
        // has no WHERE and sets each row of sysinfo.
        ok = db.exec(QStringLiteral("UPDATE sysinfo SET picname=?"),
                     {data::cutToWidth(path, data::findTable(tbl::sysinfo)->field(fields::sysinfo::picname)->width)});
    } catch (const std::exception&) {
        // A thrown error and a false return end in the same failure message.
        ok = false;
    }
    if (!ok)
        return data::Outcome::failed(QStringLiteral("The picture could not be stored: %1").arg(db.lastError().message))
            .inBox(QStringLiteral("Change Picture"));
    return data::Outcome::done(QStringLiteral("Process Complete...new picture is ") + path, 2);
}

}  // namespace reports
