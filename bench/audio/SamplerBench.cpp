// What the sampler banks cost the render thread.

#include "platform/audio/AudioEngine.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sampler.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace tessarune::audio {
namespace {

// Times render_RT on blocks of 128 frames, with sampler voices as the load. Two helpers do the
// work: one puts 31 samplers of eight voices behind a mixer, the other makes a single sampler with
// one voice the engine's output. Each is registered at note 60 and note 67, so the pairs differ
// only in pitch. Voices start before the timed loop, which does nothing but render.
constexpr int kBlock = 128;

std::shared_ptr<const SampleData> longSound()
{
    auto s = std::make_shared<SampleData>();
    s->left.resize(48000 * 60); // a minute, so no voice ends while measured
    // The modulo keeps the sine's argument below 1000, where a float still resolves steps of 0.01;
    // unwrapped it would reach 28800.
    for (std::size_t i = 0; i < s->left.size(); ++i)
        s->left[i] = 0.1f * std::sin(0.01f * static_cast<float>(i % 100000));
    return s;
}

// note 60 plays the sound at its own rate (the drum case); 67 needs interpolation (a pitched bass).
void runDrumBank(benchmark::State &state, int note)
{
    AudioEngine engine;
    const auto sound = longSound();
    std::vector<std::shared_ptr<Node>> samplers;
    for (int i = 0; i < 31; ++i) {
        auto s = std::make_shared<Sampler>();
        s->load(sound);
        // The third argument runs 0, 17, up to 119, so the eight values differ and stay below
        // kBlock.
        for (int v = 0; v < 8; ++v)
            s->noteOn(note, 100, v * 17);
        samplers.push_back(s);
    }
    engine.setOutput(std::make_shared<Mixer>(samplers));
    std::vector<float> buffer(2 * kBlock);
    // One untimed block takes the first-render work out of the figure.
    engine.render_RT(buffer.data(), kBlock);
    for (auto _ : state) {
        engine.render_RT(buffer.data(), kBlock);
        benchmark::DoNotOptimize(buffer.data());
    }
    // Inverting the rate gives seconds per frame: 10 blocks in 12.8 µs are 1280 frames, so 10 ns
    // each.
    state.counters["ns_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBlock,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ThirtyOneSamplersEightVoicesEach_Block128(benchmark::State &state)
{
    runDrumBank(state, 60);
}
BENCHMARK(BM_ThirtyOneSamplersEightVoicesEach_Block128)->Unit(benchmark::kMicrosecond);

void BM_ThirtyOneSamplersEightVoicesEach_Pitched_Block128(benchmark::State &state)
{
    runDrumBank(state, 67);
}
BENCHMARK(BM_ThirtyOneSamplersEightVoicesEach_Pitched_Block128)->Unit(benchmark::kMicrosecond);

void runOneVoice(benchmark::State &state, int note)
{
    AudioEngine engine;
    auto s = std::make_shared<Sampler>();
    s->load(longSound());
    s->noteOn(note, 100);
    // With no mixer in between, the figure is one voice plus the engine's own overhead.
    engine.setOutput(s);
    std::vector<float> buffer(2 * kBlock);
    engine.render_RT(buffer.data(), kBlock);
    for (auto _ : state) {
        engine.render_RT(buffer.data(), kBlock);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["ns_per_sample"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBlock,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_OneSamplerVoice(benchmark::State &state)
{
    runOneVoice(state, 60);
}
BENCHMARK(BM_OneSamplerVoice);

void BM_OneSamplerVoice_Pitched(benchmark::State &state)
{
    runOneVoice(state, 67);
}
BENCHMARK(BM_OneSamplerVoice_Pitched);

} // namespace
} // namespace tessarune::audio
