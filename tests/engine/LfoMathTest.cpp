/*
 * Checks the sweep formulas with fixed inputs, so no clock or audio has to run. The last test
 * instead feeds each result of stepDubDelay back in as the next input until the step reports that
 * it is finished.
 */
#include "engine/LfoMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lfo {
namespace {

TEST(LfoMath, PeriodFollowsStepAndTempo)
{
    struct Case { float index; float tempo; double seconds; };
    // Each whole step halves the time: at tempo 120, index 4.7 loses its fraction and gives 32 /
    // 2^4 = 2 s. Indexes above 8 count as 8 and negative ones as 0.
    const Case cases[] = {
        {0.0f, 120.0f, 32.0}, {1.0f, 120.0f, 16.0}, {4.7f, 120.0f, 2.0}, {8.0f, 120.0f, 0.125},
        {8.0f, 60.0f, 0.25},  {9.0f, 120.0f, 0.125}, {42.0f, 120.0f, 0.125}, {-3.0f, 120.0f, 32.0},
    };
    for (const auto &c : cases) {
        const auto period = periodSeconds(c.index, c.tempo);
        ASSERT_TRUE(period.has_value()) << c.index;
        EXPECT_NEAR(*period, c.seconds, 1e-6) << c.index << " at " << c.tempo;
    }
}

TEST(LfoMath, NoPeriodForATempoThatGivesNone)
{
    for (float tempo : {0.0f, -10.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_FALSE(periodSeconds(1.0f, tempo).has_value()) << tempo;
}

TEST(LfoMath, ValueIsASineOfTheClockPhase)
{
    EXPECT_NEAR(valueAt(0.0, 2.0), 0.0, 1e-12);
    EXPECT_NEAR(valueAt(0.5, 2.0), 1.0, 1e-12);
    // 101.5 / 2 is 50.75 periods, and only the .75 matters, which puts the sine at -1.
    EXPECT_NEAR(valueAt(101.5, 2.0), -1.0, 1e-9);
}

TEST(LfoMath, CutoffMappingAndLimits)
{
    EXPECT_FLOAT_EQ(cutoffFor(0.0), 10150.0f);
    EXPECT_FLOAT_EQ(cutoffFor(1.0), 20000.0f);
    EXPECT_FLOAT_EQ(cutoffFor(-1.0), 300.0f);
    EXPECT_FLOAT_EQ(cutoffFor(-0.5), 5225.0f);
}

TEST(LfoMath, DubDelaySweepFromNeutralTakes750Steps)
{
    float pitch = 0.0f, rate = 1.0f;
    int steps = 0, firstRateStep = 0;
    DubDelayState s;
    // The rate first rises on step 451, then gains 0.025 on each of 300 steps. The cap of 10000
    // ends the loop if finished never turns true.
    do {
        s = stepDubDelay(pitch, rate);
        ++steps;
        if (s.rate > rate && firstRateStep == 0)
            firstRateStep = steps;
        pitch = s.pitch;
        rate = s.rate;
    } while (!s.finished && steps < 10000);
    EXPECT_EQ(steps, 750);
    EXPECT_EQ(firstRateStep, 451);
    EXPECT_NEAR(rate, 1.0f + 300 * 0.025f, 1e-3); // near 8.5 before the reset
}

} // namespace
} // namespace lfo
