#pragma once
// Reads an InputRing at a variable speed like tape: speed 2 reads two input frames per output frame, an octave
// up. A windowed-sinc kernel, widened by the speed when it is above 1, keeps what folds above Nyquist out.
// At speed 1 on a whole frame it copies, so a neutral read is exact.
//
// The kernel is kept as a phase table for the width in use: one row of tap weights per fraction of a frame,
// interpolated between neighbouring rows, so each output frame is a few vector multiply-adds. The table is
// rebuilt, in place, when the width changes.
//
// Threads: the constructor builds the kernel tables (main thread); the rest is render thread only.

#include "platform/audio/timepitch/InputRing.h"

#include <array>
#include <cstdint>
#include <vector>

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
    static constexpr int kLanes = 4;
    // Taps per row: frames whose distance from the centre is under the kernel's reach, padded to whole lanes.
    static constexpr int kMaxTaps = (2 * (static_cast<int>(kHalfWidth * kMaxSpeed) + 1) + kLanes - 1) / kLanes * kLanes;

    void buildPhases_RT(double widen);

    std::array<float, kHalfWidth * kTableSteps + 2> m_table{}; // the kernel from its centre out
    std::vector<float> m_phases;                               // rows of m_rowTaps weights, gain included
    double m_phasesWiden = 0.0;
    int m_rows = 0;    // phase steps per frame; the table holds one row more, for interpolating the last
    int m_reach = 0;   // the first tap lies m_reach - 1 frames before the frame at or before the centre
    int m_rowTaps = 0; // a multiple of kLanes
    double m_position = 0.0;
};

} // namespace tessarune::audio
