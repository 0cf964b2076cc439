/*
 * Turns the points of the ordinary rodeos into season points on the finals entries.
 * addSeasonPoints reads both sets of entries, has sumSeason total the best results and placeSums
 * pick the finals entry for each total, and only then writes. Sums and targets run in parallel:
 * index i means the same total in both, so neither list may be reordered or thinned in between.
 */
#include "finals/seasonpoints.h"

#include <QHash>
#include <QSet>

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "data/tableuse.h"

namespace finals {

namespace {

constexpr qint64 kMaxKnt = 99;

// The bar ends the number, so member 1 with event 23 and member 12 with event 3 give 1|23 and 12|3
// and not one shared key.
QString memberEvent(qint64 ridnum, const QString& event)
{
    return QString::number(ridnum) + QLatin1Char('|') + event;
}

// Reads the database's last error, so it has to be called before another statement can replace it.
// The step's sentence comes first, the database's own message, if there is one, on the next line.
data::Outcome failure(data::Database& db, const QString& what)
{
    data::Outcome o = data::Outcome::fromError(db.lastError());
    o.message = o.message.isEmpty() ? what : what + QStringLiteral("\n") + o.message;
    return o;
}

}  // namespace

// A numrod of 5 gives 4, anything up to 2 gives 1, and 200 is held at 99.
int resultsToCount(qint64 numrod)
{
    return numrod - 1 < 1 ? 1 : static_cast<int>(qMin<qint64>(numrod - 1, kMaxKnt));
}

QList<data::Record> sumSeason(const QList<data::Record>& entries, int count, const data::TableDef& sumTable)
{
    QList<data::Record> sums;
    QHash<QString, int> at;
    for (const data::Record& e : entries) {
        const qint64 ridnum = e.integer(fields::scores::ridnum);
        const QString key = memberEvent(ridnum, e.text(fields::scores::event));
        const auto it = at.constFind(key);
        if (it == at.cend()) {
            data::Record s(&sumTable);
            // The first entry met is the best one of this member and event, so the sum row carries
            // that entry's fields.
            s.copyFieldsFrom(e);
            s.setInteger(fields::oscores1::knt, 1);
            s.setFixed(fields::oscores1::totpts, e.fixed(fields::scores::pts));
            at.insert(key, static_cast<int>(sums.size()));
            sums.append(s);
            continue;
        }
        data::Record& s = sums[*it];
        const qint64 knt = s.integer(fields::oscores1::knt);
        // Entries arrive best first, so those left over cannot beat the ones already added. With
        // count 2 and points 80, 75 and 70, the total is 155.
        if (knt >= count) continue;
        s.setInteger(fields::oscores1::knt, knt + 1);
        s.setFixed(fields::oscores1::totpts, s.fixed(fields::oscores1::totpts) + e.fixed(fields::scores::pts));
    }
    return sums;
}

QList<int> placeSums(const QList<data::Record>& sums, const QList<data::Record>& finalsEntries)
{
    // Per member, the trimmed events its season rows stand for.
    QHash<qint64, QSet<QString>> seasonEvents;
    // Filled for all sums before any is placed, because the prefix test below must also know the
    // events of sums that come later in the list.
    for (const data::Record& s : sums)
        seasonEvents[s.integer(fields::oscores1::ridnum)].insert(s.text(fields::oscores1::event).trimmed());

    QList<int> target;
    target.reserve(sums.size());
    for (const data::Record& s : sums) {
        const qint64 ridnum = s.integer(fields::oscores1::ridnum);
        const QString event = s.text(fields::oscores1::event).trimmed();
        const QSet<QString>& own = seasonEvents[ridnum];
        int exact = -1, prefix = -1;
        // An equal event ends the search at once. A prefix match is only remembered, since an
        // equal event further down still wins over it.
        for (int i = 0; i < finalsEntries.size() && exact < 0; ++i) {
            const data::Record& f = finalsEntries[i];
            if (f.integer(fields::scores::ridnum) != ridnum) continue;
            const QString fe = f.text(fields::scores::event).trimmed();
            if (fe == event && !event.isEmpty())
                exact = i;
            else if (prefix < 0 && !own.contains(fe) && data::prefixMatch(fe, event))
                prefix = i;
        }
        target.append(exact >= 0 ? exact : prefix);
    }
    return target;
}

data::Outcome addSeasonPoints(data::Database& db, data::TableUse& use, qint64 numrod)
{
    // Both holds are declared before the transaction and so outlive it on every return path. A
    // refusal returns before anything is written.
    const data::TableHold entries = data::TableHold::shared(use, {tbl::scores});
    if (!entries) return data::Outcome::refused(entries.refusalMessage());
    const data::TableHold work = data::TableHold::exclusive(use, {tbl::oscores, tbl::oscores1});
    if (!work) return data::Outcome::refused(work.refusalMessage());

    const data::TableDef* sumDef = data::findTable(tbl::oscores1);
    data::Table scores(db, tbl::scores), oscores(db, tbl::oscores), oscores1(db, tbl::oscores1);
    const QString entryColumns = scores.def().fieldNames().join(QStringLiteral(", "));

    data::Transaction tx(db);
    if (!tx.ok()) return failure(db, QStringLiteral("The season points could not be started."));

    // Load: the ordinary rodeos' entries, best first-go points first, and the finals entries in stored order.
    db.clearError();
    // The id settles equal points, so repeated runs over the same entries pick the same rows in
    // the same order.
    const QList<data::Record> ordinary =
        scores.select(QStringLiteral("finalrod=0"), {}, QStringLiteral("pts DESC, id"));
    const QList<data::Record> finalsEntries = scores.select(QStringLiteral("finalrod<>0"));
    if (db.lastError()) return failure(db, QStringLiteral("The entries could not be read."));

    // Compute.
    QList<data::Record> sums = sumSeason(ordinary, resultsToCount(numrod), *sumDef);
    const QList<int> target = placeSums(sums, finalsEntries);

    // Store: the work tables, then every finals entry's season points.
    if (!oscores.zap() || !oscores1.zap()) return failure(db, QStringLiteral("The work tables could not be emptied."));
    if (!db.exec(QStringLiteral("INSERT INTO oscores (%1, knt, totpts) SELECT %1, 0, 0 FROM scores WHERE finalrod=0 "
                                "ORDER BY pts DESC, id")
                     .arg(entryColumns)))
        return failure(db, QStringLiteral("The entries could not be copied."));
    QList<int> kept;
    for (int i = 0; i < sums.size(); ++i) {
        // Zero totals are skipped here and not removed from sums, which would shift the indexes
        // that target relies on. kept remembers which ones were stored.
        if (sums[i].fixed(fields::oscores1::totpts).isZero()) continue;
        if (!oscores1.insert(sums[i])) return failure(db, QStringLiteral("The season sums could not be stored."));
        kept << i;
    }
    // Clearing first leaves 0 on finals entries that no total reaches, where points from an
    // earlier run would otherwise remain.
    if (!db.exec(QStringLiteral("UPDATE scores SET spts=0 WHERE finalrod<>0")))
        return failure(db, QStringLiteral("The season points could not be cleared."));
    for (int i : kept) {
        if (target[i] < 0) continue;
        // spts gets the total as a whole number through integer(), while oscores1 holds the
        // fixed-point value.
        if (!db.exec(QStringLiteral("UPDATE scores SET spts=? WHERE id=?"),
                     {sums[i].integer(fields::oscores1::totpts), finalsEntries[target[i]].id()}))
            return failure(db, QStringLiteral("The season points could not be stored."));
    }
    if (!tx.commit()) return failure(db, QStringLiteral("The season points could not be stored."));
    return data::Outcome::done(kSeasonCompleteMessage, kSeasonCompleteSeconds).withBell();
}

}  // namespace finals
