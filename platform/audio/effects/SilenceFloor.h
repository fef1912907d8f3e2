#pragma once
// Where a tail counts as died away, for the nodes with memory (delay, reverb) that stop rendering once their
// input is silent and nothing they hold can reach the floor any more. Render thread helpers.

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tessarune::audio::effects {

// -120 dBFS: below the last bit of 16-bit audio and of any playback chain's noise.
inline constexpr float kSilenceFloor = 1e-6f;

// Largest magnitude among n samples.
inline float peak(const float *samples, std::size_t n)
{
    float most = 0.0f;
    for (std::size_t i = 0; i < n; ++i)
        most = std::max(most, std::fabs(samples[i]));
    return most;
}

// Largest magnitude among the n samples of a ring of mask + 1 samples from position at on.
inline float ringPeak(const float *ring, std::size_t mask, std::size_t at, std::size_t n)
{
    at &= mask;
    const std::size_t first = std::min(n, mask + 1 - at);
    return std::max(peak(ring + at, first), peak(ring, n - first));
}

} // namespace tessarune::audio::effects
