/*
 * Plays simple sounds through a Sampler rendered offline and checks pitch, level, timing, voice
 * stealing and sample swaps. A test loads a sound, queues notes with noteOn and renders; a note
 * sounds once a render reaches its sample time. The sounds are chosen so the output can be worked
 * out by hand: constants for levels and fades, an impulse for timing, a sine for pitch. Renders
 * also hand a replaced sample back, and a later load frees it.
 */
#include "platform/audio/AudioEngine.h"
#include "platform/audio/Sampler.h"
#include "TestSounds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace tessarune::audio {
namespace {

using namespace testing;

struct SamplerRig
{
    AudioEngine engine;
    std::shared_ptr<Sampler> sampler = std::make_shared<Sampler>();
    SamplerRig() { engine.setOutput(sampler); }
    std::vector<float> render(int frames) { return leftOf(engine.renderOffline(frames)); }
};

TEST(Sampler, PitchAndOneShotLengthFollowTheNote)
{
    struct Case { int note; double ratio; };
    // Note 60 plays at the recorded pitch and each semitone up multiplies it by 2^(1/12), so 67
    // gives about 1.498.
    const Case cases[] = {{60, 1.0}, {72, 2.0}, {48, 0.5}, {67, std::exp2(7.0 / 12.0)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.note);
        SamplerRig rig;
        ASSERT_TRUE(rig.sampler->load(monoSound(sine(480.0, 9600))));
        ASSERT_TRUE(rig.sampler->noteOn(c.note, 127));
        const auto out = rig.render(24000);
        EXPECT_NEAR(measuredHz(out, 0, 4000), 480.0 * c.ratio, 480.0 * c.ratio * 0.01);
        // Higher notes read the sound faster and end sooner: 9600 frames last 4800 at note 72 and
        // 19200 at note 48, which still fits the 24000 rendered.
        EXPECT_NEAR(static_cast<double>(soundingLength(out)), 9600.0 / c.ratio, 3.0);
    }
}

TEST(Sampler, VelocitySetsTheLevel)
{
    struct Case { int velocity; float level; };
    // The level is (velocity / 127) squared, with velocity held to 0..127: 64 gives about 0.254,
    // so 0.5 comes out near 0.127.
    const Case cases[] = {{0, 0.0f}, {4, (4.0f / 127) * (4.0f / 127)}, {64, (64.0f / 127) * (64.0f / 127)},
                          {127, 1.0f}, {255, 1.0f}, {-3, 0.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.velocity);
        SamplerRig rig;
        rig.sampler->load(monoSound(std::vector<float>(1000, 0.5f)));
        rig.sampler->noteOn(60, c.velocity);
        const auto out = rig.render(512);
        EXPECT_FLOAT_EQ(out[100], 0.5f * c.level);
    }
}

TEST(Sampler, StartsOnTheExactSampleTimeGiven)
{
    // An impulse shows the first frame a note sounds on.
    struct Case { std::int64_t at; std::int64_t renderedBefore; std::size_t firstFrame; };
    const Case cases[] = {
        {-1, 0, 0},        // next block
        {1000, 0, 1000},   // inside a later block
        {1024, 0, 1024},   // on a block boundary
        {37, 0, 37},       // inside the first block
        {100, 512, 512},   // already passed: the next block
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.at);
        SamplerRig rig;
        std::vector<float> impulse(64, 0.0f);
        impulse[0] = 1.0f;
        rig.sampler->load(monoSound(impulse));
        rig.render(static_cast<int>(c.renderedBefore));
        rig.sampler->noteOn(60, 127, c.at);
        std::vector<float> out;
        for (int block = 0; block < 20; ++block) {
            const auto part = rig.render(128);
            out.insert(out.end(), part.begin(), part.end());
        }
        std::size_t first = 0;
        while (first < out.size() && out[first] == 0.0f)
            ++first;
        // The frames rendered earlier are not in out, so they are added back to get engine time: 0
        // + 512 in the last case.
        EXPECT_EQ(first + static_cast<std::size_t>(c.renderedBefore), c.firstFrame);
        EXPECT_FLOAT_EQ(out[first], 1.0f);
    }
}

TEST(Sampler, SixteenVoicesSoundAndTheOldestIsStolenWithAFade)
{
    SamplerRig rig;
    rig.sampler->load(monoSound(std::vector<float>(48000, 0.01f)));
    for (int i = 0; i < Sampler::kVoiceCount; ++i)
        rig.sampler->noteOn(60, 127, i); // one frame apart, so voice 0 is the oldest
    auto out = rig.render(256);
    EXPECT_NEAR(out[200], 0.16f, 1e-5f);

    rig.sampler->noteOn(60, 127, 300);
    out = rig.render(512); // frames 256..767
    // Engine time 300 as an index into this render, whose first frame is 256: 44.
    const std::size_t steal = 300 - 256;
    EXPECT_NEAR(out[steal - 1], 0.16f, 1e-5f);
    // The new note starts at full level while the stolen one fades, so the sum falls from at most
    // 0.17 to 0.16 and does not dip below 16 voices of 0.01.
    for (std::size_t i = steal; i < steal + Sampler::kStealFadeFrames; ++i) {
        EXPECT_LE(out[i], 0.17f + 1e-5f);
        EXPECT_GE(out[i], 0.16f - 1e-5f);
        EXPECT_LE(out[i] - out[i + 1], 0.01f / Sampler::kStealFadeFrames + 1e-5f) << "fade step at " << i;
    }
    EXPECT_NEAR(out[steal + Sampler::kStealFadeFrames + 2], 0.16f, 1e-5f);
}

TEST(Sampler, LoadingWhileVoicesPlayFadesTheOldSoundAndFreesItOnTheMainThread)
{
    SamplerRig rig;
    auto first = monoSound(std::vector<float>(48000, 0.5f));
    std::weak_ptr<const SampleData> firstAlive = first;
    rig.sampler->load(std::move(first));
    rig.sampler->noteOn(60, 127);
    rig.render(256);

    ASSERT_TRUE(rig.sampler->load(monoSound(std::vector<float>(48000, -0.25f))));
    auto out = rig.render(256);
    EXPECT_NEAR(out[0], 0.5f, 0.02f);                         // fading, not cut
    EXPECT_FLOAT_EQ(out[Sampler::kStealFadeFrames + 1], 0.0f); // gone after the fade
    rig.sampler->noteOn(60, 127);
    out = rig.render(256);
    EXPECT_FLOAT_EQ(out[10], -0.25f);

    EXPECT_FALSE(firstAlive.expired()); // handed back, waiting for the main thread
    // Loading again also frees the sound that the render side has handed back.
    rig.sampler->load(monoSound(std::vector<float>(10, 0.0f)));
    EXPECT_TRUE(firstAlive.expired());
}

TEST(Sampler, RefusesNoOrEmptySoundAndStaysSilentWithout)
{
    SamplerRig rig;
    EXPECT_FALSE(rig.sampler->load(nullptr));
    EXPECT_FALSE(rig.sampler->load(monoSound({})));
    EXPECT_FALSE(rig.sampler->hasSample());
    rig.sampler->noteOn(60, 127);
    EXPECT_EQ(peak(rig.render(512)), 0.0f);
}

TEST(Sampler, NotesFromAnotherThreadWhileRendering)
{
    SamplerRig rig;
    rig.sampler->load(monoSound(std::vector<float>(64, 0.001f)));
    std::atomic<bool> done{false};
    std::thread caller([&] {
        // When noteOn returns false the note was not taken; the caller yields and tries it again,
        // so all 2000 get in.
        for (int i = 0; i < 2000; ++i)
            while (!rig.sampler->noteOn(60 + i % 12, 100, rig.engine.sampleTime() + 128))
                std::this_thread::yield();
        done = true;
    });
    // The main thread acts as the render thread and must go on until the caller is through, or the
    // retries above could wait without end.
    while (!done)
        rig.render(128);
    caller.join();
    EXPECT_LE(peak(rig.render(512)), 2 * Sampler::kVoiceCount * 0.001f); // every voice and its fading tail
}

} // namespace
} // namespace tessarune::audio
