#pragma once
// The start delay of a real-time Rubber Band stretcher, measured with a click rather than asked of the library:
// Debian's 3.1.2 misreports it for pitch shifts (by hundreds of frames at +700 cents). Measured on the node's own
// stretcher over a grid of pitch shifts at time ratio 1, then interpolated.
//
// Threads: measure() on the main thread (it runs the stretcher for a while); the table's lookup is const and
// allocation-free, so the render thread may use it.

#include <array>

namespace RubberBand {
class RubberBandStretcher;
}

namespace tessarune::audio {

class StretcherDelay
{
public:
    static constexpr double kLowestCents = -2400.0;
    static constexpr double kStepCents = 300.0;
    static constexpr int kPoints = 21; // -2400 to +3600 cents

    // Frames to drop from the output, after the stretcher's preferred start pad, so output lines up with input.
    // May be negative: the pad is then longer than the stretcher needs.
    struct Table
    {
        std::array<double, kPoints> frames{}; // measured a cent above each grid point
        double unity = 0.0;                    // at a pitch scale of exactly 1
        double at(double cents) const;
    };

    // Main thread. Measured on the stretcher that will run (a freshly made one lines up differently from one
    // that has been reset), which is left reset with its max process size at least 512.
    static Table measure(RubberBand::RubberBandStretcher &stretcher);
    static double measureOne(RubberBand::RubberBandStretcher &stretcher, double pitchScale);
};

} // namespace tessarune::audio
