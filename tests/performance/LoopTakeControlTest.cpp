#include "EngineFixture.h"
#include "performance/LoopTakeControl.h"
#include "platform/audio/AudioFilePlayer.h"

namespace {

constexpr int kBeat = 24000;     // frames per beat at 120 BPM and 48 kHz
constexpr int kLoop = 4 * kBeat; // one loop; a take records four

class LoopTakes : public enginetest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        makeEngine();
        for (int take = 0; take < 2; ++take) {
            controls[take].setEngine(engine.get());
            controls[take].setTake(take);
        }
    }
    void recordTake(int take)
    {
        controls[take].tapRecord();
        render(5 * kLoop); // up to a loop to the next bar clock, then four loops
        ASSERT_TRUE(controls[take].recorded());
    }

    LoopTakeControl controls[2];
};

TEST_F(LoopTakes, ArmingIsRefusedOnlyWhileTheOtherTakeIsArmedOrRecording)
{
    LoopTakeControl &take1 = controls[0];
    LoopTakeControl &take2 = controls[1];
    take1.tapRecord();
    EXPECT_EQ(take1.glow(), LoopTakeControl::Glow::armed);
    take2.tapRecord(); // take 1 armed
    EXPECT_FALSE(engine->beforeStart_2_Recording());
    take1.tapRecord(); // the same take again: armed again
    EXPECT_TRUE(engine->beforeStartRecording());

    render(kLoop / 2); // the bar clock starts take 1
    EXPECT_EQ(take1.glow(), LoopTakeControl::Glow::recording);
    EXPECT_EQ(take1.symbolName(), "record.circle");
    take2.tapRecord(); // take 1 recording
    EXPECT_FALSE(engine->beforeStart_2_Recording());

    render(4 * kLoop); // take 1 recorded and playing
    ASSERT_TRUE(take1.recorded());
    EXPECT_EQ(take1.glow(), LoopTakeControl::Glow::none);
    take2.tapRecord();
    EXPECT_TRUE(engine->beforeStart_2_Recording());
    EXPECT_EQ(take2.glow(), LoopTakeControl::Glow::armed);
}

TEST_F(LoopTakes, ATapMutesAndUnmutesARecordedTakeThroughItsPlayerVolume)
{
    recordTake(1);
    LoopTakeControl &take2 = controls[1];
    EXPECT_EQ(take2.symbolName(), "pause.circle");
    EXPECT_EQ(engine->player(1).volume.value(), 1.0f);
    take2.tapPlayPause();
    EXPECT_TRUE(engine->muteRecPlayer2());
    EXPECT_EQ(take2.symbolName(), "play.circle");
    EXPECT_EQ(engine->player(1).volume.value(), 0.0f);
    take2.tapPlayPause();
    EXPECT_EQ(take2.symbolName(), "pause.circle");
    EXPECT_EQ(engine->player(1).volume.value(), 1.0f);
    EXPECT_FALSE(engine->muteRecPlayer());
}

TEST_F(LoopTakes, ALongPressReturnsATakeToEmptyAndItIsNoLongerReplayed)
{
    recordTake(0);
    LoopTakeControl &take1 = controls[0];
    take1.tapPlayPause(); // muted
    take1.longPress();
    EXPECT_FALSE(take1.recorded());
    EXPECT_EQ(take1.symbolName(), "record.circle");
    EXPECT_EQ(take1.glow(), LoopTakeControl::Glow::none);
    EXPECT_EQ(engine->player(0).volume.value(), 0.0f);
    EXPECT_TRUE(engine->muteRecPlayer()); // the mute flag keeps its value
    render(kLoop + kBeat); // through the next bar zero
    EXPECT_FALSE(engine->player(0).isPlaying());
}

TEST_F(LoopTakes, ANewTakeReplacesTheLastOneOfItsSlotInMemory)
{
    for (int round = 0; round < 3; ++round) {
        for (int take = 0; take < 2; ++take) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", take " << take + 1);
            if (controls[take].recorded())
                controls[take].longPress();
            recordTake(take);
            render(kLoop); // through the bar clock that replays it
            EXPECT_EQ(engine->player(take).filesHeld(), 1u);
        }
    }
    controls[0].longPress();
    render(kLoop);
    EXPECT_EQ(engine->player(0).filesHeld(), 0u); // a thrown-away take never plays again
    EXPECT_EQ(engine->player(1).filesHeld(), 1u);
}

} // namespace
