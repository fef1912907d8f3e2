#include "performance/KnobValueText.h"

#include <cmath>

namespace padbox {

QString rateText(float rate)
{
    return QString::asprintf("%.2f", double(rate));
}

QString pitchText(float pitch)
{
    // A value with no integer part (not a number) reads as 0 rather than as whatever the cast makes of it.
    const long long whole = std::isfinite(pitch) ? static_cast<long long>(pitch) : 0;
    return QString::asprintf("%lld", whole);
}

} // namespace padbox
