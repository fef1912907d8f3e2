/*
 * Checks the delay's repeats, its changes of time and its zero-time case on rendered output. A
 * single click shows when the repeats come and how much each one keeps, while steady sines show
 * steps or deviations from the input. Parameters are given in the constructor or set later through
 * setValue, before the render or from its callback at a block start.
 */
#include "platform/audio/effects/Delay.h"

#include "EffectTestSupport.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tessarune::audio::effects {
namespace {

using namespace testing;

TEST(Delay, RepeatsAtItsTimeAndDecaysByTheFeedback)
{
    AudioEngine engine;
    auto click = std::make_shared<SignalSource>([](std::int64_t t) { return t == 0 ? 1.0f : 0.0f; });
    // Fully wet, so the click itself is not heard and the output must sum to zero up to the first
    // repeat.
    auto delay = std::make_shared<Delay>(click, 0.25f, 50.0f, 15000.0f, 100.0f);
    engine.setOutput(delay);
    const auto out = render(engine, frameAt(1.2));
    EXPECT_FLOAT_EQ(out.left[frameAt(0.25)], 1.0f) << "first repeat, on the frame";
    EXPECT_FLOAT_EQ(std::accumulate(out.left.begin(), out.left.begin() + static_cast<long>(frameAt(0.25)), 0.0f), 0.0f);
    // The feedback low-pass smears later repeats but keeps their area, which halves each time.
    const auto area = [&](double at) {
        // The window opens 10 ms before the repeat and closes 100 ms after it, wide enough for the
        // smear and clear of the neighbours 250 ms away.
        return std::accumulate(out.left.begin() + static_cast<long>(frameAt(at - 0.01)),
                               out.left.begin() + static_cast<long>(frameAt(at + 0.1)), 0.0);
    };
    for (double at : {0.5, 0.75, 1.0})
        EXPECT_NEAR(area(at) / area(at - 0.25), 0.5, 0.01) << "repeat at " << at << " s";
}

TEST(Delay, TimeChangeCrossFadesWithoutClick)
{
    AudioEngine engine;
    // Feedback of 60 can add up to 1 / (1 - 0.6) = 2.5 times the input, which turns the sine's
    // step of 0.029 into about 0.072, just under the bound below.
    auto delay = std::make_shared<Delay>(std::make_shared<SignalSource>(sine(440.0, 0.5f)), 0.1f, 60.0f, 15000.0f,
                                         100.0f);
    engine.setOutput(delay);
    const auto out = render(engine, frameAt(1.5), 128, [&](std::int64_t frame) {
        // The changes go to a time that is no whole number of frames at 48 kHz (15057.6), then to
        // zero, then to a much longer one.
        if (frame == 128 * 100)
            delay->time.setValue(0.3137f);
        if (frame == 128 * 200)
            delay->time.setValue(0.0f);
        if (frame == 128 * 300)
            delay->time.setValue(4.0f);
    });
    // A 440 Hz sine moves by at most 0.029 a sample at 0.5; the loop's gain of 2.5 raises that.
    EXPECT_LT(largestStep(out.left, 0, out.left.size()), 0.08f);
}

TEST(Delay, TimeZeroPassesTheInputThrough)
{
    AudioEngine engine;
    auto source = std::make_shared<SignalSource>(sine(1000.0, 0.9f));
    auto delay = std::make_shared<Delay>(source, 1.0f, 50.0f, 15000.0f, 50.0f);
    // High feedback and a mostly wet mix would show up plainly if they still counted at time zero.
    delay->feedback.setValue(90.0f);
    delay->time.setValue(0.0f);
    delay->dryWet.setValue(90.0f);
    engine.setOutput(delay);
    const auto out = render(engine, frameAt(0.5));
    for (std::size_t n = 0; n < out.left.size(); ++n)
        ASSERT_NEAR(out.left[n], 0.9 * std::sin(2.0 * M_PI * 1000.0 * static_cast<double>(n) / kRate), 1e-5) << n;
}

} // namespace
} // namespace tessarune::audio::effects
