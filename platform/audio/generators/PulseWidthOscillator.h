#pragma once
// A band-limited pulse: the difference of two band-limited sawtooths, one delayed by the pulse width, so it
// aliases no more than a table oscillator. Mono on both channels.
//
// The pulse is high for the first `pulseWidth` of each cycle and low for the rest, two units apart, with its
// mean removed: it swings between 2 (1 - w) and -2 w times the amplitude (+-1 at w = 0.5) and carries no DC
// into the chain; at w = 0 or 1 it is silent.
//
// Parameters: those of PitchedOscillator, and
//   pulseWidth  0..1, default 0.5, per sample
// Threads as in PitchedOscillator; made stopped. The constructor builds its tables (main thread).

#include "platform/audio/generators/PitchedOscillator.h"
#include "platform/audio/generators/Wavetable.h"

namespace tessarune::audio {

class PulseWidthOscillator final : public PitchedOscillator
{
public:
    explicit PulseWidthOscillator(float pulseWidth = 0.5f, const Settings &settings = {});

    Parameter pulseWidth;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    Wavetable m_ramp; // rising from -1 to 1 over the cycle
    std::uint32_t m_phase = 0;
};

} // namespace tessarune::audio
