/*
 * Checks the envelope's level curve by rendering it over a constant 1, so that each output sample
 * can be read directly as a level. Each test builds a rig, opens and closes the gate from the
 * render callback or from a second thread, then compares samples at chosen times with the expected
 * curve. Gate and parameter changes take place at block starts, so the block size decides which
 * times can be hit exactly.
 */
#include "platform/audio/effects/AmplitudeEnvelope.h"

#include "EffectTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace tessarune::audio::effects {
namespace {

using namespace testing;

// An envelope over DC 1, so the output is the envelope's level.
struct EnvelopeRig
{
    explicit EnvelopeRig(float a, float d, float s, float r)
        : env(std::make_shared<AmplitudeEnvelope>(std::make_shared<SignalSource>([](std::int64_t) { return 1.0f; }),
                                                  a, d, s, r))
    {
        engine.setOutput(env);
    }
    AudioEngine engine;
    std::shared_ptr<AmplitudeEnvelope> env;
};

TEST(AmplitudeEnvelope, StagesTakeTheirTimes)
{
    // The attack ends at 0.1 s and the decay at 0.3 s; the release runs from 0.5 s to 0.8 s.
    EnvelopeRig rig(0.1f, 0.2f, 0.5f, 0.3f);
    rig.env->noteOn();
    // Blocks of 96 frames so the note-off at 0.5 s lands on a block start.
    const auto out = render(rig.engine, frameAt(1.0), 96, [&](std::int64_t frame) {
        if (frame == static_cast<std::int64_t>(frameAt(0.5)))
            rig.env->noteOff();
    });
    const auto &level = out.left;
    EXPECT_NEAR(level[frameAt(0.05)], 0.5f, 0.01f) << "linear attack";
    EXPECT_NEAR(level[frameAt(0.1) - 1], 1.0f, 0.001f) << "full level at the end of the attack";
    EXPECT_NEAR(level[frameAt(0.3) - 1], 0.5f, 0.001f) << "sustain level at the end of the decay";
    // Halfway through the decay the distance to the sustain level has dropped by 30 dB: 0.5 + 0.5
    // * 0.0316 = 0.516.
    EXPECT_NEAR(level[frameAt(0.2) - 1], 0.5 + 0.5 * std::pow(10.0, -1.5), 0.002) << "exponential decay";
    EXPECT_FLOAT_EQ(level[frameAt(0.45)], 0.5f);
    // The release falls from 0.5 towards zero on the same kind of curve, to 0.0158 here; another
    // 30 dB leaves about 0.0005 at its end, within the next bound.
    EXPECT_NEAR(level[frameAt(0.5 + 0.15)], 0.5 * std::pow(10.0, -1.5), 0.002) << "-30 dB halfway";
    EXPECT_LT(level[frameAt(0.8) - 1], 0.001f);
    EXPECT_FLOAT_EQ(level[frameAt(0.81)], 0.0f) << "silent after the release";
}

TEST(AmplitudeEnvelope, ZeroAttackAndRetriggerDoNotClick)
{
    EnvelopeRig rig(0.0f, 1.0f, 0.8f, 0.5f);
    const auto out = render(rig.engine, frameAt(1.0), 128, [&](std::int64_t frame) {
        if (frame == 128 * 10)
            rig.env->noteOn();
        if (frame == 128 * 200)
            rig.env->noteOff();
        if (frame == 128 * 250)
            rig.env->noteOn(); // mid-release, from the level it is at
    });
    EXPECT_NEAR(out.left[128 * 10 + frameAt(0.001)], 1.0f, 0.01f) << "the shortest attack is 1 ms";
    // At 48 kHz a 1 ms attack takes 48 frames and climbs 1/48 a frame. The bound allows 5% more
    // over the whole render, so a jump at the note-off or the retrigger would fail it.
    EXPECT_LT(largestStep(out.left, 0, out.left.size()), 1.05f / 48.0f);
    // The release has run for 6400 of its 24000 frames at 48 kHz, about 16 dB down from 0.8, which
    // leaves roughly 0.13. A retrigger that restarted from zero would fail here.
    EXPECT_GT(out.left[128 * 250], 0.1f) << "the retrigger starts where the release was";
}

TEST(AmplitudeEnvelope, SustainAndReleaseChangeWhileSounding)
{
    EnvelopeRig rig(0.0f, 0.01f, 0.8f, 2.0f);
    rig.env->noteOn();
    const auto out = render(rig.engine, frameAt(1.0), 96, [&](std::int64_t frame) {
        if (frame == static_cast<std::int64_t>(frameAt(0.2)))
            rig.env->sustain.setValue(0.3f);
        if (frame == static_cast<std::int64_t>(frameAt(0.4)))
            rig.env->noteOff();
        if (frame == static_cast<std::int64_t>(frameAt(0.5)))
            rig.env->release.setValue(0.1f);
    });
    EXPECT_NEAR(out.left[frameAt(0.39)], 0.3f, 1e-4f);
    // Starts after the attack, whose own steps of about 0.02 would break this tighter bound.
    EXPECT_LT(largestStep(out.left, frameAt(0.1), out.left.size()), 0.01f);
    EXPECT_GT(out.left[frameAt(0.5)], 0.1f) << "slow release before the change";
    // Counted from the change at 0.5 s, a release of 0.1 s is over by 0.6 s; the old one of 2 s
    // would still be sounding.
    EXPECT_FLOAT_EQ(out.left[frameAt(0.61)], 0.0f) << "the shorter release ends the sound";
}

TEST(AmplitudeEnvelope, GateFromAnotherThread)
{
    EnvelopeRig rig(0.0f, 0.1f, 0.8f, 0.05f);
    std::thread player([&] {
        for (int i = 0; i < 2000; ++i) {
            rig.env->noteOn();
            rig.env->noteOff();
        }
        // The last call opens the gate, so the end state is known however the two threads
        // interleave.
        rig.env->noteOn();
    });
    render(rig.engine, frameAt(0.1)); // while the other thread plays
    // Joining first puts every gate change before the second render, whose 0.2 s is enough for the
    // attack and the 0.1 s decay to settle at the sustain level.
    player.join();
    const auto out = render(rig.engine, frameAt(0.2));
    EXPECT_TRUE(rig.env->isGateOpen());
    EXPECT_NEAR(out.left.back(), 0.8f, 0.01f);
}

} // namespace
} // namespace tessarune::audio::effects
