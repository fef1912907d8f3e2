/*
 * Renders sines or a single click through the ladder filter offline and judges it from the samples
 * alone. The first three tests take their readings from gainAt, which builds a new engine and
 * filter on each call, so no filter state leaks from one frequency to the next. The last two set
 * up their own rig, since one needs a click and the other a cutoff that moves during the render.
 */
#include "platform/audio/effects/MoogLadderFilter.h"

#include "EffectTestSupport.h"

#include <gtest/gtest.h>

namespace tessarune::audio::effects {
namespace {

using namespace testing;

// Gain of the filter for a quiet sine (the ladder is linear at this level), measured after it settles.
double gainAt(float cutoffHz, float resonance, double hz)
{
    constexpr float kLevel = 0.01f;
    AudioEngine engine;
    auto filter = std::make_shared<MoogLadderFilter>(std::make_shared<SignalSource>(sine(hz, kLevel)), cutoffHz,
                                                     resonance);
    engine.setOutput(filter);
    const auto out = render(engine, frameAt(0.25));
    // The window holds 4800 frames, so a multiple of 10 Hz fits whole cycles (60 Hz gives 6) and
    // the reading has no leakage from a cut-off cycle.
    return amplitudeAt(out.left, hz, frameAt(0.15), frameAt(0.25)) / kLevel;
}

TEST(MoogLadderFilter, FallsTwentyFourDbPerOctaveAboveCutoff)
{
    for (double hz : {1600.0, 3200.0}) {
        // The lower tone is on top, so a falling response gives a positive number. An ideal
        // four-pole at 800 and 1600 Hz, 4 and 8 times the cutoff, gives 20 log10(65^2 / 17^2) =
        // 23.3 dB, inside the tolerance.
        const double slope = toDb(gainAt(200.0f, 0.05f, hz / 2) / gainAt(200.0f, 0.05f, hz));
        EXPECT_NEAR(slope, 24.0, 2.0) << "octave below " << hz << " Hz";
    }
}

TEST(MoogLadderFilter, ResonancePeakRisesWithResonance)
{
    double previous = -100.0;
    for (float resonance : {0.3f, 0.6f, 0.9f}) {
        // Dividing by the gain at 60 Hz, far below the cutoff, cancels level changes that affect
        // the whole passband.
        const double peak = toDb(gainAt(1000.0f, resonance, 1000.0) / gainAt(1000.0f, resonance, 60.0));
        EXPECT_GT(peak, previous + 3.0) << "resonance " << resonance;
        previous = peak;
    }
    EXPECT_GT(previous, 15.0);
}

TEST(MoogLadderFilter, ResonantPeakSitsAtTheCutoff)
{
    for (float cutoff : {250.0f, 1000.0f, 4000.0f, 10000.0f}) {
        double bestHz = 0.0, bestGain = 0.0;
        // Steps of 2% are finer than the 10% tolerance. A peak beyond the sweep would pick an
        // edge, 0.7 or about 1.3, and fail.
        for (double ratio = 0.7; ratio <= 1.3; ratio *= 1.02) {
            const double g = gainAt(cutoff, 0.9f, cutoff * ratio);
            if (g > bestGain)
                bestGain = g, bestHz = cutoff * ratio;
        }
        EXPECT_NEAR(bestHz / cutoff, 1.0, 0.1) << "cutoff " << cutoff;
    }
}

TEST(MoogLadderFilter, SelfOscillatesSteadilyAtTheTop)
{
    AudioEngine engine;
    auto kick = std::make_shared<SignalSource>([](std::int64_t t) { return t == 0 ? 0.5f : 0.0f; });
    auto filter = std::make_shared<MoogLadderFilter>(kick, 1000.0f, 0.99f);
    engine.setOutput(filter);
    const auto out = render(engine, frameAt(3.0));
    const double early = rms(out.left, frameAt(2.0), frameAt(2.5));
    const double late = rms(out.left, frameAt(2.5), frameAt(3.0));
    EXPECT_GT(late, 0.01);
    EXPECT_NEAR(toDb(late / early), 0.0, 0.5);
    // Two sign changes make a cycle, so 1000 Hz over half a second gives 1000 crossings.
    int crossings = 0;
    for (std::size_t n = frameAt(2.5); n < frameAt(3.0); ++n)
        crossings += (out.left[n - 1] < 0.0f) != (out.left[n] < 0.0f);
    EXPECT_NEAR(crossings, 1000, 100) << "the tone sits near the cutoff";
    EXPECT_LT(largestStep(out.left, 0, out.left.size()), 1.0f);
    for (float v : out.left)
        ASSERT_LT(std::fabs(v), 2.0f);
}

TEST(MoogLadderFilter, CutoffMovedEveryBlockStaysSmooth)
{
    AudioEngine engine;
    auto filter = std::make_shared<MoogLadderFilter>(std::make_shared<SignalSource>(sine(220.0, 0.5f)), 300.0f, 0.5f);
    engine.setOutput(filter);
    int step = 0;
    const auto out = render(engine, frameAt(1.0), 800, [&](std::int64_t) {
        filter->cutoff.setValue(step++ % 2 ? 300.0f : 6000.0f); // 60 moves a second, far apart
    });
    // A sine of 220 Hz at 0.5 moves at most 0.015 per sample, times the filter's gain (about 1 here).
    EXPECT_LT(largestStep(out.left, 0, out.left.size()), 0.03f);
}

} // namespace
} // namespace tessarune::audio::effects
