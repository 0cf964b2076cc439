// A second station for the check tests: presses "Print" on a data folder and
// prints the numbers and payees of the checks its job received, one a line.
#include "data/database.h"
#include "reports/checks.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4 || a[1] != "print") return 64;
    data::Database::setBusyTimeoutMs(20000);
    data::Database db;
    QString err;
    if (!db.open(a[2], &err)) {
        std::fprintf(stderr, "%s\n", qPrintable(err));
        return 2;
    }
    const int slowMs = a[3].toInt();
    const reports::PrintRun r = reports::numberAndPrintChecks(db, [&](const QList<data::Record>& checks, QString*) {
        // The job takes a while, as a printer does, with the write lock held.
        QThread::msleep(slowMs);
        for (const data::Record& c : checks)
            std::printf("%lld %s\n", static_cast<long long>(c.integer("chknum")), qPrintable(c.text("paidto")));
        return true;
    });
    std::fflush(stdout);
    return r.ok ? 0 : 1;
}
