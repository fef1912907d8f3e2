#pragma once
// The frames a time-pitch node has pulled from its input, addressed by absolute frame number so the dry path,
// the varispeed reader and the stretcher's priming can each read where they need.
//
// Threads: allocate() on the main thread; everything else on the render thread only.

#include <cstdint>
#include <vector>

namespace tessarune::audio {

class InputRing
{
public:
    static constexpr int kCapacity = 1 << 15; // frames; far more than any reader lags behind the newest frame

    void allocate(); // main thread: allocates and clears
    void clear_RT();

    std::int64_t end() const { return m_end; } // one past the newest frame written
    // Appends frames, replacing NaN and infinity by silence so nothing downstream is poisoned.
    void append_RT(const float *left, const float *right, int frames);
    // Frame at an absolute position; silence for positions never written or already overwritten.
    float at(int channel, std::int64_t position) const
    {
        if (position >= m_end || position < m_end - kCapacity || position < 0)
            return 0.0f;
        return m_data[channel][static_cast<std::size_t>(position & (kCapacity - 1))];
    }
    // The frames of one channel, newest at (end() - 1) & kMask; for readers that check the range themselves.
    static constexpr std::int64_t kMask = kCapacity - 1;
    const float *data(int channel) const { return m_data[channel].data(); }
    // Copies frames from position on into left/right (silence where at() gives silence).
    void read_RT(std::int64_t position, float *left, float *right, int frames) const;

private:
    std::vector<float> m_data[2];
    std::int64_t m_end = 0;
};

} // namespace tessarune::audio
