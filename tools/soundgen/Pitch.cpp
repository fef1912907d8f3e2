/*
 * Estimates one pitch for a whole recording by comparing overlapping frames with delayed copies of
 * themselves. Frames that are too quiet or show no clear repeat add no estimate, and if none is
 * left the result is nullopt. At 22050 Hz with limits of 60 and 400 Hz, lags 55 to 367 are
 * searched in windows of 734 samples.
 */
#include "Pitch.h"

#include <algorithm>

namespace soundgen {

std::optional<double> medianPitchHz(const Signal& s, int sampleRate, double minHz, double maxHz)
{
    const int maxLag = static_cast<int>(sampleRate / minHz);
    const int minLag = static_cast<int>(sampleRate / maxHz);
    const int window = 2 * maxLag;
    const int hop = window / 2;
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    std::vector<double> estimates;
    std::vector<double> d(static_cast<std::size_t>(maxLag + 2));
    // The bound leaves room for the largest delay read below, maxLag + 1; a shorter signal gives
    // no frames at all.
    for (int start = 0; start + window + maxLag + 1 < static_cast<int>(s.size()); start += hop) {
        double energy = 0;
        for (int i = 0; i < window; ++i) energy += double(s[start + i]) * s[start + i];
        if (std::sqrt(energy / window) < 0.05 * peak) continue; // quiet frames carry no reliable pitch
        // Cumulative-mean-normalised difference function.
        double running = 0;
        d[0] = 1;
        for (int lag = 1; lag <= maxLag + 1; ++lag) {
            double sum = 0;
            for (int i = 0; i < window; ++i) {
                const double diff = double(s[start + i]) - s[start + i + lag];
                sum += diff * diff;
            }
            running += sum;
            d[lag] = running > 0 ? sum * lag / running : 1;
        }
        int best = -1;
        for (int lag = std::max(2, minLag); lag <= maxLag; ++lag) {
            // Takes the first dip under 0.15, not the deepest, since multiples of the true period
            // dip as well and would read as lower octaves.
            if (d[lag] < 0.15 && d[lag] <= d[lag - 1] && d[lag] <= d[lag + 1]) {
                best = lag;
                break;
            }
        }
        if (best < 0) continue;
        const double a = d[best - 1], b = d[best], c = d[best + 1];
        const double denom = a - 2 * b + c;
        // A parabola through the three points places the dip between samples: 0.14, 0.10, 0.12
        // moves it by +0.17.
        const double lag = best + (std::abs(denom) > 1e-12 ? 0.5 * (a - c) / denom : 0.0);
        estimates.push_back(sampleRate / lag);
    }
    if (estimates.empty()) return std::nullopt;
    std::nth_element(estimates.begin(), estimates.begin() + estimates.size() / 2, estimates.end());
    return estimates[estimates.size() / 2];
}

} // namespace soundgen
