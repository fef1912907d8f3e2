/*
 * Drives a Parameter by hand, without an engine: a command from setValue or rampTo, then
 * beginBlock_RT, which picks it up at a given sample rate, then next_RT or advanceBlock_RT to step
 * the level by frames. value() gives the commanded target at once, while the _RT calls give the
 * level on its way there.
 */
#include "platform/audio/Parameter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tessarune::audio {
namespace {

constexpr double kRate = 48000.0;

TEST(Parameter, RampReachesTargetOnTimeInEvenSteps)
{
    Parameter p(0.0f, 0.0f, 1.0f);
    p.rampTo(1.0f, 0.01f); // 480 frames
    p.beginBlock_RT(kRate);
    float previous = p.current_RT();
    for (int i = 0; i < 479; ++i) {
        const float v = p.next_RT();
        EXPECT_NEAR(v - previous, 1.0f / 480.0f, 1e-5);
        previous = v;
    }
    // After 479 of 480 steps the level is near 0.998; the last step must land on 1 and stay there.
    EXPECT_LT(p.current_RT(), 1.0f);
    EXPECT_FLOAT_EQ(p.next_RT(), 1.0f);
    EXPECT_FLOAT_EQ(p.next_RT(), 1.0f);
}

TEST(Parameter, SetValueGlidesBrieflyAndClampsToRange)
{
    Parameter p(0.5f, 0.0f, 1.0f, 0.005f);
    p.setValue(7.0f);
    EXPECT_FLOAT_EQ(p.value(), 1.0f);
    p.beginBlock_RT(kRate);
    EXPECT_LT(p.next_RT(), 0.6f); // no jump on the first frame
    // One frame of the 240-frame glide is already used, so 240 more run past its end without
    // overshoot.
    EXPECT_FLOAT_EQ(p.advanceBlock_RT(240), 1.0f);
}

TEST(Parameter, NonFiniteValuesAreIgnored)
{
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        Parameter p(0.25f, 0.0f, 1.0f);
        p.setValue(bad);
        p.rampTo(bad, 1.0f);
        p.beginBlock_RT(kRate);
        // A whole second would finish the ramp, had one been taken on.
        EXPECT_FLOAT_EQ(p.advanceBlock_RT(48000), 0.25f);
        EXPECT_FLOAT_EQ(p.value(), 0.25f);
    }
}

TEST(Parameter, ZeroSmoothingLandsOnTheNextFrameAndLatestCommandWins)
{
    Parameter p(0.0f, -10.0f, 10.0f, 0.0f);
    p.setValue(3.0f);
    p.setValue(-2.0f);
    p.beginBlock_RT(kRate);
    EXPECT_FLOAT_EQ(p.next_RT(), -2.0f);
}

TEST(Parameter, RampWithAStartLevelGlidesThereThenRampsFromIt)
{
    Parameter p(1.0f, 0.0f, 10.0f, 0.005f); // 240 frames of glide
    p.rampTo(0.5f, 0.01f, 0.0f);             // then 480 frames up to 0.5
    EXPECT_FLOAT_EQ(p.value(), 0.5f);
    p.beginBlock_RT(kRate);
    EXPECT_GT(p.next_RT(), 0.9f); // no jump down to the start level
    EXPECT_NEAR(p.advanceBlock_RT(239), 0.0f, 1e-5);
    EXPECT_NEAR(p.next_RT(), 0.5f / 480.0f, 1e-5);
    // 1 + 239 frames into the ramp is half of its 480, hence 0.25.
    EXPECT_NEAR(p.advanceBlock_RT(239), 0.25f, 1e-5);
    EXPECT_FLOAT_EQ(p.advanceBlock_RT(1000), 0.5f);
    EXPECT_FALSE(p.isRamping_RT());

    // A later command replaces the whole swell, and one of no length is a plain glide to its value.
    p.rampTo(2.0f, 0.0f, 0.0f);
    p.beginBlock_RT(kRate);
    EXPECT_GT(p.next_RT(), 0.5f);
    EXPECT_FLOAT_EQ(p.advanceBlock_RT(240), 2.0f);
}

} // namespace
} // namespace tessarune::audio
