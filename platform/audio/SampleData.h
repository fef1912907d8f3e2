#pragma once
// A decoded sound: float samples at a known rate, mono or stereo. Immutable once shared, so the render
// thread reads it without locks; it is made and freed on the main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace tessarune::audio {

struct SampleData
{
    std::vector<float> left;
    std::vector<float> right; // empty for a mono sound
    double sampleRate = 48000.0;
    std::string path;            // the file it came from, if any
    int sourceChannels = 0;      // as stored in the file
    double sourceSampleRate = 0; // as stored in the file

    std::int64_t frames() const { return static_cast<std::int64_t>(left.size()); }
    bool isStereo() const { return !right.empty(); }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

} // namespace tessarune::audio
