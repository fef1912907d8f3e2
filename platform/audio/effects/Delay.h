#pragma once
// Stereo feedback delay with a low-pass in its feedback path.
//
// Parameters (public, any thread, at once or by ramp):
//   time           s, 0..4, default 1. A change cross-fades from the old tap to the new one over 30 ms (no
//                  pitch sweep, no click); changes that arrive during a fade follow when it ends. Time 0 is a
//                  plain pass-through with no repeats.
//   feedback       percent, 0..100, default 50: the level of each repeat against the one before.
//   dryWet         percent, 0..100, default 50: 0 is the input alone, 100 the delayed signal alone.
//   lowPassCutoff  Hz, 10..20000, default 15000: one-pole low-pass on what goes round again, so repeats darken.
// What is written into the line passes a soft limiter (linear up to 1, never above 2), so even 100 %
// feedback with a loud input stays bounded.
// Silence: once the input is silent and the whole line holds nothing above -120 dBFS, the block is silent and
// the line is left as it is until input comes again.
//
// Threads: construct, addInput, prepare (allocates the 4 s line) on the main thread; parameters and
// start/stop (stop = bypass) from any thread; process_RT on the render thread.

#include "platform/audio/Node.h"
#include "platform/audio/Parameter.h"
#include "platform/audio/effects/EffectMath.h"

#include <memory>
#include <vector>

namespace tessarune::audio::effects {

class Delay final : public Node
{
public:
    static constexpr float kMaxTimeSeconds = 4.0f;

    explicit Delay(std::shared_ptr<Node> input, float timeSeconds = 1.0f, float feedbackPercent = 50.0f,
                   float lowPassHz = 15000.0f, float dryWetPercent = 50.0f);

    Parameter time;
    Parameter feedback;
    Parameter dryWet;
    Parameter lowPassCutoff;

    void prepare(double sampleRate) override;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    // Forgets every repeat; the input then fades into the emptied line, so the first repeat starts softly.
    void reset_RT() override;
    // One block with the tap held and at least a block long: each stage runs over the whole block.
    void processHeld_RT(const StereoBlock &in, StereoBlock &out, int frames, BlockRamp fb, BlockRamp mix, float lp);
    // Any block, frame by frame: tap fades and taps shorter than the block.
    void processFrames_RT(const StereoBlock &in, StereoBlock &out, int frames, BlockRamp fb, BlockRamp mix,
                          float lp);
    // After a block: counts how long what went into the line stayed under the floor.
    void noteWrites_RT(int frames);

    double m_sampleRate = 48000.0;
    std::vector<float> m_line[2];
    std::size_t m_mask = 0;
    std::size_t m_write = 0;
    float m_lowPass[2] = {};
    int m_tap = 0;       // delay in frames being faded to (or held)
    int m_fadeFrom = 0;  // delay being faded from
    int m_fadeLeft = 0;  // frames left in the fade
    int m_fadeFrames = 1;
    std::size_t m_quietFrames = 0; // frames written in a row under the floor, up to the line's length
    float m_lineInput = 1.0f; // gain of the input into the line, rising from 0 after a reset
    std::unique_ptr<StereoBlock> m_taps; // what the line gives back this block
    std::unique_ptr<StereoBlock> m_back; // the low-passed repeat going round again
};

} // namespace tessarune::audio::effects
