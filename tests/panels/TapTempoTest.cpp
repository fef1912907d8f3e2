// The tap-tempo series on a hand-stepped clock, over an engine rendering offline.

#include "panels/TapTempoView_VM.h"

#include "platform/audio/AudioEngine.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/sequencer/SequencerTrack.h"
#include "platform/system/ConsoleLine.h"
#include "tests/engine/EngineFixture.h"

#include <QStringList>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Runs a tap series against a real engine while time stands still between steps. Moving the clock
// alone fires nothing: a timer that has fallen due takes effect when the main queue is run, so the
// tests pair the two calls.
class TapTempo : public enginetest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The manual clock replaces the fixture's own before makeEngine, so that the engine and
        // the series share one time.
        clock = manualClock;
        makeEngine();
        manualClock->advance(1.0); // past the start-up restore
        manualClock->runMainQueue();
        series.setEngine(engine.get());
    }

    // Rendering moves the sequencer on, and the events it raised reach the engine only with the
    // second call. At 48 kHz and 120 BPM, 4800 frames are 0.2 beats.
    void playOn(int frames)
    {
        engine->engin().renderOffline(frames);
        engine->deliverSequencerEvents();
    }
    // Plays the 4-beat loop on until it is well away from its start, so a rewind shows.
    void playIntoTheLoop()
    {
        // Stopping short of beat 3.5 matters as well: a short render afterwards cannot wrap round
        // the loop and pass for a rewind.
        do
            playOn(4800);
        while (engine->sequencer().positionBeats() < 0.5 || engine->sequencer().positionBeats() > 3.5);
    }

    // Taps at these times (seconds from now), running what falls due on the way.
    void tapAt(const std::vector<double> &times)
    {
        // The start is read once, so the times are offsets from the call and not gaps between
        // taps. The queue runs before each tap, letting an expired timer clear the series first.
        const double start = manualClock->now();
        for (const double t : times) {
            manualClock->setNow(start + t);
            manualClock->runMainQueue();
            series.tapTempoButtonTapped();
        }
    }

    std::shared_ptr<tessarune::ManualClock> manualClock = std::make_shared<tessarune::ManualClock>(100.0);
    TapTempoView_VM series;
};

TEST_F(TapTempo, FourTapsSetSixtyOverTheirMeanIntervalSwitchTheTransportOnAndRewind)
{
    struct Case { std::vector<double> taps; float tempo; };
    // Four taps span three intervals, so the tempo is 180 divided by the time from first to last:
    // taps at 0 and 2.0 give 90, whatever lies between them.
    const Case cases[] = {
        {{0, 0.5, 1.0, 1.5}, 120.0f},
        {{0, 0.6, 1.3, 2.0}, 90.0f},
        {{0, 0.2, 0.4, 0.6}, 300.0f}, // beyond the slider's range, taken as it is
        {{0, 1.5, 3.0, 4.5}, 40.0f},
        {{0, 0.1, 0.9, 1.5}, 120.0f}, // only the first and last taps count
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tempo);
        // Each round starts with the button off and the position well into the loop, so that both
        // the switch-on and the rewind can be seen.
        engine->setIsPlayButtonOn(false);
        playIntoTheLoop();
        tapAt(c.taps);
        EXPECT_NEAR(engine->tempo(), c.tempo, 1e-3f);
        EXPECT_NEAR(engine->sequencer().tempo(), c.tempo, 1e-3);
        ASSERT_TRUE(series.bpm());
        EXPECT_NEAR(*series.bpm(), c.tempo, 1e-3);
        EXPECT_TRUE(engine->isPlayButtonOn());
        EXPECT_EQ(series.tapCount(), 0) << "the series starts again after its fourth tap";
        // Even at 300 BPM, 512 frames cover only about 0.05 beats, so a position under 0.1 can
        // only follow a rewind.
        playOn(512);
        EXPECT_LT(engine->sequencer().positionBeats(), 0.1) << "the sequencer went back to its start";
        manualClock->advance(3.0); // the pending timer runs out on the empty series
        manualClock->runMainQueue();
        EXPECT_EQ(series.tapCount(), 0);
    }
}

TEST_F(TapTempo, APauseOfMoreThanTwoSecondsDiscardsTheSeriesAndTheNextTapStartsANewOne)
{
    // Three is the most taps that can be left waiting, as a fourth completes the series.
    for (int tapsBefore = 1; tapsBefore <= 3; ++tapsBefore) {
        SCOPED_TRACE(tapsBefore);
        engine->setTempo(120.0f);
        engine->setIsPlayButtonOn(false);
        std::vector<double> times;
        for (int i = 0; i < tapsBefore; ++i)
            times.push_back(0.5 * i);
        tapAt(times);
        EXPECT_EQ(series.tapCount(), tapsBefore);
        manualClock->advance(2.01);
        manualClock->runMainQueue();
        EXPECT_EQ(series.tapCount(), 0);
        // A fresh series of four sets its own tempo, untouched by the taps before the pause.
        tapAt({0, 0.25, 0.5, 0.75});
        // The span of 0.75 s gives 180 / 0.75 = 240. An older tap still counted would have
        // completed the series too early.
        EXPECT_NEAR(engine->tempo(), 240.0f, 1e-3f);
        // Lets the timer of the last tap run out, so it cannot cut into the next round's series.
        manualClock->advance(3.0);
        manualClock->runMainQueue();
    }
}

TEST_F(TapTempo, EachTapRestartsTheTwoSecondsAndAFifthTapStartsANewSeriesOfOne)
{
    // The third tap comes 3.8 s after the first, so a timer that was not restarted by each tap
    // would have emptied the series.
    tapAt({0, 1.9, 3.8});
    EXPECT_EQ(series.tapCount(), 3) << "each gap is under 2 s, so the series lives on";
    // Offsets count from the third tap, which puts this fourth one at 5.7 s: 180 / 5.7 is the same
    // as 60 / 1.9.
    tapAt({1.9});
    EXPECT_NEAR(engine->tempo(), 60.0f / 1.9f, 1e-3f);
    tapAt({1.0});
    EXPECT_EQ(series.tapCount(), 1);
    EXPECT_NEAR(engine->tempo(), 60.0f / 1.9f, 1e-3f) << "one tap sets nothing";
    // Exactly two seconds is enough for the timer to fall due.
    manualClock->advance(2.0);
    manualClock->runMainQueue();
    EXPECT_EQ(series.tapCount(), 0);
}

// With no time between first and last tap there is no interval to divide by. The series still ends
// at its fourth tap, but tempo, transport and position are left alone.
TEST_F(TapTempo, FourTapsAtOneInstantSetNoTempoAndLeaveTheTransportAsItIs)
{
    engine->setTempo(97.0f);
    engine->setIsPlayButtonOn(false);
    playIntoTheLoop();
    const double before = engine->sequencer().positionBeats();
    QStringList printed;
    {
        tessarune::ScopedConsoleCapture capture{[&](const QString &line) { printed << line; }};
        tapAt({0, 0, 0, 0});
    }
    EXPECT_EQ(engine->tempo(), 97.0f);
    EXPECT_FALSE(engine->isPlayButtonOn());
    EXPECT_FALSE(series.bpm());
    EXPECT_EQ(series.tapCount(), 0);
    playOn(512);
    // The position moves on although the play button is off, so a larger value shows that playback
    // simply continued.
    EXPECT_GT(engine->sequencer().positionBeats(), before) << "no rewind";
    // Four lines come from the taps and the fifth reports that no tempo could be set.
    ASSERT_EQ(printed.size(), 5);
    EXPECT_EQ(printed.count("🐲 tapTempoButtonTapped"), 4) << "every tap logs, the last one too";
    EXPECT_TRUE(printed.last().startsWith("tap tempo:")) << printed.last().toStdString();
}

TEST_F(TapTempo, AViewModelThatGoesAwayTakesItsTimerWithIt)
{
    {
        TapTempoView_VM leaving;
        leaving.setEngine(engine.get());
        leaving.tapTempoButtonTapped();
    }
    // The timer would be due after 2 s, when the view model that started it has already been
    // destroyed with its block.
    manualClock->advance(2.5);
    EXPECT_NO_FATAL_FAILURE(manualClock->runMainQueue());
}

} // namespace
