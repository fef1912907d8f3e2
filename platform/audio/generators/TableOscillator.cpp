/*
 * Steps a phase through one band-limited table and scales each sample by its gain, after
 * controls_RT has filled the increments and gains for the block.
 */
#include "platform/audio/generators/TableOscillator.h"

namespace tessarune::audio {

TableOscillator::TableOscillator(Wavetable table, const Settings &settings)
    : PitchedOscillator(settings)
    , m_table(std::move(table))
{
}

void TableOscillator::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    controls_RT(ctx);
    const BandLimitedTable &table = m_table.bandLimited();
    const std::int32_t *inc = increments();
    const float *gain = gains();
    std::uint32_t phase = m_phase;
    int levelIndex = BandLimitedTable::levelFor(inc[0]);
    BandLimitedTable::Level level = table.level(levelIndex);
    for (int i = 0; i < ctx.frames; ++i) {
        const int wanted = BandLimitedTable::levelFor(inc[i]);
        if (wanted != levelIndex) {
            levelIndex = wanted;
            level = table.level(wanted);
        }
        out.left[i] = level.read_RT(phase) * gain[i];
        // The phase wraps at 2^32, one cycle, so no range check is needed; a negative increment
        // cast to unsigned steps it backwards.
        phase += static_cast<std::uint32_t>(inc[i]);
    }
    m_phase = phase;
    copyLeftToRight(out, ctx.frames);
}

} // namespace tessarune::audio
