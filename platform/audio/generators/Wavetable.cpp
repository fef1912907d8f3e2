/*
 * Builds immutable single-cycle tables, either from a formula or from given samples. The four
 * basic shapes share one sampling helper, which ends in fromSamples, so every table gets the same
 * cleaning and band-limited set before it is shared as const.
 */
#include "platform/audio/generators/Wavetable.h"

#include <cmath>
#include <numbers>

namespace tessarune::audio {


template <typename Shape> Wavetable Wavetable::fromShape(float phase, Shape shape)
{
    if (!std::isfinite(phase))
        phase = 0.0f;
    std::array<float, kSize> samples{};
    for (int i = 0; i < kSize; ++i) {
        double t = static_cast<double>(i) / kSize + static_cast<double>(phase);
        // Subtracting the floor wraps negative phases as well: -0.25 becomes 0.75, so shapes only
        // see one cycle.
        t -= std::floor(t);
        samples[i] = static_cast<float>(shape(t));
    }
    return fromSamples(samples);
}

Wavetable Wavetable::sine(float phase)
{
    return fromShape(phase, [](double t) { return std::sin(2.0 * std::numbers::pi * t); });
}

Wavetable Wavetable::triangle(float phase)
{
    return fromShape(phase, [](double t) {
        if (t < 0.25)
            return 4.0 * t;
        // The pieces meet at 1 for t = 0.25 and at -1 for t = 0.75.
        if (t < 0.75)
            return 2.0 - 4.0 * t;
        return 4.0 * t - 4.0;
    });
}

Wavetable Wavetable::square(float phase)
{
    return fromShape(phase, [](double t) { return t < 0.5 ? 1.0 : -1.0; });
}

Wavetable Wavetable::sawtooth(float phase)
{
    return fromShape(phase, [](double t) { return t < 0.5 ? 2.0 * t : 2.0 * t - 2.0; });
}

Wavetable Wavetable::fromSamples(std::span<const float> samples)
{
    auto data = std::make_shared<Data>();
    const std::size_t n = samples.size();
    for (int i = 0; i < kSize && n > 0; ++i) {
        float v;
        if (n == static_cast<std::size_t>(kSize)) {
            v = samples[i];
        } else {
            // With n = 2048, i = 1 reads position 0.5, and i = 4095 reads 2047.5, halfway between
            // the last sample and the first, which keeps the loop seamless.
            const double pos = static_cast<double>(i) * static_cast<double>(n) / kSize;
            const auto k = static_cast<std::size_t>(pos);
            const double frac = pos - static_cast<double>(k);
            v = static_cast<float>(samples[k] + frac * (samples[(k + 1) % n] - samples[k]));
        }
        data->samples[i] = std::isfinite(v) ? v : 0.0f;
    }
    data->bandLimited.build(data->samples);
    return Wavetable(std::move(data));
}

} // namespace tessarune::audio
