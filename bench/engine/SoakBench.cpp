// The soak scenario's first minute, for its figures: the peak resident memory of the whole engine after a
// minute of seeded random play, and how far sequenced kicks land from their grid samples. Its own program, so
// the peak is the scenario's alone.

#include "BenchEngine.h"
#include "tests/soak/SoakRun.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace enginebench {
namespace {

void BM_SoakFirstMinute(benchmark::State &state)
{
    QuietConsole quiet;
    QTemporaryDir documents;
    soak::Report report;
    for (auto _ : state) {
        soak::Settings settings;
        settings.seed = 20261231;
        settings.audioSeconds = 60.0;
        settings.probeEverySeconds = 15.0;
        settings.resourcesDirectory = QStringLiteral(TESSARUNE_BENCH_RESOURCES);
        settings.documentsDirectory = documents.path();
        settings.storeFile = QDir(documents.path()).filePath(QStringLiteral("soak.store"));
        report = soak::run(settings);
    }
    if (!report.failures.empty())
        state.SkipWithError(report.failures.front().c_str());
    state.counters["peak_resident_MB"] = double(report.peakResidentKb) / 1024.0;
    state.counters["worst_hit_error_frames"] = double(report.worstHitErrorFrames);
    state.counters["realtime_factor"] =
        benchmark::Counter(60.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoakFirstMinute)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace enginebench
