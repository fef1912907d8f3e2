#pragma once
// An oscillator over four wavetables with a morph index that blends neighbours: 0 plays the first table, 1.5
// half the second and half the third, 3 the last. Band-limited like TableOscillator; mono on both channels.
//
// Parameters: those of PitchedOscillator, and
//   morphIndex  0..3, default 0, per sample
// Threads as in PitchedOscillator; made stopped.

#include "platform/audio/generators/PitchedOscillator.h"
#include "platform/audio/generators/Wavetable.h"

#include <array>

namespace tessarune::audio {

class MorphingOscillator final : public PitchedOscillator
{
public:
    // Main thread.
    MorphingOscillator(std::array<Wavetable, 4> tables, float morphIndex = 0.0f, const Settings &settings = {});

    Parameter morphIndex;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    std::array<Wavetable, 4> m_tables;
    std::uint32_t m_phase = 0;
};

} // namespace tessarune::audio
