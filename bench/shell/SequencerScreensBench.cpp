// The step-sequencer screens' per-frame work: one frame of the lead plot (read the tap, lay out the line)
// and one play-head move over the step editor's and the miniature's cells.

#include "bench/engine/BenchEngine.h"
#include "engine/AudioManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/OutputTap.h"
#include "platform/ui/OutputPlot.h"
#include "sequencerviews/StepHighlight.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The engine benchmarks' engine, its LFO timer off: the benchmarks step time themselves.
EngineOptions benchOptions(const QTemporaryDir &documents)
{
    EngineOptions options = enginebench::benchOptions(documents);
    options.startLfoTimer = false;
    return options;
}

void BM_LeadPlotFrame(benchmark::State &state)
{
    enginebench::QuietConsole quiet;
    QTemporaryDir documents;
    NQAudioManager engine(benchOptions(documents));
    auto tap = std::make_shared<tessarune::audio::OutputTap>(engine.leadOutput());
    engine.engin().addTap(tap);
    engine.engin().renderOffline(2048);
    std::vector<float> samples(std::size_t(tap->length()));
    std::vector<QSGGeometry::Point2D> points(samples.size());
    for (auto _ : state) {
        tap->latest(samples.data());
        tessarune::ui::fillPlotLine(samples.data(), int(samples.size()), 1146.0f, 786.0f, points.data());
        benchmark::DoNotOptimize(points.data());
    }
    engine.engin().removeTap(tap);
}
BENCHMARK(BM_LeadPlotFrame);

// Four bars of eight steps in the editor and the same again in the miniature; the play-head walks them.
void BM_PlayHeadMove(benchmark::State &state)
{
    enginebench::QuietConsole quiet;
    QTemporaryDir documents;
    NQAudioManager engine(benchOptions(documents));
    engine.setSelectedChannel(0);
    QList<bool> active = engine.activeChannelArray();
    active[0] = true;
    engine.setActiveChannelArray(active);
    engine.setIsPlayButtonOn(true);

    std::vector<std::unique_ptr<StepHighlight>> cells;
    long changes = 0;
    for (int copy = 0; copy < 2; ++copy)
        for (int row = 0; row < 4; ++row)
            for (int index = 0; index < 8; ++index) {
                auto cell = std::make_unique<StepHighlight>();
                cell->setRow(row);
                cell->setIndex(index);
                cell->setEngine(&engine);
                QObject::connect(cell.get(), &StepHighlight::isActiveChanged, [&changes] { ++changes; });
                cells.push_back(std::move(cell));
            }
    int position = 0;
    for (auto _ : state) {
        engine.setDisplayBarBeat({position / 8 % 4, position % 8});
        ++position;
    }
    state.counters["cells_changed_per_move"] = benchmark::Counter(double(changes) / double(state.iterations()));
}
BENCHMARK(BM_PlayHeadMove);

} // namespace
