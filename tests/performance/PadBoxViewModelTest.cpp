/*
 * Drives the pad box's view model over an offline engine and checks what reaches the engine, the
 * voice files and the rendered sound. The voice tests write files first and then reload, since a
 * pad plays its file only once it has been loaded. The recording tests replace the microphone and
 * the permission answer through shared state, which the fixture's TearDown clears again. Results
 * are read from engine properties, signal spies and the pitch measured in a rendered block.
 */
#include "PadBoxFixture.h"
#include "ConsoleLines.h"
#include "TestMicrophones.h"
#include "platform/audio/effects/Delay.h"

#include <QFile>
#include <QSignalSpy>

namespace {

using namespace tessarune::audio::testing;

using PadBox = PadBoxFixture;

// The delay time is worked out at the press, from the tempo of that moment. The feedback depends
// on both the button and the mode, so a change of either one has to look it up again: button 3
// gives 40 in "Short" and 86 in "Long".
TEST_F(PadBox, DelayTimesFollowTheTempoWhenPressedAndTheModeSetsTheFeedback)
{
    NQAudioManager &e = *engine;
    e.setTempo(120);
    vm->setDelayTime(3); // "1 / 4", in "Short" mode
    EXPECT_EQ(e.boxDelayTime(), 0.5f);
    EXPECT_EQ(vm->delayTimeButtonIndex(), 3);
    EXPECT_EQ(e.boxDelayFeedback(), 40.0f);
    vm->setDelayFeedbackMode(1); // "Long"
    EXPECT_EQ(e.boxDelayFeedback(), 86.0f);
    EXPECT_EQ(vm->delayFeedBackButtonIndex(), 1);
    vm->setDelayTime(0); // "Off"
    EXPECT_EQ(e.boxDelayTime(), 0.0f);
    EXPECT_EQ(vm->delayTimeButtonIndex(), 0);
    EXPECT_EQ(e.boxDelayFeedback(), 90.0f);
    EXPECT_EQ(e.boxDelay().feedback.value(), 90.0f); // through the engine's change handler

    vm->setDelayFeedbackMode(0);
    EXPECT_EQ(e.boxDelayFeedback(), 30.0f); // "Short" at "Off"
    e.setTempo(90);
    vm->setDelayTime(5); // "1 bar"
    EXPECT_EQ(e.boxDelayTime(), 60.0f / 90.0f * 4.0f);
    EXPECT_EQ(e.boxDelayFeedback(), 30.0f);
    vm->setDelayFeedbackMode(1);
    EXPECT_EQ(e.boxDelayFeedback(), 80.0f);
    // A bar at 140 would last 60 / 140 * 4, about 1.714 s, but the value stays at the 2.667 s set
    // by the press at 90.
    e.setTempo(140); // a later tempo leaves the delay time alone
    EXPECT_EQ(e.boxDelayTime(), 60.0f / 90.0f * 4.0f);
}

TEST_F(PadBox, APadPressDuringTheDubDelayRestartsItsSweepAndThePadSoundsUnshifted)
{
    NQAudioManager &e = *engine;
    writeVoice(0, 300.0);
    vm->reloadUserVoices();
    e.setBoxTimePitch(250);
    e.setBoxTimePitchRate(2);
    hearPad(0); // no dub delay: the time-pitch stays
    EXPECT_EQ(e.boxTimePitch(), 250.0f);
    EXPECT_EQ(e.boxTimePitchRate(), 2.0f);

    vm->toggleDubDelay();
    ASSERT_TRUE(e.isDubDelay());
    EXPECT_EQ(e.boxTimePitch(), 0.0f); // switching it resets the time-pitch
    EXPECT_EQ(e.boxTimePitchRate(), 1.0f);
    // One step raises the pitch by 4, so 500 steps from 0 arrive at 2000.
    for (int i = 0; i < 500; ++i)
        e.stepDubDelay();
    ASSERT_EQ(e.boxTimePitch(), 2000.0f);
    ASSERT_GT(e.boxTimePitchRate(), 1.0f);
    const auto heard = hearPad(0);
    EXPECT_EQ(e.boxTimePitch(), 0.0f);
    EXPECT_EQ(e.boxTimePitchRate(), 1.0f);
    EXPECT_TRUE(e.isDubDelay());
    // A shift of 20 semitones multiplies the frequency by about 3.17, so a pad still under the
    // sweep would measure near 952 Hz, far outside the tolerance of 3 Hz.
    EXPECT_NEAR(measuredHz(heard, 4800, 20000), 300.0, 3.0); // not 20 semitones up
    e.stepDubDelay();
    EXPECT_EQ(e.boxTimePitch(), 4.0f); // the sweep goes on from the start
}

TEST_F(PadBox, AReloadLoadsTheVoicesThatExistAndFlagsThemInOneWrite)
{
    writeVoice(0, 300.0);
    writeVoice(2, 500.0);
    QSignalSpy flagsWritten(vm.get(), &VaruzBoxView_VM::showRecordingButtonsArrChanged);
    EXPECT_EQ(vm->showRecordingButtonsArr(), (QList<bool>{false, false, false, false})); // every opening
    vm->reloadUserVoices();
    // Two voices load but the signal fires once, so a listener never sees the flags half updated.
    EXPECT_EQ(flagsWritten.count(), 1);
    EXPECT_EQ(vm->showRecordingButtonsArr(), (QList<bool>{true, false, true, false}));

    EXPECT_NEAR(measuredHz(hearPad(0), 2400, 20000), 300.0, 3.0);
    EXPECT_NEAR(measuredHz(hearPad(2), 2400, 20000), 500.0, 3.0);
    // A loaded voice would sound for about 24000 frames, so the limit of 2000 tells it apart from
    // the click.
    for (int pad : {1, 3}) // still their factory click
        EXPECT_LT(soundingLength(hearPad(pad), 1e-3f), 2000u) << pad;
}

TEST_F(PadBox, AVoiceThatDoesNotLoadSaysWhyAndTheOtherPadsStillLoad)
{
    {
        // The inner scope closes the file, so its text is written out before the reload reads it.
        QFile broken(VaruzBoxView_VM::voiceFilePath(documents.path(), 1));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a sound");
    }
    writeVoice(3, 400.0);
    // Capturing starts after the files are written, so the single line expected below comes from
    // the reload.
    enginetest::ConsoleLines lines;
    vm->reloadUserVoices();
    EXPECT_EQ(vm->showRecordingButtonsArr(), (QList<bool>{false, false, false, true}));
    const QStringList printed = lines.take();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].contains("UserVoice_1.m4a")) << printed[0].toStdString();
}

TEST_F(PadBox, DeletingAVoicePadInEditModeRemovesItsFileReloadsAndLeavesEditMode)
{
    writeVoice(0, 300.0);
    writeVoice(2, 500.0);
    vm->toggleEditMode();
    ASSERT_TRUE(vm->editMode());
    QSignalSpy reloads(vm.get(), &VaruzBoxView_VM::showRecordingButtonsArrChanged);
    vm->deleteVoicePad(2);
    EXPECT_FALSE(QFile::exists(VaruzBoxView_VM::voiceFilePath(documents.path(), 2)));
    EXPECT_EQ(vm->refreshFiles(), 1);
    EXPECT_EQ(reloads.count(), 1);
    EXPECT_EQ(vm->showRecordingButtonsArr(), (QList<bool>{true, false, false, false}));
    EXPECT_FALSE(vm->editMode());

    // A pad without a file: nothing to remove, nothing printed, and still a reload and the end of edit mode.
    vm->toggleEditMode();
    enginetest::ConsoleLines lines;
    vm->deleteVoicePad(3);
    EXPECT_TRUE(lines.take().isEmpty());
    // The flags are the same as after the first deletion, yet the count rises: the signal marks
    // each reload here, not a changed value.
    EXPECT_EQ(reloads.count(), 2);
    EXPECT_FALSE(vm->editMode());
}

TEST_F(PadBox, ARefusedMicrophoneStopsThePerformanceAndAsksForTheSettings)
{
    NQAudioManager &e = *engine;
    e.setIsPlayButtonOn(true);
    e.setIsHold(true);
    tessarune::MicrophonePermission::forceAnswer(false);
    QSignalSpy alert(vm.get(), &VaruzBoxView_VM::showSettingsAlert);
    vm->requestVoiceRecording(2);
    // The answer does not arrive within requestVoiceRecording(), so the main queue has to run
    // before the alert can be counted.
    ASSERT_TRUE(waitFor([&] { return alert.count() == 1; }));
    EXPECT_EQ(alert.takeFirst().at(0).toInt(), 2);
    EXPECT_FALSE(e.isPlayButtonOn());
    EXPECT_FALSE(e.isHold());
    EXPECT_FALSE(vm->isRecording());
    EXPECT_EQ(RecordManager::shared().audioRecorder(), nullptr);
}

TEST_F(PadBox, AGrantedMicrophoneRecordsThePadAndTheStopHidesTheOverlayBeforeTheReload)
{
    writeVoice(1, 300.0); // an earlier take
    // The microphone sings 600 Hz and the earlier take 300 Hz, so the pitch measured at the end
    // tells which of them the pad plays.
    RecordManager::shared().setSourceFactory(
        [] { return std::make_unique<SyntheticMicrophone>(sine(600.0, 24000, 48000.0), 48000); });
    tessarune::MicrophonePermission::forceAnswer(true);
    engine->setIsPlayButtonOn(true);
    vm->requestVoiceRecording(1);
    ASSERT_TRUE(waitFor([&] { return vm->isRecording(); }));
    EXPECT_FALSE(engine->isPlayButtonOn());
    ASSERT_NE(RecordManager::shared().audioRecorder(), nullptr);

    // These handlers are connected once recording is on, so the overlay's appearance is not in the
    // list and "overlay" stands for its hiding.
    QStringList order;
    QObject::connect(vm.get(), &VaruzBoxView_VM::isRecordingChanged, [&] { order << "overlay"; });
    QObject::connect(vm.get(), &VaruzBoxView_VM::showRecordingButtonsArrChanged, [&] { order << "reload"; });
    QSignalSpy reloaded(vm.get(), &VaruzBoxView_VM::voicesReloaded);
    vm->stopVoiceRecording();
    EXPECT_FALSE(vm->isRecording());
    EXPECT_EQ(RecordManager::shared().audioRecorder(), nullptr);
    ASSERT_TRUE(waitFor([&] { return reloaded.count() == 1; }));
    EXPECT_EQ(order, (QStringList{"overlay", "reload"}));
    EXPECT_EQ(vm->showRecordingButtonsArr(), (QList<bool>{false, true, false, false}));
    EXPECT_NEAR(measuredHz(hearPad(1), 2400, 20000), 600.0, 3.0); // the new take replaced the old
}

TEST_F(PadBox, AStopWithoutARecorderStillHidesTheOverlayAndReloads)
{
    RecordManager::shared().setSourceFactory([] { return std::make_unique<RefusingMicrophone>(); });
    writeVoice(3, 400.0);
    // Calling the handler directly skips the permission request, so there is no answer to wait
    // for.
    vm->handleRecordPermission(3, true);
    EXPECT_TRUE(vm->isRecording()); // the overlay shows although the recorder did not start
    EXPECT_EQ(RecordManager::shared().audioRecorder(), nullptr);
    vm->stopVoiceRecording();
    EXPECT_FALSE(vm->isRecording());
    // No waiting is needed here: without a recording to finish, the reload is done by the time
    // stopVoiceRecording() returns. The flag comes from the file written above, which the failed
    // start left in place.
    EXPECT_EQ(vm->showRecordingButtonsArr(), (QList<bool>{false, false, false, true})); // its earlier voice
}

TEST_F(PadBox, CloseGoesBackToTheGrid)
{
    // Starting from the box screen makes the grid value below proof that closePadBox() changed it.
    engine->setScreenType(ScreenType::box);
    vm->closePadBox();
    EXPECT_EQ(engine->screenType(), ScreenType::grid);
}

} // namespace
