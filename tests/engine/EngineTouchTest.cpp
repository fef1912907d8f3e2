#include "ConsoleLines.h"
#include "EngineFixture.h"

#include "platform/audio/effects/AmplitudeEnvelope.h"
#include "platform/audio/generators/Noise.h"
#include "platform/dispatch/GlobalQueue.h"
#include "platform/sequencer/SequencerTrack.h"

#include <QElapsedTimer>

#include <cmath>
#include <numbers>
#include <mutex>
#include <optional>

namespace enginetest {
namespace {

class EngineTouch : public EngineFixture
{
protected:
    // One change of the touches, with everything it posts run.
    void touch(QPointF first, std::optional<QPointF> second = std::nullopt)
    {
        engine->handleTouchChanged(second ? QVariant(*second) : QVariant(), first);
        tessarune::GlobalQueue::shared().waitIdle();
        settle();
    }
};

// Level of one frequency in a stretch of sound (Goertzel under a Hann window).
double toneLevel(const std::vector<float> &s, std::size_t from, std::size_t n, double hz)
{
    const double w = 2.0 * std::numbers::pi * hz / 48000.0;
    const double k = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(n - 1));
        const double s0 = s[from + i] * hann + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - k * s1 * s2)) / double(n);
}

double noteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

TEST_F(EngineTouch, TheFirstFingersDiagonalSetsTheRepeatLevel)
{
    struct Case { QPointF first; int level; bool emptyLine; };
    const Case cases[] = {
        {{1.0, 0.0}, 5, false},    // top right: h = 1
        {{0.5, 0.5}, 0, true},     // centre: h = 0.5
        {{0.5, 0.0}, 1, false},    // h = 0.75, the band's lower bound
        {{0.4998, 0.0}, 0, true},  // h = 0.7499
        {{0.8, 0.0}, 4, false},    // h = 0.9
        {{0.0, 1.0}, 0, true},     // bottom left: h = 0
        {{0.7, 0.0}, 3, false},    // h = 0.85
    };
    NQAudioManager &e = makeEngine();
    const double loopBeats[] = {4, 2, 1, 0.5, 0.25, 0.125};
    for (const Case &c : cases) {
        ConsoleLines console;
        touch(c.first);
        EXPECT_EQ(e.cureent_point(), c.first);
        EXPECT_EQ(e.beatLoopIndex(), c.level) << c.first.x() << "," << c.first.y();
        EXPECT_EQ(e.sequencer().lengthBeats(), loopBeats[c.level]);
        EXPECT_EQ(console.take().contains(QString()), c.emptyLine) << c.first.x() << "," << c.first.y();
    }
}

TEST_F(EngineTouch, TheSecondFingerSweepsTheLeadFilterWithinItsLimits)
{
    struct Case { QPointF second; bool lfoRunning; float cutoff; float resonance; };
    const Case cases[] = {
        {{0.0, 0.5}, false, 300.0f, 0.545f},    // left edge: 202.02 raised to the limit
        {{1.0, 0.5}, false, 10000.0f, 0.545f},  // right edge
        {{0.5, 0.0}, false, 5101.0100f, 0.99f}, // top edge
        {{0.5, 1.0}, false, 5101.0100f, 0.1f},  // bottom edge
        {{0.5, 0.0}, true, 5101.0100f, 0.5f},   // the LFO keeps the resonance
    };
    NQAudioManager &e = makeEngine();
    for (const Case &c : cases) {
        e.setResonance(0.5f);
        e.setCutoff(20000.0f);
        e.setLfoIndex(c.lfoRunning ? 2.0f : 0.0f);
        touch({0.5, 0.5}, c.second);
        EXPECT_EQ(e.secondary_point().toPointF(), c.second);
        EXPECT_FLOAT_EQ(e.cutoff(), c.cutoff) << c.second.x() << "," << c.second.y();
        EXPECT_FLOAT_EQ(e.resonance(), c.resonance) << c.second.x() << "," << c.second.y();
    }
}

TEST_F(EngineTouch, ASecondFingerAddsNoiseAndAnOctaveUntilItLifts)
{
    NQAudioManager &e = makeEngine();
    ConsoleLines console;
    touch({0.5, 0.5}, QPointF(0.8, 0.2));
    EXPECT_TRUE(e.whiteNoise().isStarted() && e.pinkNoise().isStarted());
    EXPECT_FLOAT_EQ(e.whiteNoise().amplitude.value(), 0.08f);
    EXPECT_FLOAT_EQ(e.pinkNoise().amplitude.value(), 0.08f);
    EXPECT_TRUE(console.take().contains("noteOn : 62")); // Minor, root 0, x = 0.5: 50, an octave up

    e.setRootNote(3);
    touch({0.5, 0.5});
    EXPECT_FALSE(e.whiteNoise().isStarted() || e.pinkNoise().isStarted());
    EXPECT_EQ(e.secondary_point().toPointF(), QPointF(0.8, 0.2)) << "the last second point stays";
    EXPECT_TRUE(console.take().contains("noteOn : 53"));
    EXPECT_TRUE(e.env().isGateOpen());
}

TEST_F(EngineTouch, TheLowerLeftQuarterOrGateModeSweepsTheDrumFilter)
{
    struct Case { bool gateMode; QPointF first; float drumsCutoff; bool playsNote; };
    const Case cases[] = {
        {false, {0.25, 0.75}, 10150.0f, true},
        {false, {0.6, 0.75}, 20000.0f, true}, // right half: left alone
        {false, {0.25, 0.5}, 20000.0f, true}, // upper half: left alone
        {true, {0.3, 0.2}, 12120.0f, false},  // gate mode: anywhere, and no note
        {true, {0.9, 0.9}, 20000.0f, false},  // 35760 limited
    };
    NQAudioManager &e = makeEngine();
    for (const Case &c : cases) {
        e.setIsGateMode(c.gateMode);
        e.handleGateModeToggle();
        e.env().noteOff();
        e.setDrumsCutoff(c.gateMode ? 500.0f : 20000.0f);
        ConsoleLines console;
        touch(c.first);
        EXPECT_FLOAT_EQ(e.drumsCutoff(), c.drumsCutoff) << c.first.x() << "," << c.first.y();
        const bool played = console.take().filter("noteOn : ").size() == 1;
        EXPECT_EQ(played, c.playsNote);
        EXPECT_EQ(e.env().isGateOpen(), c.playsNote);
    }
}

TEST_F(EngineTouch, LiftingTheLastFingerClosesTheGateDropsTheRepeatAndLaterClearsTouching)
{
    NQAudioManager &e = makeEngine();
    e.setIsTouching(true);
    touch({1.0, 0.0}, QPointF(0.5, 0.5));
    ASSERT_EQ(e.beatLoopIndex(), 5);
    ASSERT_TRUE(e.env().isGateOpen());

    ConsoleLines console;
    e.handleTouchEnded();
    EXPECT_EQ(console.take(), (QStringList{"🙀 onTouchEnded", "writeMidiPatterns"}));
    EXPECT_FALSE(e.env().isGateOpen());
    EXPECT_EQ(e.beatLoopIndex(), 0);
    EXPECT_DOUBLE_EQ(e.sequencer().lengthBeats(), 4.0);
    EXPECT_TRUE(e.whiteNoise().isStarted()) << "the noise runs on until the next change";
    EXPECT_TRUE(e.isTouching());

    QElapsedTimer clock;
    clock.start();
    while (e.isTouching() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(e.isTouching());
    EXPECT_GE(clock.elapsed(), 90);
}

// A move's note is played on the global queue; when the queue runs late, the finger may already have lifted.
// The release has the last word: the late note must not reopen the gate (a stuck lead).
TEST_F(EngineTouch, ANoteQueuedBeforeTheReleaseDoesNotSoundAfterIt)
{
    NQAudioManager &e = makeEngine();
    e.setIsTouching(true);
    touch({0.3, 0.3});
    ASSERT_TRUE(e.env().isGateOpen());

    // Hold every worker of the queue until the release has been handled.
    std::mutex gate;
    std::unique_lock hold(gate);
    for (int i = 0; i < 8; ++i)
        tessarune::GlobalQueue::shared().post([&gate] { std::lock_guard wait(gate); });
    e.handleTouchChanged(QVariant(), QPointF(0.6, 0.3));
    e.handleTouchEnded();
    hold.unlock();
    tessarune::GlobalQueue::shared().waitIdle();
    EXPECT_FALSE(e.env().isGateOpen());

    // The next touch plays again.
    touch({0.6, 0.3});
    EXPECT_TRUE(e.env().isGateOpen());
}

TEST_F(EngineTouch, EveryTouchEndMovesTheTrailColourOnAndWrapsAfterEleven)
{
    NQAudioManager &e = makeEngine();
    ASSERT_EQ(e.playHeadColorArray().size(), 11);
    EXPECT_EQ(e.playHeadColorArray()[2], e.playHeadColorArray()[7]) << "red comes twice";
    EXPECT_EQ(e.playHeadColorIndex(), 0);
    for (int end = 1; end <= 10; ++end) {
        e.handleTouchEnded();
        EXPECT_EQ(e.playHeadColorIndex(), end);
    }
    e.handleTouchEnded();
    EXPECT_EQ(e.playHeadColorIndex(), 0);
}

TEST_F(EngineTouch, ATouchSoundsItsScaleNoteOnTheSelectedLeadSound)
{
    struct Case { int sound; bool secondFinger; int note; };
    const Case cases[] = {{0, false, 50}, {4, false, 50}, {4, true, 62}};
    for (const Case &c : cases) {
        NQAudioManager &e = makeEngine();
        // The lead at its full level now, so the start-up restore (0.5 s of wall-clock later, whenever a slow
        // build reaches it) changes nothing inside the measured stretch.
        e.setSoloMixerVolume(1.0f);
        render(24000); // past the warm-up note's release
        e.setSoloSoundIndex(c.sound);
        e.applySoloSound();
        e.setIsTouching(true);
        touch({0.5, 0.5}, c.secondFinger ? std::optional<QPointF>(QPointF(1.0, 0.5)) : std::nullopt);

        const auto heard = renderTapped(e.leadOutput(), 48000);
        constexpr std::size_t kFrom = 9600, kLength = 16384;
        const double level = toneLevel(heard, kFrom, kLength, noteHz(c.note));
        const std::string label = "sound " + std::to_string(c.sound) + " note " + std::to_string(c.note);
        EXPECT_GT(level, 1e-4) << label;
        std::vector<int> others{c.note - 1, c.note + 1};
        if (c.secondFinger)
            others.push_back(c.note - 12); // the octave really moved
        for (int other : others)
            EXPECT_GT(level, 4.0 * toneLevel(heard, kFrom, kLength, noteHz(other))) << label << " against " << other;
    }
}

} // namespace
} // namespace enginetest
