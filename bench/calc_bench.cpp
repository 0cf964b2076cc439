// The season recalculation of "Calculate $" against a bare SQLite pass doing
// the same reads and writes without logic. `--small` picks a small association.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <iostream>

#include "bare.h"
#include "calc/calcstore.h"
#include "data/database.h"
#include "generate.h"

namespace {

// Must be settled before Fixture::setUp runs, because the generated data is sized from it.
bench::Size gSize = bench::Size::full();

// Holds what the repetitions share: the untouched base folder, the presses, and the log with its
// row counts. setUp must succeed before the benchmark uses any of it.
struct Fixture {
    QTemporaryDir root;
    QString base;  // the generated folder, never calculated in
    std::vector<calc::Press> presses;
    calc::StoreLog log;  // the recorded statements of an untimed recalculation
    QMap<QString, std::int64_t> storeRows;
    int copies = 0;

    bool setUp()
    {
        base = root.filePath(QStringLiteral("base"));
        QDir().mkpath(base);
        data::Database db;
        const data::Outcome opened = db.open(base);
        if (!opened.ok() || !bench::generate(db, gSize, 20260101)) {
            std::cerr << "cannot generate: " << opened.message.toStdString() << "\n";
            return false;
        }
        presses = bench::seasonPresses(db);
        // Closed before freshCopy copies qv.db by its path, so the copy is not taken from a
        // database still open here.
        db.close();
        data::Database rec;
        if (!rec.open(freshCopy())) return false;
        // This run is not timed. It fills log, which barePass later replays against other copies
        // of the same starting data.
        const calc::RunResult r = calc::calculate(rec, presses, 5000, &log);
        if (!r.ok()) {
            std::cerr << "recalculation failed: " << r.outcome.message.toStdString() << "\n";
            return false;
        }
        storeRows = bench::changesPerTable(log);
        return true;
    }
    // A fresh copy of the generated folder; returns its path.
    QString freshCopy()
    {
        // The counter only grows, so each call gets a new folder: copy1, copy2 and so on.
        // QFile::copy does not overwrite an existing file.
        const QString dir = root.filePath(QStringLiteral("copy%1").arg(++copies));
        QDir().mkpath(dir);
        QFile::copy(QDir(base).filePath(QStringLiteral("qv.db")), QDir(dir).filePath(QStringLiteral("qv.db")));
        return dir;
    }
};

Fixture* gFixture = nullptr;

// Returns the elapsed seconds and hands the success of f back through ok, so a failed pass can be
// told from a fast one.
double secondsOf(const std::function<bool()>& f, bool* ok)
{
    const auto t0 = std::chrono::steady_clock::now();
    *ok = f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_SeasonRecalculation(benchmark::State& state)
{
    Fixture& fx = *gFixture;
    double recalc = 0, bare = 0;
    for (auto _ : state) {
        data::Database a, b;
        // Each pass gets its own copy, as the first would otherwise change the data the second
        // reads. Copying and opening stay outside the timed calls.
        if (!a.open(fx.freshCopy()) || !b.open(fx.freshCopy())) {
            state.SkipWithError("a copy of the season cannot be opened");
            break;
        }
        bool ok1 = false, ok2 = false;
        recalc = secondsOf([&] { return calc::calculate(a, fx.presses, 5000).ok(); }, &ok1);
        QMap<QString, std::int64_t> bareRows;
        bare = secondsOf(
            [&] {
                bareRows = bench::barePass(b, fx.log);
                return !bareRows.isEmpty();
            },
            &ok2);
        // The ratio means something only if both passes did the same work, so the changed rows
        // must agree table by table.
        if (!ok1 || !ok2 || bareRows != fx.storeRows) {
            state.SkipWithError("a pass failed, or the bare pass wrote other rows than the store");
            return;
        }
        // Only the recalculation is reported as the benchmark time; the bare pass appears in the
        // counters.
        state.SetIterationTime(recalc);
    }
    state.counters["recalc_s"] = recalc;
    state.counters["bare_s"] = bare;
    // For example, 3 s against 1.5 s gives 2. A bare time of zero gives 0 and avoids the division.
    state.counters["ratio"] = bare > 0 ? recalc / bare : 0;
    state.counters["presses"] = static_cast<double>(fx.presses.size());
    for (auto it = fx.storeRows.cbegin(); it != fx.storeRows.cend(); ++it)
        state.counters[("rows_" + it.key()).toStdString()] = static_cast<double>(it.value());
}

BENCHMARK(BM_SeasonRecalculation)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        // Our own switch is taken out here, and the benchmark library sees just the remaining
        // arguments.
        if (std::strcmp(argv[i], "--small") == 0)
            gSize = bench::Size::tiny();
        else
            args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&n, args.data());
    Fixture fx;
    if (!fx.setUp()) return 1;
    // fx lives on the stack of main, which outlasts the benchmark run, so the pointer stays valid
    // throughout.
    gFixture = &fx;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
