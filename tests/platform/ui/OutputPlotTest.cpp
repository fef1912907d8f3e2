/*
 * Lays seven samples out in a box 600 wide and 100 high and compares each point.
 */
#include "platform/ui/OutputPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(OutputPlot, DrawsSamplesAcrossTheBoxWithPlusOneAtTheTop)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Seven samples have six gaps, so they stand 100 apart. Height is (1 - sample) * 50, so 0.5
    // lands at 25; 3 and -inf stop at the edges and NaN sits on the middle line.
    const std::vector<float> samples{1.0f, -1.0f, 0.0f, 0.5f, 3.0f, -inf, nan};
    std::vector<QSGGeometry::Point2D> points(samples.size());
    tessarune::ui::fillPlotLine(samples.data(), int(samples.size()), 600.0f, 100.0f, points.data());

    const std::vector<std::pair<float, float>> expected{{0, 0},   {100, 100}, {200, 50}, {300, 25},
                                                        {400, 0}, {500, 100}, {600, 50}};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_FLOAT_EQ(points[i].x, expected[i].first) << i;
        EXPECT_FLOAT_EQ(points[i].y, expected[i].second) << i;
    }
}

} // namespace
