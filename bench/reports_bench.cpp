// 10,000 grouped rows laid out and rendered to PDF, against a bare PDF writer
// pass that draws the same texts at the same places. Counter "ratio": engine
// time over bare time. The rows carry scores fields.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <chrono>

#include "data/names.h"
#include "reports/layout.h"
#include "reports/paginate.h"
#include "reports/render.h"

namespace {

const data::TableDef& def()
{
    // Static, so the address that makeRows and parseLayout receive stays valid for the whole run.
    static const data::TableDef d = [] {
        data::TableDef t;
        t.name = QStringLiteral("benchrows");
        t.fields = {data::text("event", 20), data::text("rider", 36), data::num("tyme", 7, 3), data::num("pts", 6, 2),
                    data::num("payout", 9, 2)};
        return t;
    }();
    return d;
}

QList<data::Record> makeRows()
{
    QList<data::Record> rows;
    for (int i = 0; i < 10000; ++i) {
        data::Record r(&def());
        // Gives 20 groups of 500 consecutive rows, EVENT 00 to EVENT 19; row 1234 falls into EVENT
        // 02. Rows of one event stay together, so the grouping finds each event once.
        r.setText(fields::scores::event, QStringLiteral("EVENT %1").arg(i / 500, 2, 10, QLatin1Char('0')));
        r.setText(fields::scores::rider, QStringLiteral("RIDER%1, FIRST").arg(i));
        r.setInteger(fields::scores::tyme, 14000 + i % 3000);
        r.setInteger(fields::scores::pts, i % 1000);
        r.setInteger(fields::scores::payout, (i * 37) % 50000);
        rows << r;
    }
    return rows;
}

// The raw string needs the J delimiter because the JSON contains a closing parenthesis followed by
// a quote, as after pageno(), which would end a plain raw string.
const char* kLayout = R"J({
  "caption": "Bench",
  "pageHeader": {"height": 30, "items": [{"label": "Event standings", "w": 300, "font": {"size": 12, "bold": true}},
                                          {"text": "'Page ' + str(pageno())", "x": 440, "w": 100, "align": "right"}]},
  "groups": [{"by": "event",
              "header": {"height": 16, "items": [{"text": "event", "w": 200, "font": {"bold": true}}]},
              "footer": {"height": 16, "items": [{"text": "'Total ' + money(sum(payout))", "x": 300, "w": 200}]}}],
  "detail": {"height": 12, "items": [{"text": "rider", "w": 200}, {"text": "tyme", "x": 210, "w": 60, "align": "right"},
                                     {"text": "pts", "x": 280, "w": 60, "align": "right"},
                                     {"text": "payout", "x": 350, "w": 80, "align": "right", "format": "money"}]}
})J";

void BM_ReportToPdf(benchmark::State& state)
{
    // Rows and layout are prepared once, outside the timed part, so neither building records nor
    // parsing JSON counts towards the engine.
    const QList<data::Record> rows = makeRows();
    const data::Result<reports::Layout> load = reports::parseLayout(kLayout, QStringLiteral("bench"), &def());
    if (!load) {
        state.SkipWithError(load.message().toStdString().c_str());
        return;
    }
    QTemporaryDir dir;
    double engine = 0, bare = 0, paginateTime = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // The page model made here feeds both writers: writePdf below and the hand-drawn pass
        // after it. The bare pass thus gets its positions for free and measures drawing alone.
        const data::Result<reports::PageModel> p = reports::paginate(load.value, rows, {});
        const auto tp = std::chrono::steady_clock::now();
        paginateTime += std::chrono::duration<double>(tp - t0).count();
        (void)reports::writePdf(dir.filePath(QStringLiteral("engine.pdf")), p.value);
        const auto t1 = std::chrono::steady_clock::now();

        // the same texts, placed by hand
        QPdfWriter w(dir.filePath(QStringLiteral("bare.pdf")));
        w.setResolution(600);
        // Page size and margins are set before the painter starts, so they hold for the first page
        // too. Zero margins put the origin at the corner of the sheet, where the model's
        // coordinates begin.
        w.setPageSize(QPageSize(p.value.size, QPageSize::Point));
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&w);
        // Converts points to device units: at 600 dpi k is about 8.33, so an item 72 points from
        // the left lands at 600.
        const double k = w.logicalDpiX() / 72.0;
        for (int i = 0; i < p.value.pages.size(); ++i) {
            // The painter starts on a first page that already exists; a call for page 0 would
            // leave a blank sheet in front.
            if (i) w.newPage();
            for (const reports::PageItem& it : p.value.pages[i].items) {
                painter.setFont(reports::qFontOf(it.font));
                // drawText takes the baseline and not the top edge, so the font size is added. An
                // item at top 30 in size 12 is drawn at 42 points.
                painter.drawText(QPointF(it.rect.left() * k, (it.rect.top() + it.font.size) * k), it.text);
            }
        }
        // Ending the painter completes the PDF, so it has to happen before the clock is read.
        painter.end();
        const auto t2 = std::chrono::steady_clock::now();
        engine += std::chrono::duration<double>(t1 - t0).count();
        bare += std::chrono::duration<double>(t2 - t1).count();
        // Only pagination and PDF writing count as the benchmark time; the bare pass goes into the
        // counters.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    // A ratio of the totals over all iterations, whereas the counters below are divided by the
    // number of iterations.
    state.counters["ratio"] = bare > 0 ? engine / bare : 0;
    state.counters["engine_s"] = benchmark::Counter(engine, benchmark::Counter::kAvgIterations);
    state.counters["paginate_s"] = benchmark::Counter(paginateTime, benchmark::Counter::kAvgIterations);
    state.counters["bare_s"] = benchmark::Counter(bare, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReportToPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, which picks its platform plugin on construction.
    // Without a display the offscreen plugin lets the run go on.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
