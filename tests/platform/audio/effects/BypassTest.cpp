// Bypass switched on and off mid-signal, for every kind of node: the switch is never heard as a click, and
// nothing an effect heard before the bypass comes back after it.

#include "EffectTestSupport.h"

#include "platform/audio/effects/AmplitudeEnvelope.h"
#include "platform/audio/effects/Delay.h"
#include "platform/audio/effects/MoogLadderFilter.h"
#include "platform/audio/effects/Reverb.h"
#include "platform/audio/generators/TableOscillator.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/timepitch/TimePitch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tessarune::audio::effects::testing {
namespace {

// Plays signal(n) for the n-th frame pulled from it, whatever time it is asked for: a node that pulls its
// input twice in a cycle skips part of it, and that is heard.
class StreamSource final : public Node
{
public:
    explicit StreamSource(SignalSource::Mono signal) : Node(NodeKind::Generator), m_signal(std::move(signal))
    {
        start();
    }

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override
    {
        for (int i = 0; i < ctx.frames; ++i)
            out.left[i] = out.right[i] = m_signal(m_pulled++);
    }

private:
    SignalSource::Mono m_signal;
    std::int64_t m_pulled = 0;
};

struct BypassCase
{
    const char *what;
    std::function<std::shared_ptr<Node>(std::shared_ptr<Node>)> make;
    bool playsItsInput = true; // a generator plays its own sound, stopped by the bypass
};

std::shared_ptr<Node> timePitch(std::shared_ptr<Node> input, float cents)
{
    auto node = std::make_shared<TimePitch>(std::move(input));
    node->pitch().setValue(cents);
    return node;
}

const BypassCase kCases[] = {
    {"ladder filter", [](auto in) { return std::make_shared<MoogLadderFilter>(in, 1000.0f, 0.7f); }},
    {"amplitude envelope",
     [](auto in) {
         auto envelope = std::make_shared<AmplitudeEnvelope>(in);
         envelope->noteOn();
         return envelope;
     }},
    {"reverb", [](auto in) { return std::make_shared<Reverb>(in, 0.5f); }},
    {"delay", [](auto in) { return std::make_shared<Delay>(in, 0.375f, 50.0f, 15000.0f, 50.0f); }},
    {"time-pitch, neutral", [](auto in) { return timePitch(in, 0.0f); }},
    {"time-pitch, +700 cents", [](auto in) { return timePitch(in, 700.0f); }},
    {"fader", [](auto in) { return std::make_shared<Fader>(in, 0.8f); }},
    {"mixer", [](auto in) { return std::make_shared<Mixer>(std::vector<std::shared_ptr<Node>>{in}, 0.8f); }},
    {"oscillator",
     [](auto) {
         const PitchedOscillator::Settings tone{110.0f, 0.3f};
         auto oscillator = std::make_shared<TableOscillator>(Wavetable::sine(), tone);
         oscillator->start();
         return oscillator;
     },
     false},
};

constexpr double kBypassOn = 1.0;  // s
constexpr double kBypassOff = 1.5; // s
constexpr double kEnd = 2.5;       // s, past the delay's first repeats after the bypass

// Renders the node over source with its bypass on from kBypassOn to kBypassOff; odd block sizes, so the
// switches fall inside the engine's blocks differently from the node's own.
Rendered renderWithBypass(const BypassCase &c, SignalSource::Mono signal)
{
    AudioEngine engine;
    auto node = c.make(std::make_shared<StreamSource>(std::move(signal)));
    engine.setOutput(node);
    return render(engine, static_cast<std::int64_t>(frameAt(kEnd)), 100, [&](std::int64_t frame) {
        const auto at = static_cast<std::size_t>(frame);
        node->setBypass(at >= frameAt(kBypassOn) && at < frameAt(kBypassOff));
    });
}

TEST(NodeBypass, SwitchesWithoutAStepAndForgetsWhatCameBefore)
{
    const auto tone = sine(110.0, 0.3f);
    const float toneStep = 0.3f * static_cast<float>(2.0 * M_PI * 110.0 / kRate);
    for (const BypassCase &c : kCases) {
        SCOPED_TRACE(c.what);
        // A steady tone throughout: no step larger than the tone's own, or the node's own before the switch.
        const Rendered steady = renderWithBypass(c, tone);
        const float ownStep = std::max(toneStep, largestStep(steady.left, frameAt(0.5), frameAt(kBypassOn)));
        EXPECT_LE(largestStep(steady.left, frameAt(0.5), steady.left.size()), 1.5f * ownStep);

        // A tone that stops as the bypass starts: once the node is back, nothing of it is heard.
        if (!c.playsItsInput)
            continue;
        const Rendered stopped = renderWithBypass(c, [&](std::int64_t t) {
            return t < static_cast<std::int64_t>(frameAt(kBypassOn)) ? tone(t) : 0.0f;
        });
        float afterPeak = 0.0f;
        for (std::size_t n = frameAt(kBypassOff); n < stopped.left.size(); ++n)
            afterPeak = std::max({afterPeak, std::fabs(stopped.left[n]), std::fabs(stopped.right[n])});
        EXPECT_LT(afterPeak, 1e-4f);
    }
}

} // namespace
} // namespace tessarune::audio::effects::testing
