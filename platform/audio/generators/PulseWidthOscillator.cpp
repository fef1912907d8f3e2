/*
 * Reads one band-limited ramp twice per frame, at the phase and at the phase minus the pulse
 * width, and outputs the difference. Both reads use the same level, so their harmonics match.
 * controls_RT must run first, since it fills the increments and gains the loop uses.
 */
#include "platform/audio/generators/PulseWidthOscillator.h"

#include <array>
#include <cmath>

namespace tessarune::audio {

namespace {
Wavetable risingRamp()
{
    std::array<float, Wavetable::kSize> ramp{};
    for (int i = 0; i < Wavetable::kSize; ++i)
        ramp[i] = 2.0f * static_cast<float>(i) / Wavetable::kSize - 1.0f;
    return Wavetable::fromSamples(ramp);
}
} // namespace

PulseWidthOscillator::PulseWidthOscillator(float width, const Settings &settings)
    : PitchedOscillator(settings)
    , pulseWidth(width, 0.0f, 1.0f)
    , m_ramp(risingRamp())
{
}

void PulseWidthOscillator::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    controls_RT(ctx);
    pulseWidth.beginBlock_RT(ctx.sampleRate);
    const BandLimitedTable &ramp = m_ramp.bandLimited();
    const std::int32_t *inc = increments();
    const float *gain = gains();
    std::uint32_t phase = m_phase;
    constexpr float kCycle = 4294967296.0f;
    const bool moving = pulseWidth.isRamping_RT();
    const float steadyWidth = pulseWidth.current_RT();
    int levelIndex = BandLimitedTable::levelFor(inc[0]);
    BandLimitedTable::Level level = ramp.level(levelIndex);
    for (int i = 0; i < ctx.frames; ++i) {
        // ramp(t - w) - ramp(t) is 2 - 2w while t < w and -2w after: the pulse without its mean.
        const float width = moving ? pulseWidth.next_RT() : steadyWidth;
        // Going through 64 bits keeps width 1 defined: 2^32 does not fit in 32 bits, and the
        // second cast wraps it to 0, so both reads coincide and the output is silent. Width 0.5
        // gives 2^31, half a cycle.
        const auto delay = static_cast<std::uint32_t>(static_cast<std::int64_t>(width * kCycle));
        const int wanted = BandLimitedTable::levelFor(inc[i]);
        if (wanted != levelIndex) {
            levelIndex = wanted;
            level = ramp.level(wanted);
        }
        out.left[i] = (level.read_RT(phase - delay) - level.read_RT(phase)) * gain[i];
        phase += static_cast<std::uint32_t>(inc[i]);
    }
    m_phase = phase;
    copyLeftToRight(out, ctx.frames);
}

} // namespace tessarune::audio
