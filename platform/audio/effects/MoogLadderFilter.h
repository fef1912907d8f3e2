#pragma once
// Moog-ladder low-pass: four saturating one-pole stages in a feedback loop, 24 dB per octave, solved without a
// unit delay in the loop (zero-delay feedback) so the cutoff tracks up to the top of the band.
//
// Parameters (public, set from any thread at once or by ramp):
//   cutoff     Hz, 20..20000, default 20000; held below 0.45 x the sample rate on the render thread.
//   resonance  0..1, default 0.5 (the app moves it between 0.05 and 0.99). The peak at the cutoff rises with
//              it; from about 0.95 the loop self-oscillates at the cutoff and the saturation holds the tone at
//              a steady level.
// The pass band falls with resonance as in the analogue ladder: the gain at DC is 1 / (1 + 4.2 x resonance).
// Each stage saturates with x / sqrt(1 + x^2), a tanh-like curve; signals around 0.1 pass almost clean.
//
// Threads: construct, addInput and prepare on the main thread; parameters and start/stop (stop = bypass)
// from any thread; process_RT on the render thread. Coefficients move linearly across each block, so a
// cutoff moved every block (an LFO, the tilt) never clicks.
// Silence: fed silence with its stages at rest (under -144 dBFS, and not resonating on by itself), the block
// is silent and nothing is computed.

#include "platform/audio/Node.h"
#include "platform/audio/Parameter.h"

namespace tessarune::audio::effects {

class MoogLadderFilter final : public Node
{
public:
    static constexpr float kDefaultCutoff = 20000.0f;
    static constexpr float kDefaultResonance = 0.5f;

    explicit MoogLadderFilter(std::shared_ptr<Node> input, float cutoffHz = kDefaultCutoff,
                              float resonanceAmount = kDefaultResonance);

    Parameter cutoff;
    Parameter resonance;

    void prepare(double sampleRate) override;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    float warpedGain(float hz) const;
    void reset_RT() override;
    // Fed silence: whether the ladder has come to rest (it is then cleared, so it stays exactly at rest).
    bool settle_RT(float kEnd);
    bool isAtRest_RT() const; // every stage exactly at zero

    double m_sampleRate = 48000.0;
    bool m_haveCoefficients = false;
    float m_g = 0.0f; // integrator gain tan(pi fc / fs) at the end of the last block
    float m_k = 0.0f; // loop feedback
    // Stage states, [stage][channel].
    float m_state[4][2] = {};
};

} // namespace tessarune::audio::effects
