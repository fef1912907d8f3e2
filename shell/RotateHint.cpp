/*
 * Turns attitude angles into the hint's scale and rotations, passing each angle through
 * finiteOrZero first.
 */
#include "shell/RotateHint.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

// Needed because std::clamp would let NaN through: every comparison with NaN is false.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

double hintTextScale(double roll)
{
    // A level device gives 0.7, a roll of 1.0 or -1.0 gives 1.5, and 2.0 radians is capped at 2.0.
    return std::clamp(std::abs(finiteOrZero(roll)) * 1.5, 0.7, 2.0);
}

double hintTextRotation(double pitch)
{
    return finiteOrZero(pitch) * -15.0;
}

double hintImageRotation(double pitch)
{
    return finiteOrZero(pitch) * 45.0 + 90.0;
}

} // namespace shell
