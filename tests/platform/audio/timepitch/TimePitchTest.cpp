#include "AllocationCounter.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/timepitch/TimePitch.h"

#include <rubberband/RubberBandStretcher.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace tessarune::audio {
namespace {

constexpr double kRate = 48000.0;
constexpr double kPi = 3.14159265358979323846;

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
        framesPulled += ctx.frames;
    }

private:
    double m_hz;
    float m_level;
};

// A click every kClickPeriod frames of its own stream, as a drum pattern's hits.
constexpr int kClickPeriod = 9600;
float clickAt(std::int64_t frame) { return frame % kClickPeriod == 0 ? 0.8f : 0.0f; }

class ClickSource final : public Node
{
public:
    ClickSource() : Node(NodeKind::Generator) { start(); }

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override
    {
        for (int i = 0; i < ctx.frames; ++i)
            out.left[i] = out.right[i] = clickAt(m_frames + i);
        m_frames += ctx.frames;
    }

private:
    std::int64_t m_frames = 0;
};

// Milliseconds before each click's peak during which the sound already stands above a tenth of that peak,
// the median over the clicks from `from` on: what a softened attack carries ahead of its hit.
double preEchoMs(const std::vector<float> &out, std::size_t from)
{
    const auto loudest = std::max_element(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
                                          [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    // Each click is looked for within half a period either side of where the loudest one falls.
    std::size_t centre = static_cast<std::size_t>(loudest - out.begin()) % kClickPeriod;
    while (centre < from + kClickPeriod / 2)
        centre += kClickPeriod;
    std::vector<double> spans;
    for (; centre + kClickPeriod / 2 < out.size(); centre += kClickPeriod) {
        std::size_t peak = centre - kClickPeriod / 2;
        for (std::size_t i = peak; i < centre + kClickPeriod / 2; ++i)
            if (std::fabs(out[i]) > std::fabs(out[peak]))
                peak = i;
        std::size_t first = peak;
        for (std::size_t i = peak - kClickPeriod / 2; i < peak; ++i) {
            if (std::fabs(out[i]) > 0.1f * std::fabs(out[peak])) {
                first = i;
                break;
            }
        }
        spans.push_back(static_cast<double>(peak - first) * 1000.0 / kRate);
    }
    std::nth_element(spans.begin(), spans.begin() + static_cast<std::ptrdiff_t>(spans.size() / 2), spans.end());
    return spans.empty() ? 0.0 : spans[spans.size() / 2];
}

// The same click train pitch-shifted by Rubber Band on its own, with the node's options, fed as a live
// stream in small blocks.
std::vector<float> libraryShifted(double cents, int frames)
{
    RubberBand::RubberBandStretcher stretcher(static_cast<std::size_t>(kRate), 2, TimePitch::stretcherOptions(),
                                              1.0, std::pow(2.0, cents / 1200.0));
    constexpr int kBlock = 128;
    stretcher.setMaxProcessSize(kBlock);
    std::vector<float> in(kBlock);
    std::vector<float> left(kBlock);
    std::vector<float> right(kBlock);
    std::vector<float> out;
    for (std::int64_t fed = 0; static_cast<int>(out.size()) < frames; fed += kBlock) {
        for (int i = 0; i < kBlock; ++i)
            in[static_cast<std::size_t>(i)] = clickAt(fed + i);
        const float *channels[2] = {in.data(), in.data()};
        stretcher.process(channels, kBlock, false);
        for (int available; (available = stretcher.available()) > 0;) {
            float *dest[2] = {left.data(), right.data()};
            const auto got = stretcher.retrieve(dest, static_cast<std::size_t>(std::min(available, kBlock)));
            out.insert(out.end(), left.begin(), left.begin() + static_cast<std::ptrdiff_t>(got));
        }
    }
    return out;
}

// Noise with impulses, DC runs, full-scale bursts and the odd NaN.
class NastySource final : public Node
{
public:
    NastySource() : Node(NodeKind::Generator) { start(); }

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override
    {
        std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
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
        for (int i = 0; i < frames; ++i)
            l[static_cast<std::size_t>(i)] = interleaved[static_cast<std::size_t>(2 * i)];
        return l;
    }
    // The same, rendered block by block.
    std::vector<float> inBlocks(int frames, int blockFrames)
    {
        std::vector<float> l;
        for (int done = 0; done < frames; done += blockFrames) {
            const auto block = left(std::min(blockFrames, frames - done));
            l.insert(l.end(), block.begin(), block.end());
        }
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
            const double at = static_cast<double>(i - 1) + x[i - 1] / (x[i - 1] - x[i]);
            if (first < 0.0)
                first = at;
            else
                ++crossings;
            last = at;
        }
    }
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

// A steady tone keeps its level at every pitch the node takes and every rate the pad box offers, rendered in
// the small blocks of a live device. The tone already plays when the setting moves, as under a player's knob.
TEST(TimePitch, KeepsTheLevelOfASteadyToneAtEveryPitchAndRate)
{
    const float cents[] = {-1000.0f, -900.0f, -800.0f, -700.0f, -300.0f, 100.0f, 500.0f,
                           700.0f,   1000.0f, 1200.0f, 1900.0f, 2400.0f, 3000.0f};
    const float rates[] = {0.5f, 1.0f, 2.0f, 5.0f};
    for (const float rate : rates) {
        for (const float c : cents) {
            SCOPED_TRACE(testing::Message() << "rate " << rate << " cents " << c);
            Chain chain(std::make_shared<SineSource>(440.0, 0.5f));
            chain.inBlocks(12000, 128);
            chain.node->rate().setValue(rate);
            chain.node->pitch().setValue(c);
            chain.inBlocks(9600, 128); // into the stretcher
            const auto out = chain.inBlocks(4 * 48000, 128);
            double energy = 0.0;
            for (const float x : out)
                energy += static_cast<double>(x) * x;
            const double level = std::sqrt(energy / static_cast<double>(out.size())) * std::sqrt(2.0);
            EXPECT_NEAR(20.0 * std::log10(level / 0.5), 0.0, 0.5) << "dB against the input";
        }
    }
}

// Drum hits shifted up keep their attack: no more sound ahead of each hit than the library gives alone.
TEST(TimePitch, ShiftedClicksCarryNoMorePreEchoThanTheLibraryAlone)
{
    for (const float cents : {700.0f, 1200.0f, -500.0f}) {
        SCOPED_TRACE(testing::Message() << "cents " << cents);
        Chain chain(std::make_shared<ClickSource>());
        chain.node->pitch().setValue(cents);
        const auto node = chain.inBlocks(20 * kClickPeriod, 128);
        const double ours = preEchoMs(node, 4 * kClickPeriod);
        const double library = preEchoMs(libraryShifted(cents, 20 * kClickPeriod), 4 * kClickPeriod);
        EXPECT_LE(ours, library + 0.5) << "ms before the peak, against " << library << " ms from the library";
    }
}

TEST(TimePitch, PullsRateTimesTheFramesItOutputs)
{
    for (const float rate : {0.5f, 2.0f, 8.5f, 12.0f}) {
        SCOPED_TRACE(rate);
        auto source = std::make_shared<SineSource>(440.0, 0.5f);
        Chain chain(source);
        chain.node->rate().setValue(rate);
        chain.left(12000); // past the priming, which runs longest at the fastest rates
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
    for (std::size_t i = 1; i < out.size(); ++i)
        ASSERT_LT(std::fabs(out[i] - out[i - 1]), 1.5 * steepest) << "frame " << i;

    // Going in, the stretched sound lines up with the dry one, so the fade does not dip or cancel.
    for (std::size_t block = 9600; block < 9600 + 4800; block += 128) {
        double peak = 0.0;
        for (std::size_t i = block; i < block + 128; ++i)
            peak = std::max(peak, static_cast<double>(std::fabs(out[i])));
        EXPECT_NEAR(peak, kLevel, 0.1 * kLevel) << "block at " << block;
    }
    // And back out, it is neutral again: exactly the source, no latency.
    const auto after = chain.left(1000);
    const std::int64_t start = source->framesPulled - 1000;
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(after[static_cast<std::size_t>(i)], sineAt(kHz, kLevel, start + i)) << "frame " << i;
}

TEST(TimePitch, StaysFiniteAndBoundedUnderRandomAbuse)
{
    Chain chain(std::make_shared<NastySource>());
    std::mt19937 random(3);
    std::uniform_real_distribution<float> rate(0.3f, 13.0f);
    std::uniform_real_distribution<float> cents(-1500.0f, 3500.0f);
    for (int round = 0; round < 300; ++round) {
        switch (random() % 4) {
        case 0: chain.node->rate().setValue(rate(random)); break;
        case 1: chain.node->pitch().rampTo(cents(random), 0.05f); break;
        case 2: chain.node->rate().setValue(1.0f); chain.node->pitch().setValue(0.0f); break;
        default: chain.node->pitch().setValue(std::numeric_limits<float>::infinity()); break;
        }
        const auto interleaved = chain.engine.renderOffline(static_cast<int>(1 + random() % 1500));
        for (const float x : interleaved) {
            ASSERT_TRUE(std::isfinite(x)) << "round " << round;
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
    render(10);
    {
        test::CountAllocations counter;
        render(100);                       // neutral
        chain.node->pitch().setValue(700); // into the stretcher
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
    test::CountAllocations counter;
    for (int step = 0; step < 750; ++step) { // the dub-delay sweep, faster
        const float p = 4.0f * static_cast<float>(step + 1);
        chain.node->pitch().setValue(p);
        if (p > 1800.0f)
            chain.node->rate().setValue(1.0f + 0.025f * static_cast<float>(step - 449));
        for (int b = 0; b < 2; ++b)
            chain.engine.render_RT(buffer.data(), 128);
    }
    EXPECT_EQ(counter.count(), 0);
}

} // namespace
} // namespace tessarune::audio
