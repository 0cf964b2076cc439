/*
 * Removes a member together with the fees and entries that refer to the member, and supplies the
 * wording of the question and of the notices. deleteMember does not ask by itself, so the caller
 * must have the answer first. It then takes the tables, runs all the changes in one transaction
 * and reports through DeleteResult.
 */
#include "members/memberdelete.h"

#include "data/names.h"
#include "data/table.h"
#include "data/tablehold.h"

namespace members {

QString deleteQuestionTitle()
{
    return QStringLiteral("Warning....");
}
QString deleteQuestionText()
{
    return QStringLiteral("Are you sure you want to DELETE this Contestant entry?");
}

DeleteResult deleteMember(data::Database& db, data::TableUse& use, qint64 ridnum)
{
    DeleteResult r;
    // Entries without a partner carry ridnumt 0, so a number of 0 would make the partner update
    // below match all of them. The result is simply not deleted, with no outcome set.
    if (ridnum <= 0) return r;
    const data::TableHold hold = data::TableHold::exclusive(use, {tbl::feescore, tbl::scores});
    if (!hold) {
        r.outcome = data::Outcome::refused(hold.refusalMessage());
        return r;
    }
    // Resets both counts, as a failed count is negative and a successful one would describe rows
    // that were not deleted.
    auto failed = [&] {
        const data::DbError e = db.lastError();
        r.outcome =
            e ? data::Outcome::fromError(e) : data::Outcome::failed(QStringLiteral("The member could not be deleted."));
        r.feeLines = r.entries = 0;
    };
    {
        data::Transaction tx(db);
        data::Table fees(db, tbl::feescore);
        data::Table scores(db, tbl::scores);
        data::Table rider(db, tbl::rider);
        const QString byMember = QStringLiteral("ridnum=?");
        if (!tx.ok()) {
            failed();
        } else {
            // Counted before the removal, when the rows still exist. In the chain below the first
            // failing step skips the rest, including the commit.
            r.feeLines = fees.count(byMember, {ridnum});
            r.entries = scores.count(byMember, {ridnum});
            // Partners of the member's team entries are left without a partner, so
            // they can be paired again.
            if (r.feeLines < 0 || r.entries < 0 || !fees.removeWhere(byMember, {ridnum}) ||
                !db.exec(QStringLiteral("UPDATE scores SET ridnumt=0, ridert='', ridetcity='', cnumt=0, bknumt=0, "
                                        "ridertid='0' WHERE ridnumt=? AND ridnum<>?"),
                         {ridnum, ridnum}) ||
                !scores.removeWhere(byMember, {ridnum}) || !rider.removeWhere(byMember, {ridnum}) || !tx.commit())
                failed();
            else
                r.deleted = true;
        }
    }
    if (r.deleted)
        r.notices = {data::Outcome::done(QStringLiteral("Deleting ALL FEES associated with this Contestant..."), 1),
                     data::Outcome::done(QStringLiteral("Deleting ALL SCORES associated with this Contestant..."), 1),
                     data::Outcome::done(QStringLiteral("Deleting Contestant Information..."), 1)};
    return r;
}

}  // namespace members
