/*
 * Plays four tables from one shared phase and mixes the two on either side of the morph index.
 * controls_RT comes first and supplies the increment and gain of each frame. The phase is kept
 * between blocks, so the wave continues without a jump.
 */
#include "platform/audio/generators/MorphingOscillator.h"

namespace tessarune::audio {

MorphingOscillator::MorphingOscillator(std::array<Wavetable, 4> tables, float index, const Settings &settings)
    : PitchedOscillator(settings)
    , morphIndex(index, 0.0f, 3.0f)
    , m_tables(std::move(tables))
{
}

void MorphingOscillator::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    controls_RT(ctx);
    morphIndex.beginBlock_RT(ctx.sampleRate);
    const BandLimitedTable *tables[4] = {&m_tables[0].bandLimited(), &m_tables[1].bandLimited(),
                                         &m_tables[2].bandLimited(), &m_tables[3].bandLimited()};
    const std::int32_t *inc = increments();
    const float *gain = gains();
    std::uint32_t phase = m_phase;
    const bool morphing = morphIndex.isRamping_RT();
    const float steadyMorph = morphIndex.current_RT();
    int lowerIndex = -1, levelIndex = -1;
    BandLimitedTable::Level lowerLevel, upperLevel;
    for (int i = 0; i < ctx.frames; ++i) {
        const float morph = morphing ? morphIndex.next_RT() : steadyMorph;
        // Capping lower at 2 keeps lower + 1 inside the array: morph 1.5 gives tables 1 and 2 with
        // blend 0.5, and morph 3 gives 2 and 3 with blend 1.
        const int lower = morph < 2.0f ? static_cast<int>(morph) : 2;
        const float blend = morph - static_cast<float>(lower);
        const int level = BandLimitedTable::levelFor(inc[i]);
        // Levels are fetched again only on a change; starting from -1 forces the fetch on the
        // first frame.
        if (lower != lowerIndex || level != levelIndex) {
            lowerIndex = lower;
            levelIndex = level;
            lowerLevel = tables[lower]->level(level);
            upperLevel = tables[lower + 1]->level(level);
        }
        const float a = lowerLevel.read_RT(phase);
        const float b = upperLevel.read_RT(phase);
        out.left[i] = (a + blend * (b - a)) * gain[i];
        phase += static_cast<std::uint32_t>(inc[i]);
    }
    m_phase = phase;
    copyLeftToRight(out, ctx.frames);
}

} // namespace tessarune::audio
