// ns per stereo sample at 48 kHz in 128-frame blocks, denormals flushed as on the render thread.

#include "platform/audio/AudioEngine.h"
#include "platform/audio/effects/AmplitudeEnvelope.h"
#include "platform/audio/effects/Delay.h"
#include "platform/audio/effects/MoogLadderFilter.h"
#include "platform/audio/effects/Reverb.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <string>

namespace tessarune::audio::effects {
namespace {

constexpr int kFrames = 128;
constexpr double kRate = 48000.0;

// A fixed block of noise, so the source costs nothing.
class NoiseBlock final : public Node
{
public:
    NoiseBlock() : Node(NodeKind::Generator)
    {
        std::mt19937 rng(1);
        std::uniform_real_distribution<float> d(-0.5f, 0.5f);
        for (int i = 0; i < kMaxBlockFrames; ++i)
            m_block.left[i] = d(rng), m_block.right[i] = d(rng);
        start();
    }

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override { out.copyFrom(m_block, ctx.frames); }

private:
    StereoBlock m_block;
};

// Renders node block after block; the clock counts per stereo sample.
void run(benchmark::State &state, Node &node, const std::function<void(std::uint64_t)> &everyBlock = {})
{
    ScopedFlushDenormals flush;
    node.prepare(kRate);
    RenderContext ctx;
    ctx.sampleRate = kRate;
    ctx.frames = kFrames;
    for (auto _ : state) {
        if (everyBlock)
            everyBlock(ctx.cycle);
        benchmark::DoNotOptimize(node.pull_RT(ctx).left[0]);
        ++ctx.cycle;
        ctx.sampleTime += kFrames;
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.counters["ns_per_sample"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kFrames), benchmark::Counter::kIsRate |
                                                                                  benchmark::Counter::kInvert);
}

void prepareInputs(Node &node)
{
    for (auto &input : node.inputs())
        input->prepare(kRate);
}

void BM_MoogLadderFilter(benchmark::State &state)
{
    MoogLadderFilter filter(std::make_shared<NoiseBlock>(), 1200.0f, 0.7f);
    prepareInputs(filter);
    // The cutoff moves 60 times a second, as under the LFO.
    run(state, filter, [&](std::uint64_t cycle) {
        if (cycle % 6 == 0)
            filter.cutoff.setValue(cycle % 12 ? 800.0f : 3000.0f);
    });
}
BENCHMARK(BM_MoogLadderFilter);

void BM_AmplitudeEnvelope(benchmark::State &state)
{
    AmplitudeEnvelope envelope(std::make_shared<NoiseBlock>(), 0.0f, 1.0f, 0.8f, 0.5f);
    prepareInputs(envelope);
    // A note every half second: attack, decay, sustain and release all take their share.
    run(state, envelope, [&](std::uint64_t cycle) {
        if (cycle % 188 == 0)
            envelope.noteOn();
        else if (cycle % 188 == 120)
            envelope.noteOff();
    });
}
BENCHMARK(BM_AmplitudeEnvelope);

void BM_Reverb(benchmark::State &state)
{
    Reverb reverb(std::make_shared<NoiseBlock>(), 0.5f);
    prepareInputs(reverb);
    reverb.loadFactoryPreset(static_cast<int>(state.range(0)));
    state.SetLabel(std::string(reverbRoom(static_cast<int>(state.range(0)))->name));
    run(state, reverb);
}
BENCHMARK(BM_Reverb)->DenseRange(0, 12);

void BM_Delay(benchmark::State &state)
{
    Delay delay(std::make_shared<NoiseBlock>(), 0.375f, 60.0f, 15000.0f, 50.0f);
    prepareInputs(delay);
    run(state, delay);
}
BENCHMARK(BM_Delay);

} // namespace
} // namespace tessarune::audio::effects
