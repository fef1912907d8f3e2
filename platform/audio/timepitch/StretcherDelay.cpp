#include "platform/audio/timepitch/StretcherDelay.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessarune::audio {

double StretcherDelay::Table::at(double cents) const
{
    if (cents == 0.0)
        return unity;
    const double t = std::clamp((cents - kLowestCents) / kStepCents, 0.0, static_cast<double>(kPoints - 1));
    const auto i = std::min(static_cast<int>(t), kPoints - 2);
    const double f = t - i;
    return frames[static_cast<std::size_t>(i)] * (1.0 - f) + frames[static_cast<std::size_t>(i + 1)] * f;
}

double StretcherDelay::measureOne(RubberBand::RubberBandStretcher &stretcher, double pitchScale)
{
    using RubberBand::RubberBandStretcher;
    // Fed the way the node feeds it: stereo, what it asks for, within 64 to 512 frames a call.
    constexpr int kMaxChunk = 512;
    stretcher.reset();
    stretcher.setPitchScale(pitchScale);
    stretcher.setTimeRatio(1.0);
    const auto pad = static_cast<int>(stretcher.getPreferredStartPad());
    constexpr int kClickAt = 4096; // after the pad, so the stretcher has settled
    std::vector<float> input(static_cast<std::size_t>(pad + kClickAt + 8192 + kMaxChunk), 0.0f);
    input[static_cast<std::size_t>(pad + kClickAt)] = 1.0f;

    std::vector<float> output;
    output.reserve(input.size() + 4096);
    float left[kMaxChunk];
    float right[kMaxChunk];
    float *out[2] = {left, right};
    for (std::size_t at = 0; at + 2 * kMaxChunk <= input.size();) {
        const auto chunk = std::clamp<std::size_t>(stretcher.getSamplesRequired(), 64, kMaxChunk);
        const float *in[2] = {input.data() + at, input.data() + at};
        stretcher.process(in, chunk, false);
        at += chunk;
        for (int available; (available = stretcher.available()) > 0;) {
            const auto got = stretcher.retrieve(out, static_cast<std::size_t>(std::min(available, kMaxChunk)));
            output.insert(output.end(), left, left + got);
        }
    }
    std::size_t peak = 0;
    for (std::size_t i = 0; i < output.size(); ++i)
        if (std::fabs(output[i]) > std::fabs(output[peak]))
            peak = i;
    stretcher.reset();
    return static_cast<double>(peak) - kClickAt;
}

StretcherDelay::Table StretcherDelay::measure(RubberBand::RubberBandStretcher &stretcher)
{
    Table table;
    for (int i = 0; i < kPoints; ++i) {
        // A cent off the grid: at a scale of exactly 1 R2 skips its resampler and runs with less delay.
        const double cents = kLowestCents + kStepCents * i + 1.0;
        table.frames[static_cast<std::size_t>(i)] = measureOne(stretcher, std::pow(2.0, cents / 1200.0));
    }
    table.unity = measureOne(stretcher, 1.0);
    return table;
}

} // namespace tessarune::audio
