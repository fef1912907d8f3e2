#pragma once
// What every pitched oscillator shares: frequency, amplitude and detuning, turned into a per-frame phase
// increment and gain. Effective frequency = frequency * detuningMultiplier + detuningOffset, kept below
// Nyquist (a negative result runs the phase backwards).
//
// Parameters, settable from any thread at once (a short 5 ms glide) or by ramp; frequency, detuning and
// amplitude move per sample:
//   frequency           Hz, 0..20000, default 440
//   amplitude           gain, 0..10, default 1 (the waveform peaks at 1)
//   detuningOffset      Hz, -1000..1000, default 0
//   detuningMultiplier  factor, 0.25..4, default 1
// prepare on the main thread; controls_RT on the render thread. Made stopped, like every generator.

#include "platform/audio/Node.h"
#include "platform/audio/Parameter.h"

#include <cstdint>

namespace tessarune::audio {

class PitchedOscillator : public Node
{
public:
    struct Settings
    {
        float frequency = 440.0f;
        float amplitude = 1.0f;
        float detuningOffset = 0.0f;
        float detuningMultiplier = 1.0f;
    };

    Parameter frequency;
    Parameter amplitude;
    Parameter detuningOffset;
    Parameter detuningMultiplier;

    void prepare(double sampleRate) override;

protected:
    explicit PitchedOscillator(const Settings &settings);

    // Render thread: fills increments() and gains() for ctx.frames frames.
    void controls_RT(const RenderContext &ctx);
    const std::int32_t *increments() const { return m_increments; }
    const float *gains() const { return m_gains; }

    // Oscillators are mono: the left channel is copied to the right.
    static void copyLeftToRight(StereoBlock &out, int frames);

private:
    void setRate(double sampleRate);

    float m_incrementPerHz = 0.0f; // 2^32 / sample rate
    float m_maxFrequency = 0.0f;
    alignas(64) std::int32_t m_increments[kMaxBlockFrames] = {};
    alignas(64) float m_gains[kMaxBlockFrames] = {};
};

} // namespace tessarune::audio
