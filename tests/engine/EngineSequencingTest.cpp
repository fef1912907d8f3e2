#include "EngineFixture.h"

#include "platform/audio/AudioFilePlayer.h"
#include "platform/audio/NodeRecorder.h"

namespace enginetest {
namespace {

using EngineSequencing = EngineFixture;

constexpr int kBeat = 24000;           // frames per beat at 120 BPM and 48 kHz
constexpr int kLoop = 4 * kBeat;       // the full loop
constexpr int kHitLatency = 512;       // sequenced hits land one maximum block after their event

TEST_F(EngineSequencing, EveryKickOfTheFirstGrooveStartsOnItsBeatSample)
{
    NQAudioManager &e = makeEngine(); // slot 0, "Trance": only drum channel 0 plays, on every beat
    e.setDrumsReverbDryWet(0.0f);
    e.setIsPlayButtonOn(true);
    const auto heard = renderTapped(e.drumsOutput(), 2 * kLoop + kBeat);
    std::vector<int> expected;
    for (int beat = 0; beat <= 8; ++beat)
        expected.push_back(beat * kBeat + kHitLatency);
    EXPECT_EQ(onsets(heard), expected);
}

TEST_F(EngineSequencing, NothingSoundsWhileTheTransportIsOff)
{
    NQAudioManager &e = makeEngine();
    e.setDrumsReverbDryWet(0.0f);
    const auto heard = renderTapped(e.drumsOutput(), kLoop + kBeat);
    // Only the near-silent warm-up hit at the very start.
    for (int onset : onsets(heard, 0.01f))
        ADD_FAILURE() << "a drum sounded at frame " << onset;
}

TEST_F(EngineSequencing, BarClockCountsLoops)
{
    NQAudioManager &e = makeEngine();
    testing::internal::CaptureStdout();
    render(3 * kLoop + kBeat);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("🍄 BAR: 1\n🍄 BAR: 2\n🍄 BAR: 3\n🍄 BAR: 0\n"), std::string::npos) << out;
    EXPECT_EQ(e.barCount(), 0);
}

TEST_F(EngineSequencing, ATakeRecordsFourLoopsAndReplaysFromTheStartOnBarZero)
{
    NQAudioManager &e = makeEngine();
    ASSERT_NE(e.recorder(), nullptr);
    e.setBeforeStartRecording(0, true);
    render(kLoop / 2);
    EXPECT_TRUE(e.isSoloRecording());
    EXPECT_FALSE(e.beforeStartRecording());

    render(3 * kLoop + 39 * kBeat / 10 + 1024 - kLoop / 2); // just past beat 3.9 of the fourth loop
    EXPECT_FALSE(e.isSoloRecording());
    EXPECT_TRUE(e.isRecordingDone());
    EXPECT_FALSE(e.muteRecPlayer());
    std::string error;
    const auto take = e.recorder()->recording(error);
    ASSERT_TRUE(take) << error;
    EXPECT_NEAR(double(take->frames()), 3 * kLoop + 3.9 * kBeat, 1024.0);

    EXPECT_FALSE(e.player(0).isPlaying());
    render(kBeat / 2); // through the next bar clock
    EXPECT_TRUE(e.player(0).isPlaying());
    // The second take was never armed: it stays idle and its player empty.
    EXPECT_FALSE(e.isRecording_2_Done());
    EXPECT_FALSE(e.player(1).hasFile());
}

TEST_F(EngineSequencing, OnlyATakeThatRecordsIsEndedByTheRecordingEnd)
{
    NQAudioManager &e = makeEngine();
    e.setBeforeStartRecording(0, true);
    render(4 * kLoop + kBeat); // take 1 recorded
    ASSERT_TRUE(e.isRecordingDone());
    e.discardRecording(0);
    render(4 * kLoop + kBeat); // four more loops, both takes idle
    for (int take = 0; take < 2; ++take) {
        EXPECT_FALSE(take == 0 ? e.isRecordingDone() : e.isRecording_2_Done()) << take;
        EXPECT_FALSE(take == 0 ? e.isSoloRecording() : e.isSolo_2_Recording()) << take;
    }
    EXPECT_FALSE(e.player(1).hasFile());
}

TEST_F(EngineSequencing, TheLeadChannelsPlayHeadMovesOnlyWhileTheLeadIsPlayed)
{
    NQAudioManager &e = makeEngine();
    e.setSelectedChannel(6);
    render(kLoop);
    EXPECT_EQ(e.displayBarBeat(), DisplayBarBeat{});
    e.setIsHold(true);
    bool lit = false;
    for (int i = 0; i < 200 && !lit; ++i) {
        render(512);
        lit = e.displayBarBeat().bar >= 0;
    }
    EXPECT_TRUE(lit);
}

} // namespace
} // namespace enginetest
