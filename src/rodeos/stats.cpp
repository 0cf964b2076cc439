#include "rodeos/stats.h"

#include "data/table.h"

#include <QHash>

namespace rodeos {

using data::Fixed;

StatsResult rebuildStats(data::Database& db, data::EditMode mode, data::Record& copy)
{
    StatsResult res;
    const qint64 rodnum = copy.integer("rodnum");
    data::Table scores(db, QStringLiteral("scores"));
    data::Table fees(db, QStringLiteral("rodeofee"));
    data::Table stats(db, QStringLiteral("rstats"));
    data::Table rodeo(db, QStringLiteral("rodeo"));

    auto fail = [&]() {
        res.outcome = data::Outcome::fromError(db.lastError());
        res.rows.clear();
        return res;
    };

    db.clearError();
    data::Transaction tx(db);
    if (!tx.ok()) return fail();

    bool ok = false;
    QSqlQuery q = db.query(QStringLiteral("SELECT count(DISTINCT rider) FROM scores WHERE rodnum=?"), {rodnum}, &ok);
    if (!ok || !q.next()) return fail();
    StatsTotals t;
    t.contotal = q.value(0).toLongLong();
    q.finish();

    if (!stats.removeWhere(QStringLiteral("rodnum=?"), {rodnum})) return fail();
    const QList<data::Record> feeRows = fees.ordered(QStringLiteral("rodevent"), QStringLiteral("rodnum=?"), {rodnum});
    if (db.lastError()) return fail();

    QList<data::Record> rows;
    QHash<QString, int> rowOf;       // event -> index in rows
    QHash<QString, int> firstFeeOf;  // event -> first fee row
    for (int i = 0; i < feeRows.size(); ++i) {
        const data::Record& f = feeRows[i];
        const QString ev = f.text("event");
        if (!rowOf.contains(ev)) {
            data::Record s = stats.blank();
            s.setInteger("rodnum", rodnum);
            s.setText("event", ev);
            s.setFixed("addoll", f.fixed("adddoll"));
            rowOf.insert(ev, static_cast<int>(rows.size()));
            firstFeeOf.insert(ev, i);
            rows.append(s);
        } else {
            rows[rowOf.value(ev)].setFixed("addoll", f.fixed("adddoll"));
        }
    }
    for (auto& s : rows) {
        const QString ev = s.text("event");
        const int count = scores.count(QStringLiteral("rodnum=? AND event=?"), {rodnum, ev});
        if (count < 0) return fail();
        const data::Record& f = feeRows[firstFeeOf.value(ev)];
        s.setInteger("rcount", count);
        s.setFixed("feeamt", f.fixed("fee") * count);
        s.setFixed("prizeamt", f.fixed("payout") * count);
        if (!stats.insert(s)) return fail();
        t.enttotal += count;
        t.feetotal += s.fixed("feeamt");
        t.adoltotal += s.fixed("addoll");
        t.paytotal += s.fixed("prizeamt") + s.fixed("addoll");
    }

    data::Record withTotals = copy;
    withTotals.setInteger("contotal", t.contotal);
    withTotals.setInteger("enttotal", t.enttotal);
    withTotals.setFixed("feetotal", t.feetotal);
    withTotals.setFixed("adoltotal", t.adoltotal);
    withTotals.setFixed("paytotal", t.paytotal);
    if (mode != data::EditMode::Add) {
        const auto stored = rodeo.first(QStringLiteral("rodnum=?"), {rodnum});
        if (db.lastError()) return fail();
        if (stored &&
            !rodeo.updateFields(stored->id(), {"contotal", "enttotal", "feetotal", "adoltotal", "paytotal"}, withTotals))
            return fail();
    }
    if (!tx.commit()) return fail();
    copy = withTotals;
    res.rows = rows;
    res.totals = t;
    return res;
}

}  // namespace rodeos
