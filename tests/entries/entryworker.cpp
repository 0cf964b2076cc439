// Another station for the entries tests: its own process and connection on a
// data folder, driving the entries and calculation logic. Prints what came of it.
//   results FOLDER SCNUM TIME      quick entry of a 1st-go time into the entry, paid marking of
//                                  its member at the rodeo, a 1st-go draw of its performance
//                                  (the entry drawn 2nd) and the calculation of the event's 1st go
//   change FOLDER SCNUM EVENT PERF the entry moved to that event and performance of its rodeo
//                                  through the entry save
//   enter FOLDER START RIDNUM EVENT...
//                                  the member entered at rodeo 12 in each event, one save per
//                                  event as the entry screen does; the first event's fee lines are
//                                  built, then "ready" is printed and the save waits for the file START
#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <cstdio>

#include "calc/calcstore.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "entries/draw.h"
#include "entries/fees.h"
#include "entries/paid.h"
#include "entries/save.h"
#include "entries/screens/entrieslist.h"

namespace {

void say(const QString& s)
{
    std::printf("%s\n", qPrintable(s));
    std::fflush(stdout);
}

int fail(const QString& why)
{
    say(QStringLiteral("failed: ") + why);
    return 1;
}

std::optional<data::Record> perfOf(data::Database& db, qint64 rodnum, const QString& event,
                                   const QString& perfname = {})
{
    QString where = QStringLiteral("rodnum=? AND trim(event)=?");
    QVariantList binds{rodnum, event.trimmed()};
    if (!perfname.isEmpty()) {
        where += QStringLiteral(" AND trim(perfname)=?");
        binds << perfname.trimmed();
    }
    return data::Table(db, tbl::rodsess).first(where, binds);
}

int results(data::Database& db, qint64 scnum, const QString& time)
{
    data::Table scores(db, tbl::scores);
    const auto e = scores.first(QStringLiteral("scnum=?"), {scnum});
    if (!e) return fail(QStringLiteral("no entry"));
    const qint64 rodnum = e->integer(fields::scores::rodnum);

    entries::EntryRows rows(db);
    rows.setRodeoFilter(rodnum);
    if (!rows.reload()) return fail(rows.lastError());
    int at = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows.row(i).integer(fields::scores::scnum) == scnum) at = i;
    if (at < 0 || !rows.setField(at, QStringLiteral("tyme"), time))
        return fail(QStringLiteral("quick entry: ") + rows.lastError());

    const data::Outcome paid = entries::markEntries(db, rodnum, e->integer(fields::scores::ridnum), true);
    if (!paid.ok()) return fail(paid.message);

    const QList<data::Record> originals = scores.select(
        QStringLiteral("rodnum=? AND event=? AND perfname=?"),
        {rodnum, e->text(fields::scores::event), e->text(fields::scores::perfname)}, QStringLiteral("id"));
    QList<data::Record> drawn = originals;
    int next = 1;
    for (auto& r : drawn) {
        if (r.id() == e->id()) continue;
        if (next == 2) ++next;
        r.setInteger(fields::scores::posdraw, next++);
    }
    for (auto& r : drawn)
        if (r.id() == e->id()) r.setInteger(fields::scores::posdraw, 2);
    if (const data::DbError err = entries::saveDrawField(db, drawn, originals, QStringLiteral("posdraw"), false))
        return fail(err.message);

    const calc::RunResult run =
        calc::calculate(db, {calc::Press{rodnum, e->text(fields::scores::event).trimmed(), calc::First, false}}, 0);
    if (!run.ok()) return fail(run.outcome.message);
    say(QStringLiteral("stored"));
    return 0;
}

int change(data::Database& db, qint64 scnum, const QString& event, const QString& perfname)
{
    const auto row = data::Table(db, tbl::scores).first(QStringLiteral("scnum=?"), {scnum});
    if (!row) return fail(QStringLiteral("no entry"));
    entries::Draft d;
    d.copy = entries::Entry(*row);
    d.read = *row;
    if (!d.loadLines(db, scnum)) return fail(QStringLiteral("lines"));
    const auto perf = perfOf(db, row->integer(fields::scores::rodnum), event, perfname);
    if (!perf) return fail(QStringLiteral("no performance"));
    const entries::FeeBuild b =
        entries::buildFeeLines(db, d, row->integer(fields::scores::rodnum), event, entries::FeeCaller::EntryScreen);
    if (!b.ok()) return fail(b.outcome.message);
    data::Clock clock;
    data::Random random(5);
    const entries::RowResult r = entries::EntryStore(db, clock, random).change(d, row->id(), *perf, 0);
    say((r.outcome.ok() ? QStringLiteral("saved ") : QStringLiteral("refused ")) + r.outcome.message);
    return 0;
}

int enter(data::Database& db, const QString& start, qint64 ridnum, const QStringList& events)
{
    const auto member = data::Table(db, tbl::rider).first(QStringLiteral("ridnum=?"), {ridnum});
    if (!member) return fail(QStringLiteral("no member"));
    data::Clock clock;
    data::Random random(7);
    entries::EntryStore store(db, clock, random);
    for (int i = 0; i < events.size(); ++i) {
        entries::Draft d;
        d.copy.takeMember(*member);
        d.copy.record().setText(fields::scores::rname, QStringLiteral("SPRING RODEO"));
        const auto perf = perfOf(db, 12, events[i]);
        if (!perf) return fail(QStringLiteral("no performance ") + events[i]);
        const entries::FeeBuild b = entries::buildFeeLines(db, d, 12, events[i], entries::FeeCaller::EntryScreen);
        if (!b.ok()) return fail(b.outcome.message);
        if (i == 0) {
            say(QStringLiteral("ready"));
            while (!QFile::exists(start)) QThread::msleep(2);
        }
        const entries::RowResult r = store.add(d, *perf, 0);
        if (!r.outcome.ok()) return fail(r.outcome.message);
    }
    say(QStringLiteral("stored"));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4) return 64;
    data::Database db;
    if (const data::Outcome opened = db.open(a[2]); !opened.ok()) return fail(opened.message);
    if (a[1] == QLatin1String("results") && a.size() == 5) return results(db, a[3].toLongLong(), a[4]);
    if (a[1] == QLatin1String("change") && a.size() == 6) return change(db, a[3].toLongLong(), a[4], a[5]);
    if (a[1] == QLatin1String("enter") && a.size() >= 6) return enter(db, a[3], a[4].toLongLong(), a.mid(5));
    return 64;
}
