#include "TruePeak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr int kOversampling = 4;
constexpr int kHalfTaps = 24; // per side; the kernel's own ripple stays well under 0.05 dB

// Blackman-windowed sinc weights for the points 1/4, 2/4 and 3/4 of the way to the next sample.
using Phase = std::array<double, 2 * kHalfTaps>;
std::array<Phase, kOversampling - 1> makePhases()
{
    std::array<Phase, kOversampling - 1> phases{};
    for (int p = 1; p < kOversampling; ++p) {
        const double frac = static_cast<double>(p) / kOversampling;
        for (int k = 0; k < 2 * kHalfTaps; ++k) {
            const double t = static_cast<double>(k - kHalfTaps + 1) - frac; // tap offset from the point
            const double x = std::numbers::pi * t;
            const double sinc = std::sin(x) / x;
            const double w = (t + kHalfTaps) / (2.0 * kHalfTaps); // 0..1 across the window
            const double window = 0.42 - 0.5 * std::cos(2 * std::numbers::pi * w) + 0.08 * std::cos(4 * std::numbers::pi * w);
            phases[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(k)] = sinc * window;
        }
    }
    return phases;
}

} // namespace

float truePeak(const std::vector<float>& samples)
{
    static const auto phases = makePhases();
    const auto n = static_cast<std::ptrdiff_t>(samples.size());
    const auto at = [&](std::ptrdiff_t i) { return i >= 0 && i < n ? static_cast<double>(samples[static_cast<std::size_t>(i)]) : 0.0; };
    double peak = 0;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        peak = std::max(peak, std::abs(at(i)));
        for (const Phase& phase : phases) {
            double sum = 0;
            for (int k = 0; k < 2 * kHalfTaps; ++k) sum += phase[static_cast<std::size_t>(k)] * at(i + k - kHalfTaps + 1);
            peak = std::max(peak, std::abs(sum));
        }
    }
    return static_cast<float>(peak);
}

} // namespace soundgen
