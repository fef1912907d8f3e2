// From a touch handled on the main thread to the first sample the offline device plays differently: the
// touch handler, the hop of the note to the global queue, and the next 128-frame block. Reports the time
// until the note is in place (the block the device renders next carries it) and at which frame of that
// block the sound starts.

#include "bench/engine/BenchEngine.h"
#include "performance/VaskBoltViewWithIos18State.h"
#include "platform/audio/AudioEngine.h"
#include "platform/dispatch/GlobalQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kBlock = 128;

float peak(const std::vector<float> &block)
{
    float p = 0.0f;
    for (const float s : block)
        p = std::max(p, std::abs(s));
    return p;
}

// Frames until the first sample above `threshold` (stereo interleaved), or -1.
int firstSound(const std::vector<float> &block, float threshold)
{
    for (std::size_t i = 0; i < block.size(); ++i)
        if (std::abs(block[i]) > threshold)
            return int(i / 2);
    return -1;
}

void BM_TouchToSound(benchmark::State &state)
{
    enginebench::QuietConsole quiet;
    QTemporaryDir documents;
    EngineOptions options = enginebench::benchOptions(documents);
    options.startLfoTimer = false;
    NQAudioManager conductor(options);
    conductor.setSoloMixerVolume(1.0f);
    VaskBoltViewWithIos18State surface;
    surface.setEngine(&conductor);
    surface.setMainWindowSize({1000, 500});
    surface.appear();

    auto settleToSilence = [&] {
        for (int i = 0; i < 2000 && peak(conductor.engin().renderOffline(4800)) > 1e-6f; ++i)
            QCoreApplication::processEvents();
    };
    settleToSilence();

    constexpr float kThreshold = 1e-6f;
    double totalFrame = 0.0, worstFrame = 0.0;
    int missed = 0, loudBefore = 0;
    qint64 id = 0;
    for (auto _ : state) {
        ++id;
        state.PauseTiming();
        loudBefore += peak(conductor.engin().renderOffline(kBlock)) > kThreshold; // the block before is silent
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        surface.gestureDidChange({{id, tessarune::ui::SpatialEvent::Phase::active, {500, 250}}});
        tessarune::GlobalQueue::shared().waitIdle(); // the note is set for the next block
        const std::vector<float> block = conductor.engin().renderOffline(kBlock);
        const double seconds = double(timer.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);

        state.PauseTiming();
        const int frame = firstSound(block, kThreshold);
        if (frame < 0)
            ++missed;
        totalFrame += frame;
        worstFrame = std::max(worstFrame, double(frame));
        surface.gestureDidEnd({{id, tessarune::ui::SpatialEvent::Phase::ended, {500, 250}}});
        settleToSilence();
        state.ResumeTiming();
    }
    state.counters["firstSoundFrame"] = totalFrame / double(state.iterations());
    state.counters["worstFrame"] = worstFrame;
    state.counters["silentBlocks"] = missed;
    state.counters["loudBefore"] = loudBefore;
}
BENCHMARK(BM_TouchToSound)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace
