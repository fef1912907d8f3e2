// Time-pitch cost on 128-frame blocks at 48 kHz with denormals flushed, as the render thread runs it.
// Counters: ns per stereo sample (mean), and the p99 and worst block in microseconds.
#include "platform/audio/AudioEngine.h"
#include "platform/audio/timepitch/TimePitch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {
using namespace tessarune::audio;

// At 48 kHz a block of 128 frames lasts about 2667 µs; p99_us and max_us are read against that.
constexpr int kBlock = 128;
// 10000 blocks are about 26.7 s of audio, and leave 100 blocks from the p99 index upwards.
constexpr int kBlocks = 10000;

// Loops a prepared mix of tones and noise, so the source itself costs next to nothing.
class LoopSource final : public Node
{
public:
    // The loop holds 16384 samples, a power of two, because process_RT wraps its index with a mask
    // instead of a division.
    LoopSource() : Node(NodeKind::Generator), m_loop(1 << 14)
    {
        // A fixed seed gives the same noise on each run, so results stay comparable. The
        // multiplication wraps modulo 2^32; the top 24 bits then scale to a range of about -0.025
        // to 0.025.
        std::uint32_t seed = 1;
        for (std::size_t i = 0; i < m_loop.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            const double t = static_cast<double>(i) / 48000.0;
            m_loop[i] = static_cast<float>(0.3 * std::sin(2 * 3.14159265 * 220.0 * t)
                                           + 0.2 * std::sin(2 * 3.14159265 * 1375.0 * t))
                + 0.05f * (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f);
        }
        // Started here because the benchmarks only set up the TimePitch node around it.
        start();
    }

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override
    {
        for (int i = 0; i < ctx.frames; ++i) {
            out.left[i] = m_loop[m_at];
            // The right channel runs 99 samples ahead, so the two channels differ. At m_at = 16383
            // the mask turns 16482 into 98.
            out.right[i] = m_loop[(m_at + 99) & (m_loop.size() - 1)];
            m_at = (m_at + 1) & (m_loop.size() - 1);
        }
    }

private:
    std::vector<float> m_loop;
    std::size_t m_at = 0;
};

// Needs at least one entry and leaves the vector sorted. The mean is per stereo frame: 10000
// blocks adding up to 128000 µs give 100 ns.
void reportBlocks(benchmark::State &state, std::vector<double> &micros)
{
    double sum = 0.0;
    for (double m : micros)
        sum += m;
    std::sort(micros.begin(), micros.end());
    state.counters["ns_per_sample"] = sum * 1000.0 / (static_cast<double>(micros.size()) * kBlock);
    // For 10000 blocks this is index 9900 of the sorted times.
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
}

void runSetting(benchmark::State &state, float rate, float cents)
{
    // The floating-point mode belongs to the thread, and render_RT runs on this one, so the guard
    // must outlive the timed loop.
    ScopedFlushDenormals flush;
    AudioEngine engine;
    auto node = std::make_shared<TimePitch>(std::make_shared<LoopSource>());
    engine.setOutput(node);
    // Set before the warm-up blocks, so the change of setting stays out of the measurements.
    node->rate().setValue(rate);
    node->pitch().setValue(cents);
    std::vector<float> buffer(2 * kBlock);
    for (int i = 0; i < 200; ++i) // past the fade in
        engine.render_RT(buffer.data(), kBlock);
    std::vector<double> micros;
    // Registration fixes the iterations at kBlocks, so the vector does not reallocate during the
    // loop.
    micros.reserve(kBlocks);
    for (auto _ : state) {
        // Own timestamps around the call alone: the percentiles need single block times, which the
        // library's average does not give.
        const auto t0 = std::chrono::steady_clock::now();
        engine.render_RT(buffer.data(), kBlock);
        const auto t1 = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        benchmark::DoNotOptimize(buffer.data());
    }
    reportBlocks(state, micros);
}

void BM_TimePitchNeutral(benchmark::State &state) { runSetting(state, 1.0f, 0.0f); }
void BM_TimePitchUp700(benchmark::State &state) { runSetting(state, 1.0f, 700.0f); }
void BM_TimePitchRate2Up1200(benchmark::State &state) { runSetting(state, 2.0f, 1200.0f); }
// Where the dub-delay sweep ends: 300 of its 750 steps lie above 1800 cents, and 1 + 300 * 0.025 =
// 8.5.
void BM_TimePitchSweepEnd(benchmark::State &state) { runSetting(state, 8.5f, 3000.0f); }

// The whole dub-delay sweep: 750 steps 1/60 s apart, +4 cents each, the rate rising past 1800 cents.
void BM_TimePitchDubDelaySweep(benchmark::State &state)
{
    ScopedFlushDenormals flush;
    AudioEngine engine;
    auto node = std::make_shared<TimePitch>(std::make_shared<LoopSource>());
    engine.setOutput(node);
    std::vector<float> buffer(2 * kBlock);
    std::vector<double> micros;
    for (auto _ : state) {
        // The counters describe the last sweep only.
        micros.clear();
        float cents = 0.0f;
        float rate = 1.0f;
        double due = 0.0;
        for (int block = 0; cents < 3000.0f; ++block) {
            // Steps follow rendered frames, not wall time, so the sweep is the same on a slow
            // machine. A step is due every 800 frames, or 6.25 blocks: blocks 0, 7, 13, 19, 25 and
            // so on.
            if (block * kBlock >= due) {
                due += 48000.0 / 60.0;
                cents = std::min(3000.0f, cents + 4.0f);
                node->pitch().setValue(cents);
                if (cents > 1800.0f) {
                    rate = std::min(12.0f, rate + 0.025f);
                    node->rate().setValue(rate);
                }
            }
            const auto t0 = std::chrono::steady_clock::now();
            engine.render_RT(buffer.data(), kBlock);
            const auto t1 = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        // Back to neutral, with 20 blocks (about 53 ms) to settle before another sweep. They are
        // left out of micros.
        node->pitch().setValue(0.0f);
        node->rate().setValue(1.0f);
        for (int i = 0; i < 20; ++i)
            engine.render_RT(buffer.data(), kBlock);
    }
    reportBlocks(state, micros);
}

// What start-up pays for one node: the stretcher, its buffers and the measured start delay.
void BM_TimePitchPrepare(benchmark::State &state)
{
    // A new node each time, so construction and destruction count along with prepare().
    for (auto _ : state) {
        TimePitch node(std::make_shared<LoopSource>());
        node.prepare(48000.0);
        benchmark::ClobberMemory();
    }
}

} // namespace

// Without a fixed count the library would choose its own, and the percentile would rest on a
// varying number of blocks.
BENCHMARK(BM_TimePitchNeutral)->Iterations(kBlocks);
BENCHMARK(BM_TimePitchUp700)->Iterations(kBlocks);
BENCHMARK(BM_TimePitchRate2Up1200)->Iterations(kBlocks);
BENCHMARK(BM_TimePitchSweepEnd)->Iterations(kBlocks);
// One iteration is already a whole sweep of 4683 blocks.
BENCHMARK(BM_TimePitchDubDelaySweep)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimePitchPrepare)->Unit(benchmark::kMillisecond);
