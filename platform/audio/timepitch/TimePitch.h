#pragma once
// Time-pitch effect over one input: plays its input at `rate` (a speed factor, 0.5 to 12) and shifted by
// `pitch` (cents, -1000 to 3000). It pulls rate x N input frames for each N frames it outputs, so whatever
// plays upstream runs faster at rate 2, like tape.
//
// At rate 1 and pitch 0, its usual state, the input passes straight through: same samples, no latency. When a
// setting leaves that state the node starts a Rubber Band stretcher (real-time, R3 engine), primes it with the
// input it already heard and reads a little ahead, so the stretched sound lines up with the dry one, then
// cross-fades into it; coming back to neutral it cross-fades to the live input, which drops the stretcher's
// look-ahead (tens of milliseconds) and leaves no latency behind.
//
// How the work is split: a windowed-sinc varispeed reader plays the input at the speed of the pitch shift
// (2 at +1200 cents), and the stretcher, always at a pitch scale of exactly 1, only stretches time by
// speed / rate. At that pitch scale Rubber Band never builds its resampler, whose tables it would otherwise
// rebuild (and at times grow) on every pitch change of a glide: that cost several milliseconds a block and
// allocated on the render thread. Time ratios beyond kMinTimeRatio to kMaxTimeRatio (past every setting the pad
// box reaches) are held at the limit and the reader skips or repeats input between feeds to keep the pull at
// rate x N.
//
// Entering the stretcher primes it with input already heard and drops its measured start delay, so that its
// first frame lines up with the dry sound at a point a few blocks ahead. That priming is spread over those
// blocks, within a fixed amount of stretcher work each, while the dry sound keeps playing.
//
// `overlap` is accepted for the callers that pass one and otherwise ignored: the stretcher picks its own hops.
//
// To read ahead, the node renders its input sub-graph for sub-blocks of its own choosing, with cycle numbers
// of its own (top bit set, so they never meet the engine's). Everything upstream of a time-pitch node must
// therefore feed only it. Upstream nodes see the engine's sample time while the node is neutral and a time of
// the node's own, running at the rate, while it stretches.
//
// Threads: construct, prepare on the main thread; rate(), pitch(), setOverlap and the bypass from any thread;
// process_RT on the render thread only, where it never locks or allocates (all buffers and the stretcher are
// made in prepare).

#include "platform/audio/Node.h"
#include "platform/audio/Parameter.h"
#include "platform/audio/timepitch/InputRing.h"
#include "platform/audio/timepitch/StretcherDelay.h"
#include "platform/audio/timepitch/VarispeedReader.h"

#include <atomic>
#include <memory>

namespace RubberBand {
class RubberBandStretcher;
}

namespace tessarune::audio {

class TimePitch final : public Node
{
public:
    static constexpr float kMinRate = 0.5f;
    static constexpr float kMaxRate = 12.0f;
    static constexpr float kMinCents = -1000.0f;
    static constexpr float kMaxCents = 3000.0f;
    static constexpr int kFadeFrames = 512; // cross-fade into and out of the stretcher

    // Defaults: rate 1, pitch 0 cents, overlap 8.
    explicit TimePitch(std::shared_ptr<Node> input, float rate = 1.0f, float cents = 0.0f, float overlap = 8.0f);
    ~TimePitch() override;

    // Any thread: setValue (glides over 5 ms) or rampTo.
    Parameter &rate() { return m_rate; }
    Parameter &pitch() { return m_pitch; }
    void setRate(float rate) { m_rate.setValue(rate); }
    void setPitch(float cents) { m_pitch.setValue(cents); }
    void setOverlap(float overlap);
    float overlap() const { return m_overlap.load(std::memory_order_relaxed); }

    static constexpr double kMinTimeRatio = 0.1;
    static constexpr double kMaxTimeRatio = 12.0;

    // Main thread: makes the stretcher and every buffer; measures the stretcher's start delay.
    void prepare(double sampleRate) override;

    // Rubber Band options the node runs with (also used by the delay measurement and the benchmark).
    static int stretcherOptions();

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;
    // Bypassed, the node plays its input live, read through its own ring, so the input is pulled once per
    // cycle (the block that fades shares the dry frames of process_RT) and the ring stays continuous for
    // the stretcher to prime from when it comes back.
    void renderBypassed_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    struct Settings
    {
        double speed;     // varispeed reader, input frames per frame
        double timeRatio; // stretcher output over input
        double skip;      // input frames the reader jumps per frame fed, where the time ratio is held at a limit
    };
    static Settings settingsFor(double rate, double cents);

    void pullInput_RT(std::int64_t until, int smallestPull);
    void passDry_RT(std::uint64_t cycle, StereoBlock &out, int frames);
    // After passDry_RT in the neutral state: the block is silent when every frame it read came in silent.
    void markDrySilence_RT(const RenderContext &ctx, StereoBlock &out);
    void startStretcher_RT(const Settings &settings, int frames);
    void primeStep_RT();
    void applySettings_RT(const Settings &settings);
    int feedStretcher_RT(const Settings &settings, int most);
    bool dropStretched_RT();
    void renderStretched_RT(const Settings &settings, StereoBlock &out, int frames);

    Parameter m_rate;
    Parameter m_pitch;
    std::atomic<float> m_overlap;

    // Render-thread state, made in prepare.
    double m_sampleRate = 48000.0;
    std::unique_ptr<RubberBand::RubberBandStretcher> m_stretcher;
    StretcherDelay::Table m_delay;
    InputRing m_ring;
    VarispeedReader m_reader;
    std::unique_ptr<StereoBlock> m_feed;    // frames on their way into the stretcher
    std::unique_ptr<StereoBlock> m_wet;     // stretcher output of this block
    std::unique_ptr<StereoBlock> m_dry;     // dry path of this block while fading
    std::unique_ptr<StereoBlock> m_discard; // stretcher output dropped while it lines up

    static constexpr std::uint64_t kOwnCycleBit = std::uint64_t{1} << 63;
    std::uint64_t m_ownCycle = kOwnCycleBit;
    std::int64_t m_streamTime = 0; // the input's sample time at the ring's end
    std::int64_t m_dryPosition = 0;
    std::int64_t m_soundUntil = 0; // ring frames from here on came from silent input blocks
    std::uint64_t m_dryCycle = ~std::uint64_t{0}; // cycle whose dry frames start at m_dryStart
    std::int64_t m_dryStart = 0;
    int m_framesToDrop = 0;
    Settings m_primeSettings{1.0, 1.0, 0.0}; // held while priming, so the alignment worked out holds
    std::int64_t m_alignAt = 0;              // dry frame the stretcher's first kept frame lines up with
    bool m_active = false;  // the stretcher runs
    bool m_priming = false; // the stretcher is being primed; the dry sound still plays
    bool m_leaving = false; // fading back to dry
    bool m_mayPull = true;  // the stretcher may read ahead
    float m_wetGain = 0.0f;
    double m_appliedTimeRatio = 0.0;
};

} // namespace tessarune::audio
