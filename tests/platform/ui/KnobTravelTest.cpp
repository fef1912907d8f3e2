/*
 * Checks the arithmetic behind a knob: value to fraction of travel, fraction back to value, and
 * pointer position to angle. The cases gather at the edges, where rounding, NaN or the wrap of an
 * angle could push a result out of range.
 */
#include "platform/ui/KnobTravel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace tessarune::ui;

TEST(KnobTravel, ShowsAValueOutsideTheRangeAtItsNearerEnd)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { double value, from, to, fraction; };
    // 10200 is the midpoint, 9800 of 19600. The range 2...2 has no width to divide by and gives 0,
    // as NaN does.
    for (const Case c : {Case{400, 400, 20000, 0.0}, Case{20000, 400, 20000, 1.0}, Case{10200, 400, 20000, 0.5},
                         Case{300, 50, 240, 1.0}, Case{-5, 0, 8, 0.0}, Case{nan, 0, 8, 0.0}, Case{3, 2, 2, 0.0}}) {
        EXPECT_DOUBLE_EQ(knob::fractionOf(c.value, c.from, c.to), c.fraction) << c.value << " in " << c.from << "..." << c.to;
    }
}

TEST(KnobTravel, EveryValueItGivesLiesWithinTheRange)
{
    for (const double f : {-1.0, -0.0001, 0.0, 0.3, 1.0, 1.0001, 7.0, std::numeric_limits<double>::quiet_NaN()}) {
        for (const auto &[from, to] : {std::pair{0.0, 0.99}, std::pair{1000.0, 20000.0}, std::pair{0.1, 0.3}}) {
            const double v = knob::valueAt(f, from, to);
            // There is no tolerance, as from + (to - from) can round past `to`. A NaN result would
            // fail both comparisons.
            EXPECT_GE(v, from);
            EXPECT_LE(v, to);
        }
    }
    EXPECT_DOUBLE_EQ(knob::valueAt(1.0, 0.0, 0.3), 0.3);
    EXPECT_DOUBLE_EQ(knob::valueAt(0.5, 0.0, 8.0), 4.0);
}

TEST(KnobTravel, PointerAnglesRunClockwiseFromStraightUpAndStepsTakeTheShortWayRound)
{
    EXPECT_NEAR(knob::pointerAngle(0, -1), 0.0, 1e-12);              // above the centre
    EXPECT_NEAR(knob::pointerAngle(1, 0), std::numbers::pi / 2, 1e-12); // right of it
    // Travel covers 270 degrees and leaves the gap at the bottom.
    EXPECT_NEAR(knob::angleOf(0.0), -0.75 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(knob::angleOf(1.0), 0.75 * std::numbers::pi, 1e-12);
    // Across the bottom, where atan2 jumps from +pi to -pi.
    EXPECT_NEAR(knob::angleStep(0.9 * std::numbers::pi, -0.9 * std::numbers::pi), 0.2 * std::numbers::pi, 1e-12);
    // The plain difference is 1.8 pi; taking off a full turn leaves -0.2 pi.
    EXPECT_NEAR(knob::angleStep(-0.9 * std::numbers::pi, 0.9 * std::numbers::pi), -0.2 * std::numbers::pi, 1e-12);
}

} // namespace
