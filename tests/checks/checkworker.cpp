// A second station for the check tests: presses "Print" on a data folder.
//   print <folder> <ms>: the job takes <ms>, then prints the numbers and payees
//     of the checks it received, one a line.
//   paper <folder> <file> <how>: the job's pages go to <file> ("number id" a
//     line, on disk before the job is sent). <how> "fault": the station dies at
//     the fault point after the job was sent; "slow": it writes "sent" on
//     stdout once the pages are out and takes a while longer (to be killed then).
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <exception>

#include "data/database.h"
#include "data/faultpoint.h"
#include "data/names.h"
#include "reports/checks/checks.h"

namespace {

bool writePaper(const QString& file, const QList<data::Record>& checks)
{
    QFile f(file);
    if (!f.open(QIODevice::Append)) return false;
    for (const data::Record& c : checks)
        f.write(QByteArray::number(c.integer(fields::chkreg::chknum)) + ' ' + QByteArray::number(c.id()) + '\n');
    f.flush();
    return ::fsync(f.handle()) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4 || (a[1] != "print" && a[1] != "paper") || (a[1] == "paper" && a.size() < 5)) return 64;
    data::Database::setBusyTimeoutMs(20000);
    data::Database db;
    if (const data::Outcome opened = db.open(a[2]); !opened.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.message));
        return 2;
    }
    if (a[1] == "paper") {
        const QString how = a[4];
        if (how == "fault") {
            // The station dies where the fault point fires: nothing after it runs.
            std::set_terminate([] { ::raise(SIGKILL); });
            data::armFaultPoint("checks-sent");
        }
        const data::Result<reports::PrintedChecks> r =
            reports::numberAndPrintChecks(db, [&](const QList<data::Record>& checks) -> data::Outcome {
                if (!writePaper(a[3], checks)) return data::Outcome::failed({});
                if (how == "slow") {
                    std::printf("sent\n");
                    std::fflush(stdout);
                    QThread::msleep(40);
                }
                return {};
            });
        return r.ok() ? 0 : 1;
    }
    const int slowMs = a[3].toInt();
    const data::Result<reports::PrintedChecks> r =
        reports::numberAndPrintChecks(db, [&](const QList<data::Record>& checks) -> data::Outcome {
            // The job takes a while, as a printer does.
            QThread::msleep(slowMs);
            for (const data::Record& c : checks)
                std::printf("%lld %s\n", static_cast<long long>(c.integer(fields::chkreg::chknum)),
                            qPrintable(c.text(fields::chkreg::paidto)));
            return {};
        });
    std::fflush(stdout);
    return r.ok() ? 0 : 1;
}
