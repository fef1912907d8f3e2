/*
 * Plays a known ramp through an AudioFilePlayer rendered offline by an AudioEngine and checks the
 * samples that come out. PlayerRig joins engine, player and ramp, so an output sample tells which
 * frame of the file it came from. Play, stop and load show in the output at the next render, so
 * the tests alternate commands with renders. A replaced file is freed by collect, after a render
 * has let go of it.
 */
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioFilePlayer.h"
#include "TestSounds.h"

#include <gtest/gtest.h>

namespace tessarune::audio {
namespace {

using namespace testing;

struct PlayerRig
{
    AudioEngine engine;
    std::shared_ptr<AudioFilePlayer> player = std::make_shared<AudioFilePlayer>();
    std::vector<float> ramp;
    PlayerRig()
    {
        // Runs from 0.1 to 0.5995 with no zero and no repeat, so silence in the output cannot come
        // from the file itself.
        for (int i = 0; i < 1000; ++i)
            ramp.push_back(0.1f + static_cast<float>(i) * 0.0005f);
        engine.setOutput(player);
        player->load(monoSound(ramp));
    }
    std::vector<float> render(int frames) { return leftOf(engine.renderOffline(frames)); }
};

TEST(AudioFilePlayer, PlaysTheFileOnceFromItsStart)
{
    PlayerRig rig;
    EXPECT_EQ(peak(rig.render(256)), 0.0f); // silent until play
    rig.player->play();
    EXPECT_TRUE(rig.player->isPlaying());
    const auto out = rig.render(1500);
    for (std::size_t i = 0; i < rig.ramp.size(); i += 97)
        EXPECT_FLOAT_EQ(out[i], rig.ramp[i]);
    EXPECT_EQ(soundingLength(out), rig.ramp.size());
    EXPECT_FALSE(rig.player->isPlaying());
}

TEST(AudioFilePlayer, StopFadesOutAndPlayStartsAgainFromTheStart)
{
    PlayerRig rig;
    rig.player->play();
    rig.render(300);
    // The player is 300 frames into the ramp here, so the restart below cannot pass by merely
    // carrying on.
    rig.player->stop();
    auto out = rig.render(256);
    EXPECT_GT(out[0], 0.0f);
    EXPECT_EQ(soundingLength(out), static_cast<std::size_t>(AudioFilePlayer::kFadeFrames));
    rig.player->stop(); // stopping twice is harmless
    rig.player->play();
    out = rig.render(256);
    EXPECT_FLOAT_EQ(out[0], rig.ramp[0]);
    EXPECT_FLOAT_EQ(out[200], rig.ramp[200]);
}

TEST(AudioFilePlayer, VolumeScalesAndMutes)
{
    PlayerRig rig;
    rig.player->volume.setValue(0.5f);
    rig.player->play();
    auto out = rig.render(512);
    EXPECT_FLOAT_EQ(out[400], rig.ramp[400] * 0.5f);
    rig.player->volume.setValue(0.0f);
    // The mute is checked on the last frame, which leaves the volume the block to glide down.
    out = rig.render(256);
    EXPECT_FLOAT_EQ(out[255], 0.0f);
}

TEST(AudioFilePlayer, LoadFailsForNoFileAndKeepsTheOldOne)
{
    PlayerRig rig;
    EXPECT_FALSE(rig.player->load(nullptr));
    EXPECT_FALSE(rig.player->load(monoSound({})));
    rig.player->play();
    EXPECT_FLOAT_EQ(rig.render(64)[10], rig.ramp[10]);
}

TEST(AudioFilePlayer, AReplacedOrUnloadedFileIsFreedOnceTheRenderThreadLetsGoOfIt)
{
    PlayerRig rig;
    rig.player->play();
    rig.render(256);
    auto take = monoSound(std::vector<float>(2000, 0.25f));
    // Watches the sound without owning it; the move below gives up the test's own pointer, so
    // expiry shows when the player lets go.
    const std::weak_ptr<const SampleData> watched = take;
    ASSERT_TRUE(rig.player->load(std::move(take)));
    EXPECT_EQ(rig.player->filesHeld(), 2u); // the ramp still plays
    rig.player->play();
    EXPECT_FLOAT_EQ(rig.render(256)[200], 0.25f);
    rig.player->collect();
    EXPECT_EQ(rig.player->filesHeld(), 1u);

    rig.player->unload();
    EXPECT_FALSE(rig.player->hasFile());
    EXPECT_EQ(soundingLength(rig.render(256)), static_cast<std::size_t>(AudioFilePlayer::kFadeFrames));
    EXPECT_FALSE(watched.expired()); // handed back, not freed: the render thread never frees
    rig.player->collect();
    EXPECT_TRUE(watched.expired());
    rig.player->play();
    EXPECT_EQ(peak(rig.render(256)), 0.0f);
}

} // namespace
} // namespace tessarune::audio
