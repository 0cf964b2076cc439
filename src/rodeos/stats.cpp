/*
 * Recomputes one rodeo's statistics from its fee rows and entries inside a single transaction. The
 * old rstats rows are deleted, one new row is inserted per event that has a fee row, and the sums
 * are gathered in StatsTotals on the way. The caller's copy changes only after the commit, so a
 * failure leaves it as it was.
 */
#include "rodeos/stats.h"

#include <QHash>

#include "data/names.h"
#include "data/table.h"
#include "rodeos/rodeo.h"

namespace rodeos {

using data::Fixed;

StatsResult rebuildStats(data::Database& db, data::EditMode mode, data::Record& copy)
{
    StatsResult res;
    const qint64 rodnum = copy.integer(fields::rodeo::rodnum);
    data::Table scores(db, tbl::scores);
    data::Table fees(db, tbl::rodeofee);
    data::Table stats(db, tbl::rstats);
    data::Table rodeo(db, tbl::rodeo);

    // Call this while lastError() still describes the failure; rows collected so far are dropped.
    auto fail = [&]() {
        res.outcome = data::Outcome::fromError(db.lastError());
        res.rows.clear();
        return res;
    };

    db.clearError();
    data::Transaction tx(db);
    if (!tx.ok()) return fail();

    bool ok = false;
    // A rider entered in three events with fee rows counts once here but adds three to enttotal.
    QSqlQuery q = db.query(QStringLiteral("SELECT count(DISTINCT rider) FROM scores WHERE rodnum=?"), {rodnum}, &ok);
    if (!ok || !q.next()) return fail();
    StatsTotals t;
    t.contotal = q.value(0).toLongLong();
    q.finish();

    if (!stats.removeWhere(QStringLiteral("rodnum=?"), {rodnum})) return fail();
    const QList<data::Record> feeRows = fees.ordered(QStringLiteral("rodevent"), QStringLiteral("rodnum=?"), {rodnum});
    // An empty list is valid for a rodeo without fees, so only lastError() reveals a failed read;
    // the clearError() above keeps an older error from counting.
    if (db.lastError()) return fail();

    QList<data::Record> rows;
    QHash<QString, int> rowOf;       // event -> index in rows
    QHash<QString, int> firstFeeOf;  // event -> first fee row
    for (int i = 0; i < feeRows.size(); ++i) {
        const data::Record& f = feeRows[i];
        const QString ev = f.text(fields::rodeofee::event);
        if (!rowOf.contains(ev)) {
            data::Record s = stats.blank();
            s.setInteger(fields::rstats::rodnum, rodnum);
            s.setText(fields::rstats::event, ev);
            s.setFixed(fields::rstats::addoll, f.fixed(fields::rodeofee::adddoll));
            rowOf.insert(ev, static_cast<int>(rows.size()));
            firstFeeOf.insert(ev, i);
            rows.append(s);
        } else {
            // With several fee rows for one event, the added money comes from the last, the fee
            // and payout from the first.
            rows[rowOf.value(ev)].setFixed(fields::rstats::addoll, f.fixed(fields::rodeofee::adddoll));
        }
    }
    for (auto& s : rows) {
        const QString ev = s.text(fields::rstats::event);
        const int count = scores.count(QStringLiteral("rodnum=? AND event=?"), {rodnum, ev});
        if (count < 0) return fail();
        const data::Record& f = feeRows[firstFeeOf.value(ev)];
        s.setInteger(fields::rstats::rcount, count);
        // Six entries at fee 50 and payout 40 with 200 added give feeamt 300, prizeamt 240 and 440
        // towards paytotal. Added money counts once per event, even without entries.
        s.setFixed(fields::rstats::feeamt, f.fixed(fields::rodeofee::fee) * count);
        s.setFixed(fields::rstats::prizeamt, f.fixed(fields::rodeofee::payout) * count);
        if (!stats.insert(s)) return fail();
        t.enttotal += count;
        t.feetotal += s.fixed(fields::rstats::feeamt);
        t.adoltotal += s.fixed(fields::rstats::addoll);
        t.paytotal += s.fixed(fields::rstats::prizeamt) + s.fixed(fields::rstats::addoll);
    }

    Rodeo withTotals(copy);
    withTotals.setTotals(t);
    // Only the total fields are written, so other unsaved edits in the copy stay out of the stored
    // record.
    if (mode != data::EditMode::Add) {
        const auto stored = rodeo.first(QStringLiteral("rodnum=?"), {rodnum});
        if (db.lastError()) return fail();
        if (stored && !rodeo.updateFields(stored->id(), Rodeo::totalFields(), withTotals.record())) return fail();
    }
    if (!tx.commit()) return fail();
    copy = withTotals.record();
    res.rows = rows;
    res.totals = t;
    return res;
}

}  // namespace rodeos
