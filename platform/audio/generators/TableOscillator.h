#pragma once
// An oscillator playing one wavetable, band-limited (see BandLimitedTable), the same mono signal on both
// channels. Parameters and threads as in PitchedOscillator; made stopped.

#include "platform/audio/generators/PitchedOscillator.h"
#include "platform/audio/generators/Wavetable.h"

namespace tessarune::audio {

class TableOscillator final : public PitchedOscillator
{
public:
    // Main thread.
    explicit TableOscillator(Wavetable table, const Settings &settings = {});

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    Wavetable m_table;
    std::uint32_t m_phase = 0;
};

} // namespace tessarune::audio
