/*
 * Stores, changes and deletes a rodeo together with the rows that hang on its number. An add runs
 * in two steps: beginAdd takes a number and hands back a blank copy, and saveRodeo later inserts
 * that copy. A change goes through writeOver, which saveRodeo and writeRodeoCopy share. The
 * helpers report trouble by a false or negative result and leave the cause in the database's last
 * error, which failure() turns into the outcome for the screen.
 */
#include "rodeos/editor.h"

#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "rodeos/items.h"
#include "rodeos/rodeo.h"

namespace rodeos {

namespace {

// Relies on the caller having cleared the last error before its work, or an older error could be
// reported. In saveRodeo and deleteRodeo it runs while the transaction object still exists, so the
// error is read before that object's destructor runs.
data::Outcome failure(data::Database& db)
{
    return data::Outcome::fromError(db.lastError());
}

bool writeOver(data::Database& db, const data::Record& copy)
{
    data::Table rodeo(db, tbl::rodeo);
    const auto stored = rodeo.first(QStringLiteral("rodnum=?"), {copy.integer(fields::rodeo::rodnum)});
    if (!stored) {
        // A search that finds no row need not be a database error, so one is set here; otherwise
        // failure() would have no cause to show.
        db.setError({data::DbError::Failed, QStringLiteral("The rodeo is no longer stored.")});
        return false;
    }
    data::Record r(stored->def());
    r.copyFieldsFrom(copy);
    r.setText(fields::rodeo::rname, stored->text(fields::rodeo::rname));  // never changed once the rodeo exists
    return rodeo.updateFields(stored->id(), r.def()->fieldNames(), r);
}

}  // namespace

data::Record blankRodeo()
{
    return Rodeo().record();
}

std::optional<data::Record> storedRodeo(data::Database& db, qint64 rodnum)
{
    return data::Table(db, tbl::rodeo).first(QStringLiteral("rodnum=?"), {rodnum});
}

NewRodeo beginAdd(data::Database& db)
{
    NewRodeo r;
    Rodeo rodeo;
    const data::NextNum n = data::Settings(db).nextnum(data::Counter::rodnum);
    // On failure the copy is still a usable blank record, but `rodnum` stays 0.
    if (!n.ok()) {
        r.outcome = data::Outcome::fromError(n.error);
        r.copy = rodeo.record();
        return r;
    }
    rodeo.setRodnum(n.value);
    r.rodnum = n.value;
    r.copy = rodeo.record();
    return r;
}

int addMissingFeeRows(data::Database& db, qint64 rodnum)
{
    data::Table events(db, tbl::events);
    data::Table fees(db, tbl::rodeofee);
    db.clearError();
    const QList<data::Record> evs = events.ordered(QStringLiteral("ev"));
    // An empty list could mean no events or a failed read; only the last error tells them apart.
    if (db.lastError()) return -1;
    int added = 0;
    for (const auto& e : evs) {
        // Counting anew for each event makes the call repeatable: a second run finds the rows of
        // the first and adds none.
        const int have = fees.count(QStringLiteral("rodnum=? AND event=?"), {rodnum, e.text(fields::events::event)});
        if (have < 0) return -1;
        if (have > 0) continue;
        data::Record f = fees.blank();
        f.setInteger(fields::rodeofee::rodnum, rodnum);
        f.setText(fields::rodeofee::event, e.text(fields::events::event));
        if (!fees.insert(f)) return -1;
        ++added;
    }
    return added;
}

data::Outcome saveRodeo(data::Database& db, data::EditMode mode, data::Record copy, int places,
                        const QList<data::Record>& itemsOfThisAdd)
{
    if (mode == data::EditMode::Delete) return {};
    Rodeo rodeoCopy(std::move(copy));
    if (rodeoCopy.rname().trimmed().isEmpty()) {
        return data::Outcome::refused(kNoNameMessage).withBell();
    }
    rodeoCopy.setPayplace(places);
    const qint64 rodnum = rodeoCopy.rodnum();
    data::Table rodeo(db, tbl::rodeo);
    data::Table items(db, tbl::roditems);

    db.clearError();
    data::Transaction tx(db);
    if (!tx.ok()) return failure(db);
    if (mode == data::EditMode::Add) {
        // The number was taken when the editor opened, well before this insert, so it is checked
        // again inside the transaction.
        const int exists = rodeo.count(QStringLiteral("rodnum=?"), {rodnum});
        if (exists < 0) return failure(db);
        if (exists > 0) return data::Outcome::failed(QStringLiteral("Rodeo number %1 is already stored.").arg(rodnum));
        data::Record r = rodeo.blank();
        r.copyFieldsFrom(rodeoCopy.record());
        if (!rodeo.insert(r)) return failure(db);
    } else if (!writeOver(db, rodeoCopy.record())) {
        return failure(db);
    }
    if (addMissingFeeRows(db, rodnum) < 0) return failure(db);
    if (mode == data::EditMode::Add) {
        for (const auto& it : itemsOfThisAdd) {
            data::Record r = items.blank();
            r.copyFieldsFrom(it);
            // Set after the copy, so the new number replaces whatever number the held item
            // carries.
            r.setInteger(fields::roditems::rodnum, rodnum);
            if (!items.insert(r)) return failure(db);
        }
        if (appendTemplateCopy(db, rodnum) < 0) return failure(db);
    } else {
        const int have = items.count(QStringLiteral("rodnum=?"), {rodnum});
        if (have < 0) return failure(db);
        // Only a rodeo with no items gets the template; without the count, each save in change
        // mode would append it again.
        if (have == 0 && appendTemplateCopy(db, rodnum) < 0) return failure(db);
    }
    if (!tx.commit()) return failure(db);
    data::Outcome o;
    o.message = mode == data::EditMode::Add ? kAddedMessage : kChangedMessage;
    o.seconds = 2;
    return o;
}

data::Outcome writeRodeoCopy(data::Database& db, const data::Record& copy)
{
    db.clearError();
    if (!writeOver(db, copy)) return failure(db);
    return {};
}

data::Outcome deleteRodeo(data::Database& db, data::TableUse& tables, qint64 rodnum)
{
    const data::TableHold hold = data::TableHold::exclusive(tables, {tbl::rodeofee, tbl::rstock});
    if (!hold) return data::Outcome::refused(hold.refusalMessage()).withBell();
    data::Outcome o;
    {
        db.clearError();
        // The inner block ends the transaction while `hold` is still in scope, so the tables are
        // not released before the deletion is committed or abandoned.
        data::Transaction tx(db);
        bool ok = tx.ok();
        for (const data::Name t : {tbl::rodeo, tbl::rstats, tbl::roditems, tbl::rodeofee, tbl::rstock}) {
            // Stops at the first failed removal, so the last error still belongs to it and commit
            // is not reached.
            if (!ok) break;
            ok = data::Table(db, t).removeWhere(QStringLiteral("rodnum=?"), {rodnum});
        }
        ok = ok && tx.commit();
        if (ok) {
            o.bell = true;
            o.message = kDeleteDone;
            o.seconds = 2;
        } else {
            o = failure(db);
        }
    }
    return o;
}

}  // namespace rodeos
