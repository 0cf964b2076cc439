// Start-up to the main menu's first exposure: the program on a copy of an
// existing data folder and on an empty folder, against a bare Qt window,
// started alternately. Each child prints the time of its first exposure
// (RD_STARTUP_PROBE) and quits; the figure is that time less the moment the
// process was started. `--small` runs a few starts only.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>
#include <vector>

namespace {

// Rounds of starts per benchmark run; each round starts three processes.
int gStarts = 15;
QTemporaryDir* gRoot = nullptr;

// The system clock is used because the value is compared with one printed by another process; a
// steady clock promises no common starting point.
qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Milliseconds from process start to the first exposure, or a negative number.
double startOnce(const QString& program, const QString& folder)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RD_STARTUP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    // The folder is handed over as the working directory only; the child gets no arguments.
    p.setWorkingDirectory(folder);
    // Read just before the start, so creating the process and loading its libraries count as well.
    const qint64 t0 = nowNs();
    p.start(program, {});
    // Also false when the program cannot be started at all, so a missing executable ends in -1
    // too.
    if (!p.waitForFinished(60000)) {
        p.kill();
        // Waits for the killed child to end before the QProcess object is destroyed.
        p.waitForFinished();
        return -1;
    }
    bool ok = false;
    // After trimming, the whole output must be one integer in nanoseconds. Any extra text on
    // standard output makes the conversion fail and the start count as failed.
    const qint64 t1 = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toLongLong(&ok);
    if (!ok || p.exitCode() != 0) return -1;
    return static_cast<double>(t1 - t0) / 1e6;
}

bool copyFolder(const QString& from, const QString& to)
{
    QDir src(from);
    if (!QDir().mkpath(to)) return false;
    // Hidden entries are included so the copy is complete; leaving out "." and ".." keeps the
    // recursion from looping.
    for (const QFileInfo& fi : src.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(fi.fileName());
        if (fi.isDir()) {
            // The first failure ends the copy and leaves what was copied so far; the caller gives
            // up on the run then.
            if (!copyFolder(fi.filePath(), target)) return false;
        } else if (!QFile::copy(fi.filePath(), target)) {
            return false;
        }
    }
    return true;
}

// Takes its own copy, so sorting leaves the caller's list alone. {3, 1, 2} gives 2, {4, 1, 2, 3}
// gives 2.5 and an empty list 0.
double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_StartUp(benchmark::State& state)
{
    const QString program = QStringLiteral(RD_PROGRAM);
    const QString bare = QStringLiteral(RD_BARE_WINDOW);
    const QString existing = gRoot->filePath(QStringLiteral("existing"));
    QDir().mkpath(existing);
    // An uncounted first start. Whatever the program leaves in this folder is what each later copy
    // holds, and a failure here ends the benchmark early.
    if (startOnce(program, existing) < 0) {
        state.SkipWithError("the program did not reach its main menu on an empty folder");
        return;
    }
    std::vector<double> bareMs, existingMs, freshMs;
    int run = 0;
    for (auto _ : state) {
        // run is declared outside both loops and keeps counting, so no folder name is used twice.
        for (int i = 0; i < gStarts; ++i, ++run) {
            const QString copy = gRoot->filePath(QStringLiteral("copy%1").arg(run));
            const QString fresh = gRoot->filePath(QStringLiteral("fresh%1").arg(run));
            const QString empty = gRoot->filePath(QStringLiteral("bare%1").arg(run));
            if (!copyFolder(existing, copy) || !QDir().mkpath(fresh) || !QDir().mkpath(empty)) {
                state.SkipWithError("cannot prepare the folders");
                return;
            }
            // The three kinds take turns within each round, so a slow spell of the machine hits
            // all of them and not just one.
            const double b = startOnce(bare, empty);
            const double e = startOnce(program, copy);
            const double f = startOnce(program, fresh);
            if (b < 0 || e < 0 || f < 0) {
                state.SkipWithError("a start did not reach its first window");
                return;
            }
            bareMs.push_back(b);
            existingMs.push_back(e);
            freshMs.push_back(f);
            QDir(copy).removeRecursively();
            QDir(fresh).removeRecursively();
            QDir(empty).removeRecursively();
        }
        // The library expects seconds, while the medians are in milliseconds.
        state.SetIterationTime(median(existingMs) / 1000);
    }
    const double floor = median(bareMs);
    state.counters["bare_ms"] = floor;
    state.counters["existing_ms"] = median(existingMs);
    state.counters["fresh_ms"] = median(freshMs);
    // A median of 300 ms against a floor of 100 ms gives 3; without a floor the ratio is 0.
    state.counters["existing_ratio"] = floor > 0 ? median(existingMs) / floor : 0;
    state.counters["fresh_ratio"] = floor > 0 ? median(freshMs) / floor : 0;
    state.counters["starts"] = static_cast<double>(bareMs.size());
}

// One iteration is enough, as it already holds gStarts rounds.
BENCHMARK(BM_StartUp)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--small") == 0)
            gStarts = 2;
        else
            args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&n, args.data());
    // The folder and all that is left in it are removed when main returns, after the benchmark has
    // finished with gRoot.
    QTemporaryDir root;
    if (!root.isValid()) return 1;
    gRoot = &root;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
