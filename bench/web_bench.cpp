// "Generate Pages" over the generated, calculated season of the calculation
// benchmark: the draw log workbook, the index, every rodeo page and the leader
// and schedule pages, written whole. `--small` picks a small association.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <iostream>

#include "calc/calcstore.h"
#include "data/database.h"
#include "data/tableuse.h"
#include "exchange/webgen.h"
#include "generate.h"

namespace {

bench::Size gSize = bench::Size::full();

// Prepares one calculated season in folder. Unlike a benchmark that changes its input, the
// repetitions all work in this same folder.
struct Fixture {
    QTemporaryDir root;
    QString folder;
    int pages = 0;

    bool setUp()
    {
        folder = root.filePath(QStringLiteral("season"));
        QDir().mkpath(folder);
        data::Database db;
        const data::Outcome opened = db.open(folder);
        if (!opened.ok() || !bench::generate(db, gSize, 20260101)) {
            std::cerr << "cannot generate: " << opened.message.toStdString() << "\n";
            return false;
        }
        // The pages are generated from calculated results, so this step must succeed first. It
        // runs before the benchmark and is not timed.
        const calc::RunResult r = calc::calculate(db, bench::seasonPresses(db), 5000);
        if (!r.ok()) {
            std::cerr << "recalculation failed: " << r.outcome.message.toStdString() << "\n";
            return false;
        }
        // The local db goes out of scope here, before BM_GeneratePages opens the same folder with
        // its own.
        return true;
    }
};

Fixture* gFixture = nullptr;

void BM_GeneratePages(benchmark::State& state)
{
    Fixture& fx = *gFixture;
    data::Database db;
    if (!db.open(fx.folder)) {
        state.SkipWithError("the data folder does not open");
        return;
    }
    data::TableUse use(fx.folder);
    // Opening the database lies outside the loop, so the measured time is that of generateSite
    // alone.
    for (auto _ : state) {
        const data::Outcome o = exchange::generateSite(db, use, fx.folder);
        if (!o.ok()) {
            state.SkipWithError(o.message.toStdString().c_str());
            return;
        }
    }
    // Counted after the timed loop, from the files themselves. Only .htm files directly in the
    // folder count, so the workbook is in neither figure.
    const QStringList pages = QDir(fx.folder).entryList({QStringLiteral("*.htm")}, QDir::Files);
    state.counters["pages"] = static_cast<double>(pages.size());
    qint64 bytes = 0;
    for (const QString& p : pages) bytes += QFileInfo(QDir(fx.folder).filePath(p)).size();
    state.counters["page_bytes"] = static_cast<double>(bytes);
}

// Each repetition writes the site once; the second and third find the files of the one before
// still in place.
BENCHMARK(BM_GeneratePages)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        // Read before setUp, which generates the season in the size chosen here.
        if (std::strcmp(argv[i], "--small") == 0)
            gSize = bench::Size::tiny();
        else
            args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&n, args.data());
    Fixture fx;
    // Without a season there is nothing to measure, so a failed setup ends the program with exit
    // code 1.
    if (!fx.setUp()) return 1;
    gFixture = &fx;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
