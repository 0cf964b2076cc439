/*
 * Writes a send time into one row of the e-mail log and turns a failed update into a message for
 * the screen.
 */
#include "exchange/emaillog.h"

#include "data/names.h"
#include "data/table.h"

namespace exchange {

data::Outcome storeSendTime(data::Database& db, qint64 rowId, const QDateTime& when)
{
    data::Table log(db, tbl::i_email);
    data::Record r = log.blank();
    r.setText(fields::i_email::sdate, when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // Cleared first, so an error read below belongs to this update; none there means no row was
    // updated.
    db.clearError();
    if (log.updateFields(rowId, {fields::i_email::sdate}, r)) return data::Outcome::done();
    const data::DbError e = db.lastError();
    const QString why = e ? e.userMessage() : QStringLiteral("The log row is no longer there.");
    return data::Outcome::failed(
        QStringLiteral("The e-mail went out, but its send time could not be stored: %1").arg(why));
}

}  // namespace exchange
