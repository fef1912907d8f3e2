#pragma once
// Fixed-size stereo blocks and the per-block render context shared by every node of the graph.
// Plain C++, no Qt: the render path stays readable and testable on its own.

#include <cstdint>

namespace tessarune::audio {

// The engine renders in chunks of at most this many frames, whatever block size the device asks for, so
// every buffer in the graph is allocated once, up front.
inline constexpr int kMaxBlockFrames = 512;
inline constexpr int kChannelCount = 2;

// One block of stereo float audio with room for kMaxBlockFrames. Render thread only once wired.
struct StereoBlock
{
    alignas(64) float left[kMaxBlockFrames] = {};
    alignas(64) float right[kMaxBlockFrames] = {};

    float *channel(int c) { return c == 0 ? left : right; }
    const float *channel(int c) const { return c == 0 ? left : right; }

    void clear(int frames);
    void copyFrom(const StereoBlock &other, int frames);
    void addFrom(const StereoBlock &other, int frames);
    void scale(float gain, int frames);
};

// What one render cycle gives each node.
struct RenderContext
{
    double sampleRate = 48000.0;
    int frames = 0;              // frames in this block, 1..kMaxBlockFrames
    std::int64_t sampleTime = 0; // engine sample time of the block's first frame
    std::uint64_t cycle = 0;     // grows by one per block; a node renders once per cycle
};

} // namespace tessarune::audio
