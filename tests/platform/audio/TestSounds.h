/*
 * Makes test input (sine vectors, mono SampleData) and measures rendered or decoded sound by
 * pitch, audible length and peak. The helpers share no state and work on plain float vectors, so
 * one's result can feed the next, as when a channel pulled out of stereo goes on to the pitch
 * measurement. Rates default to 48000, so a test at another rate must pass it each time.
 */
#pragma once
// Small synthetic sounds and measurements shared by the audio tests.

#include "platform/audio/SampleData.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace tessarune::audio::testing {

inline std::shared_ptr<const SampleData> monoSound(std::vector<float> samples, double rate = 48000.0)
{
    auto s = std::make_shared<SampleData>();
    s->left = std::move(samples);
    s->sampleRate = rate;
    s->sourceChannels = 1;
    s->sourceSampleRate = rate;
    return s;
}

inline std::vector<float> sine(double hz, int frames, double rate = 48000.0, float level = 0.5f)
{
    std::vector<float> v(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        v[static_cast<std::size_t>(i)] = level * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / rate));
    return v;
}

// Left channel of interleaved stereo.
inline std::vector<float> leftOf(const std::vector<float> &interleaved)
{
    std::vector<float> left(interleaved.size() / 2);
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = interleaved[2 * i];
    return left;
}

// Frequency from rising zero crossings over [from, to).
inline double measuredHz(const std::vector<float> &x, std::size_t from, std::size_t to, double rate = 48000.0)
{
    int crossings = 0;
    std::size_t first = 0, last = 0;
    // Starts one past from, so x[i - 1] stays inside the range; to must not exceed x.size().
    for (std::size_t i = from + 1; i < to; ++i)
        if (x[i - 1] < 0.0f && x[i] >= 0.0f) {
            if (crossings == 0)
                first = i;
            last = i;
            ++crossings;
        }
    // N crossings span N - 1 periods: 4 crossings from index 100 to 580 at 48000 give 3 * 48000 /
    // 480 = 300 Hz. Fewer than two give 0, which also avoids dividing by a zero span.
    return crossings > 1 ? (crossings - 1) * rate / static_cast<double>(last - first) : 0.0;
}

// Index one past the last sample above the threshold.
inline std::size_t soundingLength(const std::vector<float> &x, float threshold = 1e-6f)
{
    for (std::size_t i = x.size(); i > 0; --i)
        if (std::fabs(x[i - 1]) > threshold)
            return i;
    return 0;
}

inline float peak(const std::vector<float> &x)
{
    float p = 0.0f;
    for (float v : x)
        p = std::max(p, std::fabs(v));
    return p;
}

} // namespace tessarune::audio::testing
