/*
 * Pins the mappings from tilt and touch positions to filter values and to a Level. One call
 * returns both the beatLoopIndex and the logEmptyLine flag, so the tables check the two together,
 * mostly at the edges where a band begins or ends.
 */
#include "engine/PerformanceMath.h"

#include <gtest/gtest.h>

namespace performance {
namespace {

TEST(PerformanceMath, TiltPointLevelAndCutoff)
{
    const QPointF p = tiltPoint(0.05, -0.2);
    EXPECT_NEAR(p.x(), 0.6, 1e-6);
    EXPECT_NEAR(p.y(), 0.475, 1e-6);
    // The three results fit 8000 - 7000 * x with x held to -1..1: 0.05 gives 7650, and 1.2 counts
    // as 1 and gives 1000.
    EXPECT_FLOAT_EQ(tiltCutoff(0.05), 7650.0f);
    EXPECT_FLOAT_EQ(tiltCutoff(1.2), 1000.0f);
    EXPECT_FLOAT_EQ(tiltCutoff(-1.2), 15000.0f);
    EXPECT_EQ(tiltPoint(3.0, -3.0), QPointF(1.0, 0.0));

    struct Case { double x; int level; bool emptyLine; };
    // The two sides are not mirror images: 0.4 is already level 0, while -0.4 is still level 3.
    // Level 0 asks for the empty line at -0.7 and -1.1, but not at -1.2 or on the positive side.
    const Case cases[] = {
        {0.05, 4, false}, {0.3, 2, false},  {0.1, 3, false},  {-0.2, 4, false}, {-0.4, 3, false},
        {-0.5, 2, false}, {-0.7, 0, true},  {1.5, 0, false},  {0.4, 0, false},  {-1.1, 0, true},
        {-1.2, 0, false},
    };
    for (const auto &c : cases) {
        const Level l = tiltLevel(c.x);
        EXPECT_EQ(l.beatLoopIndex, c.level) << c.x;
        EXPECT_EQ(l.logEmptyLine, c.emptyLine) << c.x;
    }
}

TEST(PerformanceMath, TouchDiagonalBands)
{
    EXPECT_DOUBLE_EQ(touchDiagonal({1, 0}), 1.0);
    EXPECT_DOUBLE_EQ(touchDiagonal({0.5, 0.5}), 0.5);
    struct Case { double h; int level; bool emptyLine; };
    // From 0.75 up the bands are 0.05 wide and a lower edge belongs to its own band: 0.75 is level
    // 1, 0.7499 is level 0. A negative value is level 0 without the empty line.
    const Case cases[] = {
        {1.0, 5, false}, {0.95, 5, false}, {0.9, 4, false}, {0.85, 3, false}, {0.8, 2, false},
        {0.75, 1, false}, {0.7499, 0, true}, {0.5, 0, true}, {0.0, 0, true}, {-0.1, 0, false},
    };
    for (const auto &c : cases) {
        const Level l = touchLevel(c.h);
        EXPECT_EQ(l.beatLoopIndex, c.level) << c.h;
        EXPECT_EQ(l.logEmptyLine, c.emptyLine) << c.h;
    }
}

TEST(PerformanceMath, SecondFingerAndDrumSweepLimits)
{
    EXPECT_FLOAT_EQ(touchCutoff({0, 0.5}), 300.0f);
    EXPECT_FLOAT_EQ(touchCutoff({1, 0.5}), 10000.0f);
    EXPECT_FLOAT_EQ(touchResonance({0.5, 0}), 0.99f);
    EXPECT_FLOAT_EQ(touchResonance({0.5, 1}), 0.1f);
    EXPECT_FLOAT_EQ(touchDrumsCutoff(0.25), 10150.0f);
    EXPECT_FLOAT_EQ(touchDrumsCutoff(1.0), 20000.0f);
    EXPECT_TRUE(touchMovesDrumFilter(0.25, 0.75, false));
    EXPECT_FALSE(touchMovesDrumFilter(0.6, 0.75, false));
    EXPECT_TRUE(touchMovesDrumFilter(0.6, 0.2, true));
}

} // namespace
} // namespace performance
