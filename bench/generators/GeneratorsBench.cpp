// Cost of each generator kind per stereo sample at 48 kHz in 128-frame blocks, denormals flushed as on the
// render thread. The counter per_sample is the figure to compare.
#include "platform/audio/AudioEngine.h"
#include "platform/audio/generators/MorphingOscillator.h"
#include "platform/audio/generators/Noise.h"
#include "platform/audio/generators/PulseWidthOscillator.h"
#include "platform/audio/generators/TableOscillator.h"
#include "platform/audio/generators/VocalTract.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tessarune::audio {
namespace {

constexpr int kFrames = 128;
constexpr double kRate = 48000.0;

// The node's parameters sit still, as between notes; `retune` moves one every block, as a held note glides.
void renderBlocks(benchmark::State &state, Node &node, Parameter *retune = nullptr)
{
    ScopedFlushDenormals flush;
    node.prepare(kRate);
    node.start();
    RenderContext ctx;
    ctx.sampleRate = kRate;
    ctx.frames = kFrames;
    float target = retune ? retune->value() : 0.0f;
    for (auto _ : state) {
        if (retune) {
            target = target > 400.0f ? 300.0f : target * 1.01f;
            retune->rampTo(target, 0.01f);
        }
        benchmark::DoNotOptimize(node.pull_RT(ctx).left[0]);
        ++ctx.cycle;
        ctx.sampleTime += kFrames;
    }
    // Seconds per stereo sample, shown with an SI prefix (n = nanoseconds).
    state.counters["per_sample"] = benchmark::Counter(
        kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::array<Wavetable, 4> morphingTables()
{
    return {Wavetable::triangle(), Wavetable::square(), Wavetable::sine(), Wavetable::sawtooth()};
}

void TableOscillator_(benchmark::State &state)
{
    TableOscillator osc(Wavetable::sawtooth(), {330.0f, 0.2f});
    renderBlocks(state, osc, state.range(0) ? &osc.frequency : nullptr);
}

void MorphingOscillator_(benchmark::State &state)
{
    MorphingOscillator osc(morphingTables(), 0.75f, {330.0f, 0.2f});
    renderBlocks(state, osc, state.range(0) ? &osc.frequency : nullptr);
}

void PulseWidthOscillator_(benchmark::State &state)
{
    PulseWidthOscillator osc(0.3f, {330.0f, 0.2f});
    renderBlocks(state, osc, state.range(0) ? &osc.frequency : nullptr);
}

void VocalTract_(benchmark::State &state)
{
    VocalTract voice;
    voice.frequency.setValue(220.0f);
    renderBlocks(state, voice, state.range(0) ? &voice.frequency : nullptr);
}

void WhiteNoise_(benchmark::State &state)
{
    WhiteNoise noise(0.08f);
    renderBlocks(state, noise);
}

void PinkNoise_(benchmark::State &state)
{
    PinkNoise noise(0.08f);
    renderBlocks(state, noise);
}

void BrownianNoise_(benchmark::State &state)
{
    BrownianNoise noise(0.08f);
    renderBlocks(state, noise);
}

BENCHMARK(TableOscillator_)->Name("TableOscillator")->ArgName("gliding")->Arg(0)->Arg(1);
BENCHMARK(MorphingOscillator_)->Name("MorphingOscillator")->ArgName("gliding")->Arg(0)->Arg(1);
BENCHMARK(PulseWidthOscillator_)->Name("PulseWidthOscillator")->ArgName("gliding")->Arg(0)->Arg(1);
BENCHMARK(VocalTract_)->Name("VocalTract")->ArgName("gliding")->Arg(0)->Arg(1);
BENCHMARK(WhiteNoise_)->Name("WhiteNoise");
BENCHMARK(PinkNoise_)->Name("PinkNoise");
BENCHMARK(BrownianNoise_)->Name("BrownianNoise");

} // namespace
} // namespace tessarune::audio
