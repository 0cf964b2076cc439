// A second station for the tests: runs one action on a data folder.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/startup.h"
#include "data/appstate.h"
#include "data/database.h"
#include "data/faultpoint.h"
#include "data/names.h"
#include "data/owntable.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "exchange/archive.h"
#include "members/memberdelete.h"
#include "rodeos/copies.h"

static qint64 monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3) return 64;
    const QString cmd = a[1], folder = a[2];
    if (cmd == "hold-shared" || cmd == "hold-exclusive") {
        data::TableUse use(folder);
        const bool ok = cmd == "hold-shared" ? use.useShared(a[3]) : use.useExclusive(a[3]);
        std::printf("%s\n", ok ? "held" : "refused");
        std::fflush(stdout);
        QThread::msleep(a[4].toInt());
        return ok ? 0 : 1;
    }
    if (cmd == "crash-mid-write") {
        // A database of another program (application id a[3]) whose writer dies in the
        // middle of a change that has already reached the file: its journal is left hot.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
        db.setDatabaseName(folder + "/qv.db");
        if (!db.open()) return 3;
        QSqlQuery q(db);
        q.exec("PRAGMA application_id=" + a[3]);
        q.exec("CREATE TABLE t (x TEXT)");
        q.exec("BEGIN");
        for (int i = 0; i < 400; ++i)
            q.exec(QStringLiteral("INSERT INTO t VALUES ('%1')").arg(QString(200, QChar('a' + i % 26))));
        q.exec("COMMIT");
        q.exec("PRAGMA cache_size=2");
        q.exec("BEGIN");
        q.exec("UPDATE t SET x=upper(x)");
        std::fflush(stdout);
        std::_Exit(0);
    }
    if (cmd == "own-writer") {
        // Writes a table file a[3] in the folder, waiting a[4] ms (or until the file a[5]
        // exists) before it publishes it.
        data::OwnTableWriter w(data::OwnTableLayout::of("events"), {"test", 1, {}});
        if (!w.create(folder + "/" + a[3], false) || !w.append(data::Record(data::findTable(tbl::events)))) return 3;
        std::printf("writing\n");
        std::fflush(stdout);
        const qint64 until = monotonicNs() + a[4].toLongLong() * 1000000;
        while (monotonicNs() < until && !(a.size() > 5 && QFile::exists(a[5]))) QThread::msleep(2);
        const bool ok = w.finish() && w.publish();
        if (ok) w.settle();
        std::printf("%s\n", ok ? "published" : qPrintable(w.error()));
        return ok ? 0 : 1;
    }
    if (cmd == "start") {
        // The program's start on a folder: refused folders end the run with exit code 2.
        // A fault point named in a[3] ends the process where it is reached, as kill -9 would.
        if (a.size() > 3) data::armFaultPoint(a[3], data::FaultEffect::EndProcess);
        data::Database db;
        data::AppState state;
        const app::StartupResult r = app::startUp(folder, db, state);
        if (!r.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(r.outcome.message));
            return 2;
        }
        for (const QString& w : r.warnings) std::printf("%s\n", qPrintable(w));
        return 0;
    }
    if (cmd == "hold-cycle") {
        // Takes, upgrades, downgrades and releases holds on one table for a[4] ms and prints
        // each interval it held: "S from to" shared (or better), "X from to" exclusive.
        data::TableUse use(folder);
        const QString table = a[3];
        const qint64 until = monotonicNs() + a[4].toLongLong() * 1000000;
        std::srand(static_cast<unsigned>(a[5].toUInt()));
        QStringList log;
        auto pause = [] { QThread::usleep(std::rand() % 400); };
        while (monotonicNs() < until) {
            const bool direct = std::rand() % 4 == 0;
            if (direct) {
                if (!use.useExclusive(table)) continue;
                const qint64 x0 = monotonicNs();
                pause();
                const qint64 x1 = monotonicNs();
                use.releaseExclusive(table);
                log << QStringLiteral("X %1 %2").arg(x0).arg(x1);
                pause();
                continue;
            }
            if (!use.useShared(table)) continue;
            const qint64 s0 = monotonicNs();
            pause();
            for (int tries = 0; tries < 3; ++tries) {
                if (!use.useExclusive(table)) {
                    pause();
                    continue;
                }
                const qint64 x0 = monotonicNs();
                pause();
                const qint64 x1 = monotonicNs();
                use.releaseExclusive(table);
                log << QStringLiteral("X %1 %2").arg(x0).arg(x1);
                pause();
            }
            const qint64 s1 = monotonicNs();
            use.release(table);
            log << QStringLiteral("S %1 %2").arg(s0).arg(s1);
            pause();
        }
        std::printf("%s\n", qPrintable(log.join('\n')));
        return 0;
    }
    data::Database::setBusyTimeoutMs(a.size() > 5 && !cmd.startsWith("race-") && cmd != "set-field" ? a[5].toInt()
                                                                                                    : 20000);
    data::Database db;
    if (const data::Outcome opened = db.open(folder); !opened.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.message));
        return 2;
    }
    if (cmd == "nextnum" || cmd == "nextpair") {
        const int n = a[4].toInt();
        data::Settings s(db);
        for (int i = 0; i < n; ++i) {
            const data::NextNum r = cmd == "nextnum" ? s.nextnum(data::Counter::ridnum) : s.nextnumPair();
            if (!r.ok()) {
                std::printf("error\n");
                continue;
            }
            if (cmd == "nextnum")
                std::printf("%lld\n", static_cast<long long>(r.value));
            else
                std::printf("%lld %lld\n", static_cast<long long>(r.value), static_cast<long long>(r.second));
        }
        return 0;
    }
    if (cmd == "barrier-numbers" || cmd == "barrier-joined") {
        // Waits for the start file, then takes numbers as fast as it can. The joined
        // form stores each number in a member row of the same transaction and rolls
        // every other save back; only the committed numbers are printed.
        const QString start = a[3];
        const int n = a[4].toInt();
        std::printf("ready\n");
        std::fflush(stdout);
        while (!QFile::exists(start)) QThread::msleep(2);
        data::Settings s(db);
        for (int i = 0; i < n; ++i) {
            if (cmd == "barrier-numbers") {
                const data::NextNum r = s.nextnum(data::Counter::ridnum);
                if (r.ok())
                    std::printf("%lld\n", static_cast<long long>(r.value));
                else
                    std::printf("error %s\n", qPrintable(r.error.userMessage()));
                continue;
            }
            data::Transaction tx(db);
            const data::NextNum r = tx.ok() ? s.nextnumJoined(data::Counter::ridnum) : data::NextNum{db.lastError()};
            if (!r.ok() || !db.exec("INSERT INTO rider (ridnum) VALUES (?)", {r.value})) {
                std::printf("error %s\n", qPrintable(r.ok() ? db.lastError().userMessage() : r.error.userMessage()));
                continue;
            }
            if (i % 2 == 1) continue;  // rolled back as the transaction ends
            if (!tx.commit())
                std::printf("error %s\n", qPrintable(db.lastError().userMessage()));
            else
                std::printf("%lld\n", static_cast<long long>(r.value));
        }
        return 0;
    }
    if (cmd == "race-copy" || cmd == "race-delete") {
        // Round by round: says "ready N", waits for the file a[3]+N, then copies the
        // entries of rodeo 1 into rodeo a[5]+N (or deletes member a[5]+N) and says
        // "done N copied|refused|failed COUNT-OR-MESSAGE".
        data::TableUse use(folder);
        const int rounds = a[4].toInt();
        const qint64 base = a[5].toLongLong();
        for (int i = 1; i <= rounds; ++i) {
            std::printf("ready %d\n", i);
            std::fflush(stdout);
            while (!QFile::exists(a[3] + QString::number(i))) QThread::usleep(300);
            data::Outcome o;
            int copied = 0;
            if (cmd == "race-copy") {
                const rodeos::CopyEntriesResult r =
                    rodeos::copyEntries(db, use, 1, rodeos::CopyTarget{base + i, "TARGET"});
                o = r.outcome;
                copied = r.copied;
            } else {
                o = members::deleteMember(db, use, base + i).outcome;
            }
            std::printf("done %d %s %s\n", i,
                        o.ok()          ? "ok"
                        : o.isRefused() ? "refused"
                                        : "failed",
                        qPrintable(o.ok() ? QString::number(copied) : o.message));
            std::fflush(stdout);
        }
        return 0;
    }
    if (cmd == "replace-last") {
        // Deletes the row of table a[3] with the highest id and adds one with a[4]=a[5].
        data::Table t(db, a[3]);
        const auto last = t.first({}, {}, "id DESC");
        if (!last || !t.remove(last->id())) return 3;
        data::Record r = t.blank();
        r.copyFieldsFrom(*last);
        r.set(a[4], a[5]);
        if (!t.insert(r)) return 3;
        std::printf("%lld %lld\n", static_cast<long long>(last->id()), static_cast<long long>(r.id()));
        return 0;
    }
    if (cmd == "backup-loop" || cmd == "restore-loop") {
        // Full backups (or restores of the archive a[3]) one after another until killed.
        const QDateTime when(QDate(2012, 11, 9), QTime(10, 30));
        data::TableUse use(folder);
        std::printf("ready\n");
        std::fflush(stdout);
        for (;;) {
            const QString error = cmd == "backup-loop"
                                      ? exchange::writeBackup(db, exchange::ArchiveKind::Full, when).outcome.message
                                      : exchange::restoreArchive(db, use, a[3], when).outcome.message;
            std::printf("%s\n", error.isEmpty() ? "done" : qPrintable(error));
            std::fflush(stdout);
        }
    }
    if (cmd == "set-field") {
        // Stores a[7] into field a[6] of the row of table a[3] whose field a[4] holds a[5].
        data::Table t(db, a[3]);
        auto row = t.first(data::quoteName(a[4]) + "=?", {a[5]});
        if (!row) return 3;
        row->set(a[6], a[7]);
        return t.updateFields(row->id(), {a[6]}, *row) ? 0 : 3;
    }
    if (cmd == "hold-write") {
        // Holds the database's write lock for a while, like a long change at another station.
        if (!db.exec("BEGIN IMMEDIATE")) return 1;
        std::printf("locked\n");
        std::fflush(stdout);
        QThread::msleep(a[3].toInt());
        (void)db.exec("ROLLBACK");
        return 0;
    }
    return 64;
}
