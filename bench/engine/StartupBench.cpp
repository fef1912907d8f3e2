// What start-up and a whole-sequence rewrite cost the main thread.

#include "BenchEngine.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace enginebench {
namespace {

// The whole start-up: banks decoded from the build's resources, the graph built and prepared, the sequence
// written, the warm-up note and hit, the LFO timer started.
void BM_EngineStartup(benchmark::State &state)
{
    QuietConsole quiet;
    QTemporaryDir documents;
    for (auto _ : state) {
        auto engine = std::make_unique<NQAudioManager>(benchOptions(documents));
        benchmark::DoNotOptimize(engine.get());
        state.PauseTiming();
        engine.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EngineStartup)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Rebuilding the running sequence from all seven channels' patterns, as a pattern or groove change does.
void BM_WriteMidiPatterns(benchmark::State &state)
{
    QuietConsole quiet;
    QTemporaryDir documents;
    EngineOptions options = benchOptions(documents);
    options.startLfoTimer = false;
    NQAudioManager engine(options);
    engine.setGroove(5); // seven channels with steps
    for (auto _ : state)
        engine.writeMidiPatterns();
}
BENCHMARK(BM_WriteMidiPatterns)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace enginebench

