/*
 * Checks the state an engine has right after construction and the state it returns to when a
 * performance is stopped. Construction also loads the sounds and clears leftover recordings, so
 * those tests prepare the folders before calling makeEngine. The mixer test has to run the event
 * loop itself, because the volumes rise some time after startup.
 */
#include "EngineFixture.h"

#include "engine/model/RhythmPatterns.h"
#include "platform/audio/Mixer.h"

#include <QElapsedTimer>

namespace enginetest {
namespace {

using EngineStartup = EngineFixture;

TEST_F(EngineStartup, RestsWithTheFirstGrooveAndTheLeadOnPatternFour)
{
    NQAudioManager &e = makeEngine();
    EXPECT_FALSE(e.isPlayButtonOn());
    EXPECT_EQ(e.screenType(), ScreenType::grid);
    EXPECT_EQ(e.bottomPanel(), BottomPanel::none);
    EXPECT_FLOAT_EQ(e.tempo(), 120.0f);
    EXPECT_EQ(e.scale(), ScaleType::Minor);
    EXPECT_EQ(e.rootNote(), 0);
    EXPECT_EQ(e.grooveName(), QStringLiteral("Trance"));
    EXPECT_EQ(e.channelsPatternIndexs(), (QList<int>{0, 1, 2, 3, 4, 5, 4}));
    // Stops the test if the list is short, since the next line reads entry 6, the lead.
    ASSERT_EQ(e.channelsPatternsArr().size(), 7u);
    EXPECT_EQ(e.channelsPatternsArr()[6], rhythmPattern(4));
    EXPECT_EQ(e.activeChannelsSideChainArr().size(), 8);
    // Three shake actions start enabled.
    EXPECT_TRUE(e.isGyroChangeGrooveButtonOn());
    EXPECT_TRUE(e.isGyroLeadSoundButtonOn());
    EXPECT_TRUE(e.isGyroMenuGateModeButtonOn());
    EXPECT_FALSE(e.isGyroChangeScaleButtonOn());
}

TEST_F(EngineStartup, MixersPlayQuietlyThenFullWhileTheSlidersReadPointSeven)
{
    NQAudioManager &e = makeEngine();
    EXPECT_FLOAT_EQ(e.soloMixer().volume.value(), 0.1f);
    EXPECT_FLOAT_EQ(e.drumsMixer().volume.value(), 0.1f);
    EXPECT_FLOAT_EQ(e.boxMixer().volume.value(), 0.4f);
    QElapsedTimer clock;
    clock.start();
    // The volumes change only while events are processed, so the loop pumps them for up to five
    // seconds. On a timeout the elapsed check still passes, and the volume checks below it report
    // the failure.
    while (e.drumsMixer().volume.value() != 1.0f && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A lower bound, so a mixer that jumps to full volume at once fails as well.
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_FLOAT_EQ(e.soloMixer().volume.value(), 1.0f);
    EXPECT_FLOAT_EQ(e.drumsMixer().volume.value(), 1.0f);
    EXPECT_FLOAT_EQ(e.soloMixerVolume(), 0.7f);
    EXPECT_FLOAT_EQ(e.drumsMixerVolume(), 0.7f);
}

TEST_F(EngineStartup, AMissingSoundIsLoggedAndTheRestLoads)
{
    // Must happen before makeEngine, which loads the samples. The neighbour at index 0 and a pad
    // sample are checked below to show that loading went on past the gap.
    QFile::remove(QDir(resources.path()).filePath("Sounds/Drums/kick2.wav"));
    testing::internal::CaptureStdout();
    NQAudioManager &e = makeEngine();
    const std::string out = testing::internal::GetCapturedStdout();
    // The line names the file and gives the reader's reason.
    EXPECT_NE(out.find("Could not load: Drums/kick2.wav (Cannot read "), std::string::npos) << out;
    EXPECT_NE(out.find("Sounds/Drums/kick2.wav: no such file)\n"), std::string::npos) << out;
    EXPECT_FALSE(e.listSamplers()[1]->node()->hasSample());
    EXPECT_TRUE(e.listSamplers()[0]->node()->hasSample());
    EXPECT_TRUE(e.boxListSamplers()[11]->node()->hasSample());
}

TEST_F(EngineStartup, TakesACrashLeftBehindAreRemovedAndTheVoicesKept)
{
    const QDir folder(documents.path());
    const auto write = [&](const QString &name) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left behind");
    };
    // Voice 1 has only an unfinished take, while voice 3 has one beside a finished file. Both
    // takes must go, and the finished voice and the unrelated note must stay.
    write("UserVoice_1.m4a.recording.m4a");
    write("UserVoice_3.m4a.recording.m4a");
    write("UserVoice_3.m4a");
    write("notes.txt");
    makeEngine();
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), (QStringList{"UserVoice_3.m4a", "notes.txt"}));
}

TEST_F(EngineStartup, StopPerformanceLeavesTheEngineAtRestAndThePadsBypassed)
{
    NQAudioManager &e = makeEngine();
    e.setIsPlayButtonOn(true);
    e.setIsGateMode(true);
    e.handleGateModeToggle();
    e.setIsGyroOn(true);
    // The second round starts from an engine already at rest, so stopping twice must give the same
    // result as stopping once.
    for (int round = 0; round < 2; ++round) {
        e.stopPerformance();
        EXPECT_FALSE(e.isPlayButtonOn());
        EXPECT_FALSE(e.isGyroOn());
        EXPECT_FALSE(e.isGateMode());
        EXPECT_FALSE(e.isHold());
        EXPECT_FALSE(e.isLfoTimerRunning());
        EXPECT_TRUE(e.boxMixer().isBypassed());
    }
}

} // namespace
} // namespace enginetest
