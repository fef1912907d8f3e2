/*
 * Slides a half-overlapping window over the samples and scores each lag by how well the window
 * matches itself shifted. Windows that are too quiet or not periodic add nothing; each remaining
 * one can add a single estimate. The middle estimate is returned, so a few odd windows hardly move
 * the result, and a sound too short for one window gives nullopt.
 */
#include "PitchMeasure.h"

#include <algorithm>

std::optional<double> measurePitchHz(const std::vector<float>& s, int sampleRate, double expectedHz)
{
    // At 44100 Hz and an expected 100 Hz the lags run from 200 to 970. The floor of 2 keeps lag -
    // 1 positive.
    const int minLag = std::max(2, static_cast<int>(sampleRate / (expectedHz * 2.2)));
    const int maxLag = static_cast<int>(sampleRate / (expectedHz / 2.2));
    const int window = 2 * maxLag;
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));

    std::vector<double> estimates;
    // Both neighbours of every searched lag are needed, hence the room up to maxLag + 1.
    std::vector<double> nsdf(static_cast<std::size_t>(maxLag + 2));
    for (std::size_t start = 0; start + static_cast<std::size_t>(window + maxLag + 2) < s.size(); start += static_cast<std::size_t>(window / 2)) {
        const float* x = s.data() + start;
        double energy = 0;
        for (int i = 0; i < window; ++i) energy += double(x[i]) * x[i];
        if (std::sqrt(energy / window) < 0.1 * peak) continue;
        for (int lag = minLag - 1; lag <= maxLag + 1; ++lag) {
            double acf = 0, m = 0;
            for (int i = 0; i < window; ++i) {
                acf += double(x[i]) * x[i + lag];
                m += double(x[i]) * x[i] + double(x[i + lag]) * x[i + lag];
            }
            nsdf[static_cast<std::size_t>(lag)] = m > 0 ? 2 * acf / m : 0;
        }
        double best = 0;
        for (int lag = minLag; lag <= maxLag; ++lag) best = std::max(best, nsdf[static_cast<std::size_t>(lag)]);
        if (best < 0.6) continue; // not periodic enough to trust
        for (int lag = minLag; lag <= maxLag; ++lag) {
            const double a = nsdf[static_cast<std::size_t>(lag - 1)], b = nsdf[static_cast<std::size_t>(lag)],
                         c = nsdf[static_cast<std::size_t>(lag + 1)];
            // Multiples of the period score nearly as high, so the first peak within 90% of the
            // best wins.
            if (b >= 0.9 * best && b >= a && b >= c) {
                const double denom = a - 2 * b + c;
                // A parabola through three scores places the peak between lags: 0.80, 0.90, 0.86
                // shift it by about +0.21.
                const double refined = lag + (std::abs(denom) > 1e-12 ? 0.5 * (a - c) / denom : 0.0);
                estimates.push_back(sampleRate / refined);
                break;
            }
        }
    }
    if (estimates.empty()) return std::nullopt;
    std::nth_element(estimates.begin(), estimates.begin() + estimates.size() / 2, estimates.end());
    return estimates[estimates.size() / 2];
}
