#pragma once
// Amplitude envelope (attack, decay, sustain, release) that multiplies its input.
//
// Parameters (public, any thread, at once or by ramp):
//   attack   s, 0..30, default 0.01: linear rise to full level; never shorter than 1 ms, so attack 0 is
//            still clickless.
//   decay    s, 0..30, default 0.1: from full level to the sustain level, exponential, within 0.1 % at the end.
//   sustain  level 0..1, default 0.8: held while the gate is open; a change glides (5 ms), also while held.
//   release  s, 0..30, default 0.5: from the present level to silence, exponential, -60 dB at the end and then
//            silent. A change applies from the next block, also during a release.
// A decay or release of 0 still takes 1 ms.
//
// Gate: noteOn() opens it, noteOff() closes it; both may be called from any thread (atomics, no lock). The
// render thread reads the gate once per block. A note-on while sounding restarts the attack from the present
// level, so a retrigger never jumps. Made with the gate closed (silent). stop() = bypass.
//
// At rest (released to silence, no note-on waiting) the block is silent and the input is not pulled: the nodes
// that only feed the envelope pause (oscillator phases, filter states, parameter glides) and go on from where
// they stood when the next note opens it.

#include "platform/audio/Node.h"
#include "platform/audio/Parameter.h"

#include <atomic>
#include <cstdint>

namespace tessarune::audio::effects {

class AmplitudeEnvelope final : public Node
{
public:
    AmplitudeEnvelope(std::shared_ptr<Node> input, float attackSeconds = 0.01f, float decaySeconds = 0.1f,
                      float sustainLevel = 0.8f, float releaseSeconds = 0.5f);

    Parameter attack;
    Parameter decay;
    Parameter sustain;
    Parameter release;

    // Any thread.
    void noteOn();
    void noteOff();
    bool isGateOpen() const { return m_gateOpen.load(std::memory_order_relaxed); }

    void prepare(double sampleRate) override;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    enum class Stage { Idle, Attack, Decay, Sustain, Release };

    float levelAt_RT(int frame);

    std::atomic<std::uint32_t> m_noteOnCount{0};
    std::atomic<bool> m_gateOpen{false};

    // Render-thread state.
    double m_sampleRate = 48000.0;
    std::uint32_t m_seenNoteOns = 0;
    Stage m_stage = Stage::Idle;
    float m_level = 0.0f;
    float m_attackStep = 0.0f;
    float m_curveFactor = 0.0f; // per-frame factor of the exponential decay or release
    float m_curveTarget = 0.0f;
    std::int64_t m_curveFramesLeft = 0;
    float m_releaseSeconds = 0.0f; // release time the present fall was made with
    float m_releaseEnd = 0.0f;     // level at which the fall ends in silence
};

} // namespace tessarune::audio::effects
