/*
 * Numbers and appends fee breakdown lines, reading the highest number and inserting inside one
 * transaction.
 */
#include "settings/feebreak.h"

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"

namespace settings {

qint64 nextFeeLineNumber(data::Database& db)
{
    bool ok = false;
    // On an empty table max() is null, which coalesce turns into 0, giving 1.
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(max(lnum), 0) + 1 FROM feebrk"), {}, &ok);
    return ok && q.next() ? q.value(0).toLongLong() : 0;
}

data::Outcome addFeeLine(data::Database& db, data::Record& line)
{
    auto fail = [&] { return data::Outcome::fromError(db.lastError()); };
    data::Table feebrk(db, tbl::feebrk);
    if (line.def() != &feebrk.def())
        return data::Outcome::failed(QStringLiteral("Only a fee breakdown line can be added here."));
    data::Transaction tx(db);
    if (!tx.ok()) return fail();
    const qint64 lnum = nextFeeLineNumber(db);
    if (lnum <= 0) return fail();
    // The work is done on a copy, so the caller's line keeps its values if the insert or commit
    // fails.
    data::Record r = line;
    r.setInteger(fields::feebrk::lnum, lnum);
    if (!feebrk.insert(r) || !tx.commit()) return fail();
    line = r;
    return data::Outcome::done();
}

}  // namespace settings
