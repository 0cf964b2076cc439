/*
 * Gives the season tests one shared world, a temporary data folder opened through the program's
 * own start-up, and the queries used to check it. world() builds it on first use, and a failed
 * start-up is recorded in broken rather than stopping construction. scalar, column and dump read
 * whichever connection is passed in, while appliesAfter decides whether a rule holds after a given
 * stage.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "app/startup.h"
#include "data/table.h"
#include "season.h"

namespace season {

World::World() : scratch(std::make_unique<QTemporaryDir>())
{
    // Both stations save back to back here, with no one typing between saves:
    // a station waits for the other as long as the program itself would.
    data::Database::setBusyTimeoutMs(60000);
    const app::StartupResult r = app::startUp(dir.path(), db, state);
    if (!r.ok()) broken = QStringLiteral("start-up: ") + r.outcome.message;
    tables = std::make_unique<data::TableUse>(dir.path());
    clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
}

World& world()
{
    static World w;
    return w;
}

// The span runs from `from` through `to`, both included, by position in stages(); an empty `to`
// leaves it open-ended. An unknown stage or `from` gives false, and so does an unknown non-empty
// `to`, since last stays -1.
bool Invariant::appliesAfter(const QString& stage) const
{
    int at = -1, first = -1, last = -1;
    const QList<Stage>& all = stages();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].name == stage) at = i;
        if (all[i].name == from) first = i;
        if (all[i].name == to) last = i;
    }
    if (at < 0 || first < 0) return false;
    return at >= first && (to.isEmpty() || at <= last);
}

// A failed query or an empty result gives -1, while a NULL first cell gives 0.
qint64 scalar(data::Database& db, const QString& sql, const QVariantList& binds)
{
    bool ok = false;
    QSqlQuery q = db.query(sql, binds, &ok);
    EXPECT_TRUE(ok) << sql.toStdString() << ": " << db.lastError().message.toStdString();
    return ok && q.next() ? q.value(0).toLongLong() : -1;
}

QStringList column(data::Database& db, const QString& sql, const QVariantList& binds)
{
    bool ok = false;
    QSqlQuery q = db.query(sql, binds, &ok);
    EXPECT_TRUE(ok) << sql.toStdString() << ": " << db.lastError().message.toStdString();
    QStringList out;
    while (ok && q.next()) out << q.value(0).toString();
    return out;
}

// Fixed id order and a spelled-out NULL let two dumps be compared line by line.
QStringList dump(data::Database& db, const QString& table)
{
    bool ok = false;
    QSqlQuery q = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(data::quoteName(table)), {}, &ok);
    QStringList out;
    if (!ok) return {QStringLiteral("(cannot read %1)").arg(table)};
    while (q.next()) {
        QStringList cells;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            cells << rec.fieldName(i) + QLatin1Char('=') +
                         (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QString stationProgram()
{
    return QStringLiteral(RD_SEASON_STATION);
}

}  // namespace season
