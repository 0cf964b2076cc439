#include "entries/stock.h"

#include "data/settings.h"
#include "data/table.h"

namespace entries {

namespace {

StockOutcome refused(const QString& message, bool bell = true)
{
    StockOutcome o;
    o.ok = false;
    o.message = message;
    o.seconds = 0;
    o.bell = bell;
    o.title = QStringLiteral("ERROR");
    return o;
}

StockOutcome failed(data::Database& db, const QString& what)
{
    StockOutcome o;
    o.ok = false;
    o.title = QStringLiteral("Roughstock Data");
    o.message = db.lastError().kind == data::DbError::InUse ? data::dataInUseMessage() : what;
    return o;
}

}  // namespace

QString alreadyContainsStock(const QString& rname)
{
    return QStringLiteral("RODEO ") + rname.trimmed() + QStringLiteral(" ALREADY CONTAINS STOCK ENTRIES...TRY AGAIN!");
}

StockOutcome saveStock(data::Database& db, const QString& mode, qint64 id, const QString& sname,
                       const StockPlace& place, qint64* savedId)
{
    const bool adding = mode.trimmed() == QLatin1String("A");
    if (sname.trimmed().isEmpty()) {
        StockOutcome o = refused(kNoStockName);
        o.title.clear();
        o.seconds = 2;
        return o;
    }
    if (place.rodnum == 0 || place.perfname.trimmed().isEmpty() || place.event.trimmed().isEmpty()) {
        StockOutcome o = refused(kNoPerformance);
        o.title.clear();
        o.seconds = 2;
        return o;
    }
    data::Table stock(db, QStringLiteral("rstock"));
    data::Record r = stock.blank();
    if (!adding) {
        db.clearError();
        const auto row = stock.byId(id);
        if (!row) return failed(db, QStringLiteral("The animal is no longer stored."));
        r = *row;
    }
    r.setInteger(QStringLiteral("rodnum"), place.rodnum);
    r.setText(QStringLiteral("rnumname"), place.rname);
    r.setText(QStringLiteral("perfname"), place.perfname);
    r.setText(QStringLiteral("event"), place.event);
    r.setText(QStringLiteral("sname"), sname.toUpper());
    db.clearError();
    if (adding) {
        const data::NextNum n = data::Settings(db).nextnum(data::Counter::stnum);
        if (!n.ok()) return failed(db, QStringLiteral("No stock number could be taken."));
        r.setInteger(QStringLiteral("stnum"), n.value);
        if (!stock.insert(r)) return failed(db, QStringLiteral("The animal could not be stored."));
    } else if (!stock.update(r)) {
        return failed(db, QStringLiteral("The animal could not be stored."));
    }
    if (savedId) *savedId = r.id();
    return {};
}

StockOutcome deleteAllStock(data::Database& db, qint64 rodnum)
{
    db.clearError();
    if (!data::Table(db, QStringLiteral("rstock")).removeWhere(QStringLiteral("rodnum=?"), {rodnum}))
        return failed(db, QStringLiteral("The rodeo's stock could not be deleted."));
    StockOutcome o;
    o.message = QStringLiteral("Roughstock Deleted...");
    o.bell = true;
    o.noWait = true;
    return o;
}

StockOutcome copyStock(data::Database& db, qint64 sourceRodnum, const std::optional<StockTarget>& target, int* copied)
{
    if (copied) *copied = 0;
    if (!target) return refused(kNoStockTarget, false);
    data::Table stock(db, QStringLiteral("rstock"));
    data::Table perfs(db, QStringLiteral("rodsess"));
    db.clearError();
    data::Transaction tx(db);
    if (!tx.ok()) return failed(db, QStringLiteral("The stock could not be copied."));
    const int held = stock.count(QStringLiteral("rodnum=?"), {target->rodnum});
    if (db.lastError()) return failed(db, QStringLiteral("The stock could not be copied."));
    if (held > 0) return refused(alreadyContainsStock(target->rname));
    const QList<data::Record> animals = stock.select(QStringLiteral("rodnum=?"), {sourceRodnum}, QStringLiteral("id"));
    const QList<data::Record> targetPerfs =
        perfs.select(QStringLiteral("rodnum=?"), {target->rodnum}, QStringLiteral("id"));
    if (db.lastError()) return failed(db, QStringLiteral("The stock could not be copied."));
    int n = 0;
    for (const data::Record& a : animals) {
        data::Record c = stock.blank();
        c.copyFieldsFrom(a);
        c.setInteger(QStringLiteral("rodnum"), target->rodnum);
        c.setText(QStringLiteral("rnumname"), target->rname);
        for (const data::Record& p : targetPerfs)
            if (data::trimmedEqual(p.text(QStringLiteral("event")), a.text(QStringLiteral("event")))) {
                c.setText(QStringLiteral("perfname"), p.text(QStringLiteral("perfname")));
                break;
            }
        if (!stock.insert(c)) return failed(db, QStringLiteral("The stock could not be copied."));
        ++n;
    }
    if (!tx.commit()) return failed(db, QStringLiteral("The stock could not be copied."));
    if (copied) *copied = n;
    StockOutcome o;
    o.message = kStockCopyComplete;
    o.seconds = 3;
    o.bell = true;
    return o;
}

}  // namespace entries
