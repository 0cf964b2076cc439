// A second station for the tests: runs one action on a data folder.
#include "data/database.h"
#include "data/settings.h"
#include "data/tableuse.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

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
    data::Database::setBusyTimeoutMs(a.size() > 5 ? a[5].toInt() : 20000);
    data::Database db;
    QString err;
    if (!db.open(folder, &err)) {
        std::fprintf(stderr, "%s\n", qPrintable(err));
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
    if (cmd == "hold-write") {
        // Holds the database's write lock for a while, like a long change at another station.
        db.exec("BEGIN IMMEDIATE");
        std::printf("locked\n");
        std::fflush(stdout);
        QThread::msleep(a[3].toInt());
        db.exec("ROLLBACK");
        return 0;
    }
    return 64;
}
