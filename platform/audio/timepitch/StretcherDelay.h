#pragma once
// The start delay of a real-time Rubber Band stretcher, measured with a click rather than asked of the library
// (Debian's 3.1.2 misreports it for pitch shifts). The node runs its stretcher at a pitch scale of 1 and only
// moves the time ratio, so the delay is measured over a few time ratios and interpolated between them.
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
    // Output frames to drop, after feeding the stretcher's preferred start pad, so that output frame 0 is the
    // first input frame after the pad. May be negative: the pad is then longer than the stretcher needs.
    struct Table
    {
        // log2 of the time ratios measured. Dense near 1, where the stretched and the dry sound are alike and a
        // misaligned cross-fade would comb; beyond the ends the nearest value holds.
        static constexpr std::array<double, 7> kLog2Ratios{-1.0, -0.5, -0.1, -0.001, 0.001, 0.1, 0.5};
        std::array<double, kLog2Ratios.size()> frames{};
        double unity = 0.0; // at a time ratio of exactly 1, where the stretcher may hop differently
        double at(double timeRatio) const;
    };

    // Main thread. Measured on the stretcher that will run, which is left reset at pitch scale 1.
    static Table measure(RubberBand::RubberBandStretcher &stretcher);
    static double measureOne(RubberBand::RubberBandStretcher &stretcher, double timeRatio);
};

} // namespace tessarune::audio
