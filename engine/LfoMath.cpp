/*
 * Turns an index and a tempo into an LFO period, clock time into a sine value and that value into
 * a cutoff, and advances the dub-delay sweep one step; nothing is kept between calls.
 */
#include "engine/LfoMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lfo {

std::optional<double> periodSeconds(float lfoIndex, float tempo)
{
    // Written as a negation so that a NaN tempo is refused too.
    if (!(tempo > 0.0f) || !std::isfinite(tempo) || !std::isfinite(lfoIndex))
        return std::nullopt;
    const int step = std::clamp(static_cast<int>(lfoIndex), 0, int(kSizeBars.size()) - 1);
    // At tempo 120 a bar lasts 2 s, so index 2 (4 bars) gives 8 s.
    const float barSeconds = 60.0f / tempo * 4.0f; // single precision, as the tempo is
    const double period = kSizeBars[std::size_t(step)] * double(barSeconds);
    if (!(period > 0.0) || !std::isfinite(period))
        return std::nullopt;
    return period;
}

double valueAt(double clockSeconds, double period)
{
    return std::sin(2.0 * std::numbers::pi * std::fmod(clockSeconds, period) / period);
}

float cutoffFor(double lfoValue)
{
    const float cutoff = static_cast<float>(lfoValue) * 9850.0f + 10150.0f;
    return std::clamp(cutoff, 300.0f, 20000.0f);
}

DubDelayState stepDubDelay(float pitch, float rate)
{
    DubDelayState next;
    next.pitch = std::min(pitch + 4.0f, 3000.0f);
    next.rate = rate;
    if (next.pitch > 1800.0f)
        next.rate = std::min(rate + 0.025f, 12.0f);
    // An exact compare works because std::min returns the limit itself.
    next.finished = next.pitch == 3000.0f;
    return next;
}

} // namespace lfo
