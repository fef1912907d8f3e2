/*
 * Measures how late a click leaves the stretcher at several time ratios, then answers lookups by
 * interpolating those results. Measuring resets the stretcher and discards its output, so it must
 * not run while the stretcher is in use for playback.
 */
#include "platform/audio/timepitch/StretcherDelay.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tessarune::audio {

double StretcherDelay::Table::at(double timeRatio) const
{
    // Exactly 1 has its own measurement and must be caught before the interpolation between the
    // neighbours on either side.
    if (timeRatio == 1.0)
        return unity;
    const double x = std::log2(timeRatio);
    if (x <= kLog2Ratios.front())
        return frames.front();
    for (std::size_t i = 1; i < kLog2Ratios.size(); ++i) {
        if (x <= kLog2Ratios[i]) {
            // For a time ratio of 2^0.3, x lies midway between 0.1 and 0.5, so f is 0.5 and both
            // entries count equally.
            const double f = (x - kLog2Ratios[i - 1]) / (kLog2Ratios[i] - kLog2Ratios[i - 1]);
            return frames[i - 1] * (1.0 - f) + frames[i] * f;
        }
    }
    return frames.back();
}

double StretcherDelay::measureOne(RubberBand::RubberBandStretcher &stretcher, double timeRatio)
{
    // Fed the way the node feeds it: stereo, what it asks for, within 64 to 512 frames a call.
    constexpr int kMaxChunk = 512;
    constexpr int kClickAt = 2048; // after the pad, so the stretcher has settled
    constexpr int kAfterClick = 4096;
    stretcher.reset();
    stretcher.setPitchScale(1.0);
    stretcher.setTimeRatio(timeRatio);
    const auto pad = static_cast<int>(stretcher.getPreferredStartPad());
    // The spare chunk lets the loop below stop at an incomplete chunk and still have fed
    // everything up to the end of the tail after the click.
    std::vector<float> input(static_cast<std::size_t>(pad + kClickAt + kAfterClick + kMaxChunk), 0.0f);
    input[static_cast<std::size_t>(pad + kClickAt)] = 1.0f;

    float left[kMaxChunk];
    float right[kMaxChunk];
    float *out[2] = {left, right};
    std::int64_t written = 0;
    std::int64_t peakAt = 0;
    float peak = -1.0f;
    for (std::size_t at = 0; at + kMaxChunk <= input.size();) {
        // The lower bound also keeps the input advancing when the stretcher asks for nothing, so
        // the outer loop ends.
        const auto chunk = std::clamp<std::size_t>(stretcher.getSamplesRequired(), 64, kMaxChunk);
        const float *in[2] = {input.data() + at, input.data() + at};
        stretcher.process(in, chunk, false);
        at += chunk;
        for (int available; (available = stretcher.available()) > 0;) {
            const auto got = stretcher.retrieve(out, static_cast<std::size_t>(std::min(available, kMaxChunk)));
            for (std::size_t i = 0; i < got; ++i) {
                // One channel is enough as both are fed the same input. The strict comparison
                // keeps the earliest of equal peaks.
                if (std::fabs(left[i]) > peak) {
                    peak = std::fabs(left[i]);
                    peakAt = written + static_cast<std::int64_t>(i);
                }
            }
            written += static_cast<std::int64_t>(got);
        }
    }
    stretcher.reset();
    // The click should leave at 2048 * timeRatio. At a ratio of 0.5 that is frame 1024, so a peak
    // at 1500 means a delay of 476.
    return static_cast<double>(peakAt) - kClickAt * timeRatio;
}

StretcherDelay::Table StretcherDelay::measure(RubberBand::RubberBandStretcher &stretcher)
{
    Table table;
    for (std::size_t i = 0; i < Table::kLog2Ratios.size(); ++i)
        table.frames[i] = measureOne(stretcher, std::exp2(Table::kLog2Ratios[i]));
    table.unity = measureOne(stretcher, 1.0);
    return table;
}

} // namespace tessarune::audio
