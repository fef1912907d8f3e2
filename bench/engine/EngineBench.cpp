// What the whole graph costs the render thread per 128-frame block: in a typical and in a heavy performance, and
// in an app that is open but not playing.

#include "BenchEngine.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundFileReader.h"
#include "platform/audio/generators/Noise.h"
#include "platform/dispatch/MainQueue.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace enginebench {
namespace {

constexpr int kBlock = 128;
constexpr int kBlocksPerTick = 6;         // the 60 Hz clock: 800 frames at 48 kHz, about six blocks
constexpr int kMainQueueEvery = 1 << 12;  // blocks between runs of the main queue (the note callback posts there)

EngineOptions renderOptions(const QTemporaryDir &documents)
{
    EngineOptions options = benchOptions(documents);
    options.startLfoTimer = false; // the benchmark steps the clock in audio time
    return options;
}

// The work views and the note callback leave for the main thread, run outside the measured time.
void runMainQueue(benchmark::State &state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    tessarune::MainQueue::shared().drain();
    state.ResumeTiming();
}

// The start of every performance here: a groove playing, the lead reverb on, one lead sound chosen.
void startPerformance(NQAudioManager &e, int grooveSlot, int leadSound)
{
    e.setGroove(grooveSlot);
    e.setIsPlayButtonOn(true);
    e.setIsSoloReverbOn(true);
    e.setSoloSoundIndex(leadSound);
    e.applySoloSound();
}

// Renders one block per iteration; `beforeBlock(block)` does what the main thread does meanwhile.
template <typename BeforeBlock>
void renderBlocks(benchmark::State &state, NQAudioManager &e, BeforeBlock beforeBlock)
{
    std::vector<float> buffer(2 * kBlock);
    long block = 0;
    for (auto _ : state) {
        beforeBlock(block);
        e.engin().render_RT(buffer.data(), kBlock);
        benchmark::DoNotOptimize(buffer.data());
        if (++block % kMainQueueEvery == 0)
            runMainQueue(state);
    }
    // The share of one core the render thread needs to keep up in real time.
    const double audioSeconds = double(state.iterations()) * kBlock / e.engin().sampleRate();
    state.counters["core_share"] =
        benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The app as it starts: transport off, nothing touched. Rendered after a few seconds, once the tails of
// start-up have died, as it renders for hours between takes.
void BM_Graph_Idle_Block128(benchmark::State &state)
{
    QuietConsole quiet;
    QTemporaryDir documents;
    NQAudioManager e(renderOptions(documents));
    std::vector<float> buffer(2 * kBlock);
    for (int i = 0; i < 5 * 48000 / kBlock; ++i)
        e.engin().render_RT(buffer.data(), kBlock);
    renderBlocks(state, e, [](long) {});
}
BENCHMARK(BM_Graph_Idle_Block128)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A groove playing, the first lead sound held, both reverbs on, the pads idle.
void BM_Graph_TypicalPerformance_Block128(benchmark::State &state)
{
    QuietConsole quiet;
    QTemporaryDir documents;
    NQAudioManager e(renderOptions(documents));
    startPerformance(e, 2, 0); // five channels playing
    e.setDrumsReverbDryWet(0.2f);
    e.noteOn(60);
    renderBlocks(state, e, [](long) {});
}
BENCHMARK(BM_Graph_TypicalPerformance_Block128)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// Eight pads kept sounding: each is played again once the time-pitch node has read its whole sound.
class PadVoices
{
public:
    explicit PadVoices(const NQAudioManager &e)
    {
        const QDir sounds(QDir(QStringLiteral(TESSARUNE_BENCH_RESOURCES)).filePath(QStringLiteral("Sounds")));
        for (std::size_t i = 0; i < m_pads.size(); ++i) {
            const NQSampler &pad = *e.boxListSamplers()[i + 4];
            std::string error;
            const auto sound = tessarune::audio::readSoundFile(sounds.filePath(pad.filePath).toStdString(),
                                                               e.engin().sampleRate(), error);
            m_pads[i] = {&pad, sound ? double(sound->frames()) : 48000.0, 0.0};
        }
    }

    // Once per block: the pads' input moves on by the time-pitch rate.
    void advance(double rate)
    {
        for (auto &p : m_pads) {
            p.left -= rate * kBlock;
            if (p.left <= 0.0) {
                p.sampler->play(60, 100);
                p.left = p.frames;
            }
        }
    }

private:
    struct Pad
    {
        const NQSampler *sampler;
        double frames;
        double left;
    };
    std::array<Pad, 8> m_pads{};
};

// The vocal lead held with a second finger (noise on, filter down and resonant), the dub delay sweeping the
// pad box's time-pitch over a delay with feedback, eight pad voices, a groove playing.
void BM_Graph_HeavyPerformance_Block128(benchmark::State &state)
{
    QuietConsole quiet;
    QTemporaryDir documents;
    NQAudioManager e(renderOptions(documents));
    startPerformance(e, 5, 5); // seven channels playing
    e.setCureent_point({0.4, 0.6});
    e.noteOn(64);
    e.pinkNoise().start();
    e.whiteNoise().start();
    e.setCutoff(3000.0f);
    e.setResonance(0.8f);
    e.setBoxDelayTime(0.25f);
    e.setBoxDelayFeedback(50.0f);
    e.setIsDubDelay(true);
    PadVoices pads(e);
    renderBlocks(state, e, [&](long block) {
        pads.advance(e.boxTimePitchRate());
        if (block % kBlocksPerTick == 0) {
            if (!e.isDubDelay())
                e.setIsDubDelay(true); // the sweep ended: shake it on again
            e.stepDubDelay();
        }
    });
}
BENCHMARK(BM_Graph_HeavyPerformance_Block128)->Unit(benchmark::kMicrosecond)->MinTime(5.0);

} // namespace
} // namespace enginebench
