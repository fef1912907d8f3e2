#include "platform/ui/KnobTravel.h"

#include <algorithm>
#include <cmath>

namespace tessarune::ui::knob {

double fractionOf(double value, double from, double to)
{
    const double span = to - from;
    if (std::isnan(value) || !(span > 0.0))
        return 0.0;
    return std::clamp((value - from) / span, 0.0, 1.0);
}

double valueAt(double fraction, double from, double to)
{
    if (std::isnan(fraction))
        fraction = 0.0;
    const double f = std::clamp(fraction, 0.0, 1.0);
    const double lo = std::min(from, to), hi = std::max(from, to);
    // The blend can land a rounding step outside the ends; the clamp keeps every written value inside.
    return std::clamp(from + f * (to - from), lo, hi);
}

double pointerAngle(double dx, double dy) { return std::atan2(dx, -dy); }

double angleStep(double a, double b)
{
    double d = std::remainder(b - a, 2.0 * std::numbers::pi);
    return d;
}

} // namespace tessarune::ui::knob
