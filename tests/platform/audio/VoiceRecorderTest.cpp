#include "platform/audio/SoundFileReader.h"
#include "platform/audio/VoiceRecorder.h"
#include "TestMicrophones.h"
#include "TestSounds.h"
#include "WavFixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace tessarune::audio {
namespace {

using namespace testing;

TEST(VoiceRecorder, RecordsTheMicrophoneIntoATwelveKilohertzMonoFileThatReplacesTheOldOne)
{
    TempFolder dir;
    const auto path = (dir / "UserVoice_2.m4a").string();
    writeBytes(path, "the first recording");
    VoiceRecorder recorder([] { return std::make_unique<SyntheticMicrophone>(sine(300.0, 66150, 44100.0), 44100); });
    std::string error;
    ASSERT_TRUE(recorder.start(path, error)) << error;
    EXPECT_TRUE(recorder.isRecording());
    ASSERT_TRUE(recorder.stop(error)) << error;
    EXPECT_FALSE(recorder.isRecording());

    const auto voice = readSoundFile(path, 12000.0, error);
    ASSERT_TRUE(voice) << error;
    EXPECT_EQ(voice->sourceSampleRate, 12000.0);
    EXPECT_EQ(voice->sourceChannels, 1);
    EXPECT_NEAR(voice->seconds(), 1.5, 0.09);
    EXPECT_NEAR(measuredHz(voice->left, 1200, 12000, 12000.0), 300.0, 2.0);
    EXPECT_EQ(recorder.lostFrames(), 0);
}

TEST(VoiceRecorder, WithoutAMicrophoneStartFailsAndLeavesTheOldFile)
{
    TempFolder dir;
    const auto path = (dir / "UserVoice_0.m4a").string();
    writeBytes(path, "keep me");
    // SDL's dummy driver offers a silent microphone, so the missing one is made here: none at all, and one
    // that refuses to open as SDL does where there is no capture device.
    VoiceRecorder refusing([] { return std::make_unique<RefusingMicrophone>(); });
    VoiceRecorder none([] { return std::unique_ptr<CaptureSource>(); });
    for (VoiceRecorder *recorder : {&refusing, &none}) {
        std::string error;
        EXPECT_FALSE(recorder->start(path, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_FALSE(recorder->isRecording());
        EXPECT_TRUE(recorder->stop(error));
        EXPECT_EQ(readBytes(path), "keep me");
    }
}

// A take lasts from start to stop by the microphone's clock: sound handed over ahead of it is dropped,
// sound from before the stop that arrives late is waited for.
TEST(VoiceRecorder, ATakeLastsFromStartToStopWhenTheMicrophoneDeliversEarlyOrLate)
{
    struct Case
    {
        double held;      // seconds from start to stop
        double early;     // seconds handed over before the stop
        double late;      // seconds handed over 100 ms after the stop
    };
    for (const Case c : {Case{0.5, 2.0, 0.0}, Case{1.0, 0.4, 2.0}}) {
        TempFolder dir;
        const auto path = (dir / "UserVoice_1.m4a").string();
        std::atomic<double> clock{10.0};
        VoiceRecorder recorder([&] { return std::make_unique<ManualMicrophone>(48000, clock); });
        std::string error;
        ASSERT_TRUE(recorder.start(path, error)) << error;
        ManualMicrophone *microphone = ManualMicrophone::s_open.load();
        ASSERT_NE(microphone, nullptr);
        microphone->deliver(sine(440.0, int(c.early * 48000), 48000.0));
        clock = 10.0 + c.held;
        recorder.requestStop();
        std::thread late([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (c.late > 0)
                microphone->deliver(sine(440.0, int(c.late * 48000), 48000.0));
        });
        ASSERT_TRUE(recorder.finish(error)) << error;
        late.join();
        const auto voice = readSoundFile(path, 12000.0, error);
        ASSERT_TRUE(voice) << error;
        EXPECT_NEAR(voice->seconds(), c.held, 0.02) << "held " << c.held;
    }
}

} // namespace
} // namespace tessarune::audio
