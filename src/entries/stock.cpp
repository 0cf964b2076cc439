/*
 * Stores, deletes and copies roughstock rows, and reports each result as an outcome for the caller
 * to present. Input that cannot be used is refused before a transaction begins. Saving and copying
 * run in one transaction each, and a return ahead of commit() leaves their writes uncommitted. The
 * last database error is cleared before the work starts, because failed() builds its message from
 * it.
 */
#include "entries/stock.h"

#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"

namespace entries {

namespace {

const QString kTitle = QStringLiteral("Roughstock Data");

// A recorded database error takes precedence over the text passed in, which serves when the
// database has none, as when a row is simply not found.
data::Outcome failed(data::Database& db, const QString& what)
{
    const data::DbError e = db.lastError();
    return (e ? data::Outcome::fromError(e) : data::Outcome::failed(what)).inBox(kTitle);
}

}  // namespace

QString alreadyContainsStock(const QString& rname)
{
    return QStringLiteral("RODEO ") + rname.trimmed() + QStringLiteral(" ALREADY CONTAINS STOCK ENTRIES...TRY AGAIN!");
}

data::Outcome saveStock(data::Database& db, const QString& mode, qint64 id, const QString& sname,
                        const StockPlace& place, qint64* savedId, const data::Record* asRead)
{
    const bool adding = data::editModeFrom(mode) == data::EditMode::Add;
    if (sname.trimmed().isEmpty()) return data::Outcome::refused(kNoStockName).timed(2).withBell();
    // Rodeo number 0 means none chosen. Checking before the transaction keeps an incomplete entry
    // away from the counter.
    if (place.rodnum == 0 || place.perfname.trimmed().isEmpty() || place.event.trimmed().isEmpty())
        return data::Outcome::refused(kNoPerformance).timed(2).withBell();
    data::Table stock(db, tbl::rstock);
    db.clearError();
    data::Transaction tx(db);
    if (!tx.ok()) return failed(db, QStringLiteral("The animal could not be stored."));
    data::Record r = stock.blank();
    if (!adding) {
        // Read even when asRead is given, so that an animal deleted meanwhile is reported as gone.
        const auto row = stock.byId(id);
        if (!row) return failed(db, QStringLiteral("The animal is no longer stored."));
        // Starting from the caller's snapshot leaves only the user's edits as differences: if just
        // the name went from "12" to "12 RED", sname alone differs. Starting from the fresh row
        // would mix in what others have changed.
        r = asRead ? *asRead : *row;
    }
    r.setInteger(fields::rstock::rodnum, place.rodnum);
    r.setText(fields::rstock::rnumname, place.rname);
    r.setText(fields::rstock::perfname, place.perfname);
    r.setText(fields::rstock::event, place.event);
    r.setText(fields::rstock::sname, sname.toUpper());
    if (adding) {
        // The number joins the write: a failed save leaves the counter as it was.
        const data::NextNum n = data::Settings(db).nextnumJoined(data::Counter::stnum);
        if (!n.ok()) return failed(db, QStringLiteral("No stock number could be taken."));
        r.setInteger(fields::rstock::stnum, n.value);
        if (!stock.insert(r)) return failed(db, QStringLiteral("The animal could not be stored."));
    } else if (asRead ? !stock.updateChangedFields(*asRead, r) : !stock.update(r)) {
        // Another station's change is a refusal with the database's own message, not a failure to
        // store.
        if (db.lastError().kind == data::DbError::Stale)
            return data::Outcome::refused(db.lastError().message).inBox(kTitle).withBell();
        return failed(db, QStringLiteral("The animal could not be stored."));
    }
    if (!tx.commit()) return failed(db, QStringLiteral("The animal could not be stored."));
    if (savedId) *savedId = r.id();
    return data::Outcome::done();
}

data::Outcome deleteStock(data::Database& db, qint64 id)
{
    db.clearError();
    if (!data::Table(db, tbl::rstock).remove(id)) return failed(db, QStringLiteral("The animal could not be deleted."));
    return data::Outcome::done();
}

data::Outcome deleteAllStock(data::Database& db, qint64 rodnum)
{
    db.clearError();
    // The number is bound to the placeholder and not written into the text of the condition.
    if (!data::Table(db, tbl::rstock).removeWhere(QStringLiteral("rodnum=?"), {rodnum}))
        return failed(db, QStringLiteral("The rodeo's stock could not be deleted."));
    return data::Outcome::done(QStringLiteral("Roughstock Deleted...")).withoutWaiting().withBell();
}

data::Outcome copyStock(data::Database& db, qint64 sourceRodnum, const std::optional<StockTarget>& target, int* copied)
{
    // Zeroed first, so a refused or failed copy reports 0 even if some inserts had already run.
    if (copied) *copied = 0;
    if (!target) return data::Outcome::refused(kNoStockTarget).inBox(QStringLiteral("ERROR"));
    data::Table stock(db, tbl::rstock);
    data::Table perfs(db, tbl::rodsess);
    db.clearError();
    data::Transaction tx(db);
    if (!tx.ok()) return failed(db, QStringLiteral("The stock could not be copied."));
    const int held = stock.count(QStringLiteral("rodnum=?"), {target->rodnum});
    // Checked before the count is used: a failed count must not pass for a target without stock.
    if (db.lastError()) return failed(db, QStringLiteral("The stock could not be copied."));
    if (held > 0)
        return data::Outcome::refused(alreadyContainsStock(target->rname)).inBox(QStringLiteral("ERROR")).withBell();
    const QList<data::Record> animals = stock.select(QStringLiteral("rodnum=?"), {sourceRodnum}, QStringLiteral("id"));
    // Ordered by id, so "first performance" means the lowest id and does not vary between runs.
    const QList<data::Record> targetPerfs =
        perfs.select(QStringLiteral("rodnum=?"), {target->rodnum}, QStringLiteral("id"));
    if (db.lastError()) return failed(db, QStringLiteral("The stock could not be copied."));
    int n = 0;
    for (const data::Record& a : animals) {
        // Each copy starts as a blank record and is inserted; the source animal stays where it is.
        data::Record c = stock.blank();
        c.copyFieldsFrom(a);
        c.setInteger(fields::rstock::rodnum, target->rodnum);
        c.setText(fields::rstock::rnumname, target->rname);
        // For an animal in "Bull Riding" and target rows 10 "Friday" and 11 "Saturday", both of
        // that event, row 10 wins and the copy gets "Friday". With no match, the performance name
        // copied from the source remains.
        for (const data::Record& p : targetPerfs)
            if (data::trimmedEqual(p.text(fields::rodsess::event), a.text(fields::rstock::event))) {
                c.setText(fields::rstock::perfname, p.text(fields::rodsess::perfname));
                break;
            }
        if (!stock.insert(c)) return failed(db, QStringLiteral("The stock could not be copied."));
        ++n;
    }
    if (!tx.commit()) return failed(db, QStringLiteral("The stock could not be copied."));
    // Reported only after the commit, so the number never counts rows that were not kept.
    if (copied) *copied = n;
    return data::Outcome::done(kStockCopyComplete, 3).withBell();
}

}  // namespace entries
