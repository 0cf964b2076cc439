/*
 * Sums what a member owes at a rodeo to phrase the paid question, and sets the paid amount of
 * those entries in one statement.
 */
#include "entries/paid.h"

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"

namespace entries {

PaidQuestion paidQuestion(data::Database& db, qint64 rodnum, qint64 ridnum)
{
    PaidQuestion q;
    // Overpaid entries offset unpaid ones: 50.00 owed on one and 50.00 too much on another give
    // zero, and the question then offers UNPAID.
    for (const auto& e : data::Table(db, tbl::scores).select(QStringLiteral("rodnum=? AND ridnum=?"), {rodnum, ridnum}))
        q.owed += e.fixed(fields::scores::totdue) - e.fixed(fields::scores::amtpaid);
    q.markPaid = !q.owed.isZero();
    // Padding on the left keeps the amount seven wide, so "12.50" gets two leading spaces.
    q.text = QStringLiteral("Amount Owed: $") + q.owed.rounded(2).toString().rightJustified(7) + QLatin1Char('\n') +
             (q.markPaid ? QStringLiteral("Mark ALL this members entries as PAID?")
                         : QStringLiteral("Mark ALL This Members entries as UNPAID?"));
    return q;
}

data::Outcome markEntries(data::Database& db, qint64 rodnum, qint64 ridnum, bool paid)
{
    data::Transaction tx(db);
    if (!tx.ok()) return data::Outcome::fromError(db.lastError());
    const QString sql = paid ? QStringLiteral("UPDATE scores SET amtpaid=totdue WHERE rodnum=? AND ridnum=?")
                             : QStringLiteral("UPDATE scores SET amtpaid=0 WHERE rodnum=? AND ridnum=?");
    // The commit is tried only when the update succeeded; either failure reports the database's
    // error.
    if (!db.exec(sql, {rodnum, ridnum}) || !tx.commit()) return data::Outcome::fromError(db.lastError());
    return data::Outcome::done();
}

}  // namespace entries
