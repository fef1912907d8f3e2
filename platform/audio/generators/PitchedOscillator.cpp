/*
 * Turns the pitch and level parameters into one phase increment and one gain per frame, which
 * derived oscillators read back after calling controls_RT. The conversion factor and the frequency
 * limit come from setRate, so prepare must run before rendering at a new sample rate.
 */
#include "platform/audio/generators/PitchedOscillator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessarune::audio {

PitchedOscillator::PitchedOscillator(const Settings &settings)
    : Node(NodeKind::Generator)
    , frequency(settings.frequency, 0.0f, 20000.0f)
    , amplitude(settings.amplitude, 0.0f, 10.0f)
    , detuningOffset(settings.detuningOffset, -1000.0f, 1000.0f)
    , detuningMultiplier(settings.detuningMultiplier, 0.25f, 4.0f)
{
    // Gives a usable factor and limit before prepare is called.
    setRate(48000.0);
}

void PitchedOscillator::prepare(double sampleRate)
{
    setRate(sampleRate);
}

void PitchedOscillator::setRate(double sampleRate)
{
    // At 48 kHz this is about 89478 per Hz, so 440 Hz steps by about 39.4 million and completes a
    // cycle in some 109 frames.
    m_incrementPerHz = static_cast<float>(4294967296.0 / sampleRate);
    // Just under Nyquist, so an increment always fits a signed 32-bit value and the top level applies.
    m_maxFrequency = static_cast<float>(0.499 * sampleRate);
}

namespace {
// One value per frame: the ramp's values while it moves, else its value throughout.
void fillFrames_RT(Parameter &p, float *values, int frames)
{
    if (!p.isRamping_RT()) {
        std::fill_n(values, frames, p.current_RT());
        return;
    }
    // next_RT advances the ramp, so it is called exactly once per frame.
    for (int i = 0; i < frames; ++i)
        values[i] = p.next_RT();
}
} // namespace

void PitchedOscillator::controls_RT(const RenderContext &ctx)
{
    const double rate = ctx.sampleRate;
    frequency.beginBlock_RT(rate);
    amplitude.beginBlock_RT(rate);
    detuningOffset.beginBlock_RT(rate);
    detuningMultiplier.beginBlock_RT(rate);
    const int frames = ctx.frames;
    fillFrames_RT(amplitude, m_gains, frames);

    const float limit = m_maxFrequency;
    const float perHz = m_incrementPerHz;
    // With all three pitch parameters steady, one increment serves the block. The gains are
    // already filled, so a moving amplitude does not force the slower path.
    if (!frequency.isRamping_RT() && !detuningOffset.isRamping_RT() && !detuningMultiplier.isRamping_RT()) {
        const float hz = frequency.current_RT() * detuningMultiplier.current_RT() + detuningOffset.current_RT();
        std::fill_n(m_increments, frames, static_cast<std::int32_t>(std::clamp(hz, -limit, limit) * perHz));
        return;
    }
    alignas(64) float hz[kMaxBlockFrames];
    alignas(64) float multiplier[kMaxBlockFrames];
    alignas(64) float offset[kMaxBlockFrames];
    // A steady parameter is filled with its constant here, so one loop covers any mix of moving
    // and still.
    fillFrames_RT(frequency, hz, frames);
    fillFrames_RT(detuningMultiplier, multiplier, frames);
    fillFrames_RT(detuningOffset, offset, frames);
    for (int i = 0; i < frames; ++i) {
        float f = hz[i] * multiplier[i] + offset[i];
        f = f < -limit ? -limit : f; // min/max rather than std::clamp's references, so the loop vectorizes
        f = f > limit ? limit : f;
        m_increments[i] = static_cast<std::int32_t>(f * perHz);
    }
}

void PitchedOscillator::copyLeftToRight(StereoBlock &out, int frames)
{
    std::memcpy(out.right, out.left, sizeof(float) * static_cast<std::size_t>(frames));
}

} // namespace tessarune::audio
