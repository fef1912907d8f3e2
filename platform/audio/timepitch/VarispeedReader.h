#pragma once
// Reads an InputRing at a variable speed like tape: speed 2 reads two input frames per output frame, an octave
// up. A windowed-sinc kernel, widened by the speed when it is above 1, keeps what folds above Nyquist out.
// At speed 1 on a whole frame it copies, so a neutral read is exact.
//
// Threads: the constructor builds the kernel table (main thread); the rest is render thread only.

#include "platform/audio/timepitch/InputRing.h"

#include <array>
#include <cstdint>

namespace tessarune::audio {

class VarispeedReader
{
public:
    static constexpr int kHalfWidth = 8;      // zero crossings each side of the centre, at speed 1 or below
    static constexpr double kMaxSpeed = 6.0;  // faster reads are treated as this wide (a 3000-cent shift is 5.66)

    VarispeedReader();

    void setPosition_RT(double position) { m_position = position; }
    double position() const { return m_position; }
    // The newest input frame a read of `frames` at `speed` from the current position touches.
    std::int64_t lastFrameNeeded(int frames, double speed) const;
    // Writes `frames` frames read at `speed` and moves the position on by frames x speed.
    void read_RT(const InputRing &ring, double speed, float *left, float *right, int frames);

private:
    static constexpr int kTableSteps = 512; // per zero crossing
    static constexpr int kMaxTaps = static_cast<int>(2 * kHalfWidth * kMaxSpeed) + 2;

    std::array<float, kHalfWidth * kTableSteps + 2> m_table{};
    double m_position = 0.0;
};

} // namespace tessarune::audio
