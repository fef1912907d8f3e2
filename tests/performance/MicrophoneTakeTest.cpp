// The voice pads end to end with real parts: a PulseAudio server of the test's own whose default source is a
// 440 Hz sine, the SDL microphone on it, the recorder, the voice file and the pad that plays it back.
// Skipped, saying why, where the server cannot start.

#include "PadBoxFixture.h"
#include "ConsoleLines.h"
#include "platform/audio/SoundFileReader.h"
#include "tests/support/SoundServer.h"

#include <QDir>
#include <QThread>

#include <chrono>
#include <cstdlib>

namespace {

using namespace tessarune::audio::testing;
using Clock = std::chrono::steady_clock;
using testsupport::SoundServer;

constexpr double kToneHz = 440.0;

// One sound server serves the whole suite and is kept in static members, as each test gets a
// fixture object of its own. Tests must therefore leave the server with its tone in place.
class MicrophoneTake : public PadBoxFixture
{
protected:
    static void SetUpTestSuite()
    {
        s_server = new SoundServer;
        // The process is pointed at the server only when both the server and its tone are up;
        // otherwise it is stopped and s_why holds the reason for the skip.
        if (s_server->start(s_why) && s_server->addTone(kToneHz, s_why)) {
            s_server->useInThisProcess();
            s_running = true;
        } else {
            s_server->stop();
        }
        // SDL reads this when its audio starts, so it is set before any test builds its fixture.
        qputenv("SDL_AUDIODRIVER", "pulseaudio");
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }
    void SetUp() override
    {
        if (!s_running)
            GTEST_SKIP() << "no sound server of our own: " << s_why.toStdString();
        PadBoxFixture::SetUp();
    }

    // Length in seconds does not depend on the rate asked for, so a low one will do. An unreadable
    // file fails the test and counts as 0 seconds.
    double voiceSeconds(int pad) const
    {
        std::string error;
        const auto voice = tessarune::audio::readSoundFile(
            VaruzBoxView_VM::voiceFilePath(documents.path(), pad).toStdString(), 12000.0, error);
        EXPECT_TRUE(voice) << error;
        return voice ? voice->seconds() : 0.0;
    }

    static inline SoundServer *s_server = nullptr;
    static inline bool s_running = false;
    static inline QString s_why;
};

TEST_F(MicrophoneTake, PadOneRecordsTheToneForAsLongAsItIsHeldAndPlaysItBack)
{
    // Two lengths show that the voice follows the hold, and the second round records over the
    // voice of the first.
    for (const double held : {1.3, 2.6}) {
        QSignalSpy reloaded(vm.get(), &VaruzBoxView_VM::voicesReloaded);
        // The hold is timed from the press and not from the moment recording is reported, so a
        // slow start of the microphone would show as a voice that is too short.
        const auto press = Clock::now();
        vm->requestVoiceRecording(1);
        ASSERT_TRUE(waitFor([&] { return vm->isRecording(); })) << "the microphone was refused";
        ASSERT_NE(RecordManager::shared().audioRecorder(), nullptr);
        while (Clock::now() - press < std::chrono::duration<double>(held)) {
            settle();
            QThread::msleep(1);
        }
        const auto release = Clock::now();
        vm->stopVoiceRecording();
        // Stopping has to return within 50 ms; the voice is ready only later, when voicesReloaded
        // arrives.
        const double stopSeconds = std::chrono::duration<double>(Clock::now() - release).count();
        EXPECT_LT(stopSeconds, 0.05) << "the stop held the screen";
        EXPECT_FALSE(vm->isRecording());
        ASSERT_TRUE(waitFor([&] { return reloaded.count() == 1; }, 15.0));

        EXPECT_NEAR(voiceSeconds(1), held, 0.05);
        // The list is indexed by pad number, so pad 1 is the second entry.
        EXPECT_EQ(vm->showRecordingButtonsArr(), (QList<bool>{false, true, false, false}));
        EXPECT_NEAR(measuredHz(hearPad(1), 4800, 20000), kToneHz, 3.0) << "held " << held;
    }
}

TEST_F(MicrophoneTake, WithoutAnyMicrophoneThePadSaysWhyAndKeepsItsEarlierVoice)
{
    // The earlier voice is at 300 Hz, unlike the server's 440 Hz tone, so the pitch heard at the
    // end tells which of them the pad kept.
    writeVoice(1, 300.0);
    vm->reloadUserVoices();
    ASSERT_TRUE(s_server->removeTone()); // the null sink's monitor is no microphone
    enginetest::ConsoleLines lines;
    QSignalSpy alert(vm.get(), &VaruzBoxView_VM::showSettingsAlert);
    vm->requestVoiceRecording(1);
    ASSERT_TRUE(waitFor([&] { return alert.count() == 1; }));
    const QStringList printed = lines.take();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].startsWith("Microphone refused: ")) << printed[0].toStdString();
    EXPECT_FALSE(vm->isRecording());
    EXPECT_NEAR(voiceSeconds(1), 0.5, 0.05);
    EXPECT_NEAR(measuredHz(hearPad(1), 4800, 20000), 300.0, 3.0);
    // Puts the tone back for whichever test uses the shared server next.
    QString why;
    EXPECT_TRUE(s_server->addTone(kToneHz, why)) << why.toStdString();
}

} // namespace
