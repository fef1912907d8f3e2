#pragma once
// One cycle of a waveform in 4096 samples, with its band-limited versions for playback.
//
// Made on the main thread (building the band-limited set does FFTs and allocates); afterwards a Wavetable is
// immutable and cheap to copy (the data is shared), so oscillators made from the same table share it.
// Samples are expected in [-1, 1]; nothing is clamped, but non-finite samples become 0.

#include "platform/audio/generators/BandLimitedTable.h"

#include <array>
#include <memory>
#include <span>

namespace tessarune::audio {

class Wavetable
{
public:
    static constexpr int kSize = 4096;

    // Basic shapes, peak 1. phase (in cycles, 0..1) shifts where the table starts.
    // sine: sin(2 pi t); triangle: 0 rising to 1 at t = 0.25, -1 at 0.75; square: +1 for the first half
    // cycle, -1 for the second; sawtooth: 0 rising to 1 at mid-cycle, jumping to -1 and rising back to 0.
    static Wavetable sine(float phase = 0.0f);
    static Wavetable triangle(float phase = 0.0f);
    static Wavetable square(float phase = 0.0f);
    static Wavetable sawtooth(float phase = 0.0f);
    // Any one cycle; a cycle of another length than kSize is resampled linearly, an empty one is silence.
    static Wavetable fromSamples(std::span<const float> samples);

    const std::array<float, kSize> &samples() const { return m_data->samples; }
    const BandLimitedTable &bandLimited() const { return m_data->bandLimited; }

private:
    struct Data
    {
        std::array<float, kSize> samples{};
        BandLimitedTable bandLimited;
    };
    explicit Wavetable(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}
    template <typename Shape> static Wavetable fromShape(float phase, Shape shape);

    std::shared_ptr<const Data> m_data;
};

} // namespace tessarune::audio
