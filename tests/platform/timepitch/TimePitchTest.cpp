/*
 * Renders test sources through a TimePitch node on an offline engine and measures what comes out:
 * pitch, input consumed, clicks, bounds and allocations. A Chain ties source, node and engine
 * together. The sine source counts the frames pulled from it, which lets a test work out exactly
 * which input a given output should match. Tests of a steady state first render a stretch that
 * they throw away.
 */
#include "AllocationCounter.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/timepitch/TimePitch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace tessarune::audio {
namespace {

constexpr double kRate = 48000.0;
constexpr double kPi = 3.14159265358979323846;

// The phase comes from the absolute frame number, not from a running sum, so a test can recompute
// any sample and compare it for exact equality.
float sineAt(double hz, float level, std::int64_t frame)
{
    const double t = static_cast<double>(frame) / kRate;
    return level * static_cast<float>(std::sin(2.0 * kPi * hz * t));
}

// A sine whose phase follows the frames pulled from it, so its output is a function of its own stream position.
class SineSource final : public Node
{
public:
    SineSource(double hz, float level) : Node(NodeKind::Generator), m_hz(hz), m_level(level) { start(); }
    std::int64_t framesPulled = 0;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override
    {
        for (int i = 0; i < ctx.frames; ++i) {
            out.left[i] = sineAt(m_hz, m_level, framesPulled + i);
            out.right[i] = out.left[i];
        }
        // Moves on only after the loop, which uses the old count as the number of the block's
        // first frame.
        framesPulled += ctx.frames;
    }

private:
    double m_hz;
    float m_level;
};

// Noise with impulses, DC runs, full-scale bursts and the odd NaN.
class NastySource final : public Node
{
public:
    NastySource() : Node(NodeKind::Generator) { start(); }

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override
    {
        std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
        // One kind is drawn per block: 1 is an impulse on the first frame, 2 a full-scale DC run,
        // 3 noise pushed to plus or minus one, 4 noise with a NaN at frame 7, and 0 plain noise. A
        // block of seven frames or fewer gets no NaN.
        const int kind = static_cast<int>(m_random() % 5);
        for (int i = 0; i < ctx.frames; ++i) {
            float x = noise(m_random);
            if (kind == 1)
                x = i == 0 ? 1.0f : 0.0f;
            else if (kind == 2)
                x = 1.0f;
            else if (kind == 3)
                x = x > 0.0f ? 1.0f : -1.0f;
            else if (kind == 4 && i == 7)
                x = std::numeric_limits<float>::quiet_NaN();
            out.left[i] = x;
            out.right[i] = -x;
        }
    }

private:
    // The fixed seed repeats the same signal on each run, so a failing round can be reproduced.
    std::mt19937 m_random{7};
};

struct Chain
{
    explicit Chain(std::shared_ptr<Node> source) : node(std::make_shared<TimePitch>(source))
    {
        engine.setOutput(node);
    }
    std::vector<float> left(int frames)
    {
        const auto interleaved = engine.renderOffline(frames);
        std::vector<float> l(static_cast<std::size_t>(frames));
        // The engine returns interleaved stereo, so frame i has its left sample at 2 * i.
        for (int i = 0; i < frames; ++i)
            l[static_cast<std::size_t>(i)] = interleaved[static_cast<std::size_t>(2 * i)];
        return l;
    }
    AudioEngine engine;
    std::shared_ptr<TimePitch> node;
};

// Frequency from rising zero crossings, interpolated between samples.
double measuredHz(const std::vector<float> &x)
{
    double first = -1.0;
    double last = -1.0;
    int crossings = 0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        if (x[i - 1] < 0.0f && x[i] >= 0.0f) {
            // A straight line between the two samples gives the crossing: -0.25 followed by 0.75
            // puts it 0.25 of a frame after the first.
            const double at = static_cast<double>(i - 1) + x[i - 1] / (x[i - 1] - x[i]);
            if (first < 0.0)
                first = at;
            else
                ++crossings;
            last = at;
        }
    }
    // The first crossing only starts the measurement, so `crossings` counts whole periods between
    // `first` and `last`. With fewer than two crossings there is no period to measure and the
    // result is 0.
    return crossings > 0 ? crossings * kRate / (last - first) : 0.0;
}

TEST(TimePitch, ShiftsPitchByCentsWhateverTheRate)
{
    struct Case
    {
        float rate;
        float cents;
        double expectedHz;
    };
    // 1200 cents are an octave, so 440 Hz becomes 880 whether the rate is 1 or 2, and a rate of 2
    // alone leaves 440. The others follow 2^(cents / 1200): -1000 cents gives about 247 Hz and
    // 3000 about 2489 Hz.
    const Case cases[] = {{1.0f, 1200.0f, 880.0}, {2.0f, 0.0f, 440.0}, {2.0f, 1200.0f, 880.0},
                          {0.5f, -1000.0f, 440.0 * std::pow(2.0, -1000.0 / 1200.0)},
                          {8.5f, 3000.0f, 440.0 * std::pow(2.0, 3000.0 / 1200.0)},
                          {0.5f, 3000.0f, 440.0 * std::pow(2.0, 3000.0 / 1200.0)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " cents " << c.cents);
        Chain chain(std::make_shared<SineSource>(440.0, 0.5f));
        chain.node->rate().setValue(c.rate);
        chain.node->pitch().setValue(c.cents);
        chain.left(24000); // settle
        EXPECT_NEAR(measuredHz(chain.left(24000)), c.expectedHz, c.expectedHz * 0.01);
    }
}

TEST(TimePitch, PullsRateTimesTheFramesItOutputs)
{
    for (const float rate : {0.5f, 2.0f, 8.5f, 12.0f}) {
        SCOPED_TRACE(rate);
        auto source = std::make_shared<SineSource>(440.0, 0.5f);
        Chain chain(source);
        chain.node->rate().setValue(rate);
        chain.left(4800);
        // Counting from here leaves out whatever was pulled while the stretcher started up. At
        // rate 2 the 96000 output frames should then take about 192000 input frames, give or take
        // 2 percent.
        const std::int64_t before = source->framesPulled;
        chain.left(96000);
        const double pulled = static_cast<double>(source->framesPulled - before);
        EXPECT_NEAR(pulled / 96000.0, rate, rate * 0.02);
    }
}

TEST(TimePitch, NeutralPassesInputUnchangedWithoutLatency)
{
    auto source = std::make_shared<SineSource>(1234.5, 0.7f);
    Chain chain(source);
    // No settling render here: output frame 0 must already be source frame 0, and the comparison
    // below allows no rounding difference.
    const auto out = chain.left(10000);
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(out[static_cast<std::size_t>(i)], sineAt(1234.5, 0.7f, i)) << "frame " << i;
}

TEST(TimePitch, FadesIntoAndOutOfTheStretcherWithoutAStep)
{
    constexpr float kLevel = 0.5f;
    constexpr double kHz = 440.0;
    auto source = std::make_shared<SineSource>(kHz, kLevel);
    Chain chain(source);
    std::vector<float> out = chain.left(9600);
    chain.node->pitch().setValue(1.0f); // one cent: the stretcher runs but the sound barely moves
    const auto in = chain.left(9600);
    chain.node->pitch().setValue(0.0f);
    const auto back = chain.left(9600);
    out.insert(out.end(), in.begin(), in.end());
    out.insert(out.end(), back.begin(), back.end());

    // A sine's steepest step between samples; a click jumps far beyond it.
    const double steepest = 2.0 * kPi * kHz * kLevel / kRate;
    // The limit comes to about 0.043, one and a half times the sine's own 0.029. The three renders
    // were joined first so that the seams between them are checked too.
    for (std::size_t i = 1; i < out.size(); ++i)
        ASSERT_LT(std::fabs(out[i] - out[i - 1]), 1.5 * steepest) << "frame " << i;

    // Going in, the stretched sound lines up with the dry one, so the fade does not dip or cancel.
    for (std::size_t block = 9600; block < 9600 + 4800; block += 128) {
        // A 440 Hz period lasts about 109 frames, so each block of 128 holds a whole one and its
        // peak should come close to the full level.
        double peak = 0.0;
        for (std::size_t i = block; i < block + 128; ++i)
            peak = std::max(peak, static_cast<double>(std::fabs(out[i])));
        EXPECT_NEAR(peak, kLevel, 0.1 * kLevel) << "block at " << block;
    }
    // And back out, it is neutral again: exactly the source, no latency.
    const auto after = chain.left(1000);
    // The position has to come from the source's own count: while the stretcher ran, the frames
    // pulled need not equal the frames rendered.
    const std::int64_t start = source->framesPulled - 1000;
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(after[static_cast<std::size_t>(i)], sineAt(kHz, kLevel, start + i)) << "frame " << i;
}

TEST(TimePitch, StaysFiniteAndBoundedUnderRandomAbuse)
{
    Chain chain(std::make_shared<NastySource>());
    std::mt19937 random(3);
    // Both ranges reach beyond the rates and pitches used in the other tests.
    std::uniform_real_distribution<float> rate(0.3f, 13.0f);
    std::uniform_real_distribution<float> cents(-1500.0f, 3500.0f);
    for (int round = 0; round < 300; ++round) {
        // Settings carry over between rounds, so a rate change can land on an unfinished pitch
        // ramp or on an infinite pitch. Only case 2 goes back to neutral.
        switch (random() % 4) {
        case 0: chain.node->rate().setValue(rate(random)); break;
        case 1: chain.node->pitch().rampTo(cents(random), 0.05f); break;
        case 2: chain.node->rate().setValue(1.0f); chain.node->pitch().setValue(0.0f); break;
        default: chain.node->pitch().setValue(std::numeric_limits<float>::infinity()); break;
        }
        const auto interleaved = chain.engine.renderOffline(static_cast<int>(1 + random() % 1500));
        for (const float x : interleaved) {
            ASSERT_TRUE(std::isfinite(x)) << "round " << round;
            // A loose bound, far above the source's peak of 1: it catches output that runs away,
            // not a small overshoot.
            ASSERT_LT(std::fabs(x), 32.0f) << "round " << round;
        }
    }
}

TEST(TimePitch, RendersFixedSettingsWithoutAllocating)
{
    if (!test::allocationCountingAvailable())
        GTEST_SKIP() << "sanitizers own malloc";
    Chain chain(std::make_shared<SineSource>(440.0, 0.5f));
    std::vector<float> buffer(2 * 128);
    auto render = [&](int blocks) {
        for (int b = 0; b < blocks; ++b)
            chain.engine.render_RT(buffer.data(), 128);
    };
    // Rendered before counting starts, so one-time allocations of the first blocks are left out.
    render(10);
    {
        test::CountAllocations counter;
        render(100);                       // neutral
        chain.node->pitch().setValue(700); // into the stretcher
        // 300 blocks of 128 frames are 0.8 s, which takes in the change of mode as well as steady
        // running.
        render(300);
        chain.node->pitch().setValue(0.0f); // and out again
        render(300);
        EXPECT_EQ(counter.count(), 0) << "fixed settings";
    }
}

// The dub-delay sweep from neutral: priming, a pitch glide, then pitch and rate moving together.
TEST(TimePitch, SweepRendersWithoutAllocating)
{
    if (!test::allocationCountingAvailable())
        GTEST_SKIP() << "sanitizers own malloc";
    Chain chain(std::make_shared<SineSource>(440.0, 0.5f));
    std::vector<float> buffer(2 * 128);
    // Counting starts before the very first render here, so first-use allocations would show up as
    // well.
    test::CountAllocations counter;
    for (int step = 0; step < 750; ++step) { // the dub-delay sweep, faster
        const float p = 4.0f * static_cast<float>(step + 1);
        chain.node->pitch().setValue(p);
        // Pitch climbs 4 cents a step and passes 1800 at step 450, where the rate starts at 1.025.
        // The last step, 749, reaches 3000 cents and a rate of 8.5.
        if (p > 1800.0f)
            chain.node->rate().setValue(1.0f + 0.025f * static_cast<float>(step - 449));
        for (int b = 0; b < 2; ++b)
            chain.engine.render_RT(buffer.data(), 128);
    }
    EXPECT_EQ(counter.count(), 0);
}

} // namespace
} // namespace tessarune::audio
