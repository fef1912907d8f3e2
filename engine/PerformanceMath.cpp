/*
 * Maps tilt and touch readings to lead points, beat-repeat bands and filter settings, by linear
 * formulas with clamped results and by chains of range tests whose first match wins.
 */
#include "engine/PerformanceMath.h"

#include <algorithm>

namespace performance {

QPointF tiltPoint(double x, double y)
{
    const float px = std::clamp(0.5f - 0.5f * float(y), 0.0f, 1.0f);
    const float py = std::clamp(0.5f - 0.5f * float(x), 0.0f, 1.0f);
    return {px, py};
}

Level tiltLevel(double x)
{
    // Both ends are included, so a shared edge belongs to the earlier test: 0.4 gives 0, not 2.
    auto within = [x](double lo, double hi) { return x >= lo && x <= hi; };
    if (within(0.4, 1.4))
        return {0};
    if (within(0.3, 0.4))
        return {2};
    if (within(0.2, 0.3) || within(0.1, 0.2))
        return {3};
    if (within(-0.1, 0.1) || within(-0.2, -0.1))
        return {4};
    if (within(-0.3, -0.2) || within(-0.4, -0.3))
        return {3};
    if (within(-0.5, -0.4))
        return {2};
    return {0, x >= -1.1 && x < -0.5};
}

float tiltCutoff(double x)
{
    // Level gives 8000; the limits are met at x = 1 (1000) and x = -1 (15000).
    return std::clamp(8000.0f - 7000.0f * float(x), 1000.0f, 15000.0f);
}

double touchDiagonal(const QPointF &first)
{
    return (1.0 - first.y() + first.x()) * 0.5;
}

Level touchLevel(double h)
{
    if (h >= 0.95 && h < 2.0)
        return {5};
    if (h >= 0.90 && h < 0.95)
        return {4};
    if (h >= 0.85 && h < 0.90)
        return {3};
    if (h >= 0.80 && h < 0.85)
        return {2};
    if (h >= 0.75 && h < 0.80)
        return {1};
    // Exactly 0.75 has already returned 1 above.
    return {0, h >= 0.0 && h <= 0.75};
}

float touchResonance(const QPointF &second)
{
    // The top edge (y = 0) gives 0.99, the bottom edge 0.1.
    return std::clamp((1.0f - float(second.y())) * 0.89f + 0.1f, 0.1f, 0.99f);
}

float touchCutoff(const QPointF &second)
{
    return std::clamp(float(second.x()) * 9797.9795f + 202.0202f, 300.0f, 10000.0f);
}

float touchDrumsCutoff(double x)
{
    // The upper limit is reached at x = 0.5: 0.5 * 39400 + 300 = 20000.
    return std::clamp(float(x) * 39400.0f + 300.0f, 300.0f, 20000.0f);
}

bool touchMovesDrumFilter(double x, double y, bool gateMode)
{
    return (x < 0.5 && y > 0.5) || gateMode;
}

} // namespace performance
