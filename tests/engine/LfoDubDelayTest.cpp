// The engine's 60 Hz clock: the LFO on the lead cutoff and the dub-delay sweep of the pad box.

#include "EngineFixture.h"

#include "engine/LfoMath.h"
#include "platform/audio/effects/MoogLadderFilter.h"
#include "platform/audio/timepitch/TimePitch.h"

#include "platform/dispatch/ManualClock.h"

#include <QElapsedTimer>

#include <functional>

#include <set>

namespace enginetest {
namespace {

using EngineLfo = EngineFixture;

TEST_F(EngineLfo, TheIndexSwitchesTheLfoOnFromOne)
{
    // The rows run in order on one engine, so the last one checks that a running LFO is switched
    // off again. 12 lies past the table and still counts as on.
    const struct
    {
        float index;
        bool on;
    } cases[] = {{0.99f, false}, {1.0f, true}, {8.0f, true}, {12.0f, true}, {0.0f, false}};
    NQAudioManager &e = makeEngine();
    for (const auto &c : cases) {
        e.setLfoIndex(c.index);
        EXPECT_EQ(e.isLfoTimerRunning(), c.on) << c.index;
    }
}

TEST_F(EngineLfo, ItsValueMovesBothLeadFiltersWithinTheirLimits)
{
    // The cutoff is 10150 + 9850 * value: 0.5 gives 15075, and -1 and 1 give the limits 300 and
    // 20000.
    const struct
    {
        double value;
        float cutoff;
    } cases[] = {{0.0, 10150.0f}, {-1.0, 300.0f}, {1.0, 20000.0f}, {0.5, 15075.0f}};
    NQAudioManager &e = makeEngine();
    for (const auto &c : cases) {
        e.setLfoValue(c.value);
        EXPECT_FLOAT_EQ(e.cutoff(), c.cutoff) << c.value;
        EXPECT_FLOAT_EQ(e.filter().cutoff.value(), c.cutoff) << c.value;
        EXPECT_FLOAT_EQ(e.soloSamplersfilter().cutoff.value(), c.cutoff) << c.value;
    }
}

TEST_F(EngineLfo, ATickMovesTheCutoffOnlyWhileOnAndWithAUsableTempo)
{
    const struct
    {
        const char *what;
        float index, tempo;
        bool moves;
    } cases[] = {
        {"one bar at 120", 4.7f, 120.0f, true},
        {"past the table: its last step", 9.0f, 120.0f, true},
        {"off", 0.5f, 120.0f, false},
        {"tempo 0", 4.0f, 0.0f, false},
        {"negative tempo", 4.0f, -30.0f, false},
    };
    for (const auto &c : cases) {
        NQAudioManager &e = makeEngine();
        e.setLfoIndex(c.index);
        e.setTempo(c.tempo);
        // 123 lies below the LFO's lowest cutoff of 300, so if it is still there, no tick has
        // written it.
        e.setCutoff(123.0f);
        e.lfoTick();
        // The tick posts its change, so nothing can be checked before the posted work has run.
        settle();
        if (c.moves) {
            EXPECT_FLOAT_EQ(e.cutoff(), lfo::cutoffFor(e.lfoValue())) << c.what;
            EXPECT_FLOAT_EQ(e.filter().cutoff.value(), e.cutoff()) << c.what;
        } else {
            EXPECT_FLOAT_EQ(e.cutoff(), 123.0f) << c.what;
            EXPECT_FLOAT_EQ(e.filter().cutoff.value(), 123.0f) << c.what;
            // A refused tick must not advance the LFO either, or it would resume from a different
            // point.
            EXPECT_EQ(e.lfoValue(), 0.0) << c.what;
        }
    }
}

TEST_F(EngineLfo, TheTimerSweepsTheCutoffOnItsOwnThread)
{
    NQAudioManager &e = makeEngine();
    e.setLfoIndex(8.0f); // an eighth of a second per cycle
    e.setCutoff(123.0f);
    e.startLfoTimer();
    QElapsedTimer clock;
    clock.start();
    std::set<float> seen;
    // Three distinct values mean at least two written by the timer, as only one can be the initial
    // 123. The time limit makes a dead timer fail the test instead of hanging it.
    while (seen.size() < 3 && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        seen.insert(e.cutoff());
    }
    EXPECT_GE(seen.size(), 3u);
    for (float cutoff : seen)
        EXPECT_TRUE(cutoff == 123.0f || (cutoff >= 300.0f && cutoff <= 20000.0f)) << cutoff;
}

TEST_F(EngineLfo, TheTimerSleepsWhileNeitherTheLfoNorTheDubDelayRuns)
{
    auto manual = std::make_shared<tessarune::ManualClock>(100.0);
    // Replaced before the engine is made, so that its timer runs on the manual clock and no real
    // time passes.
    clock = manual;
    NQAudioManager &e = makeEngine();
    e.startLfoTimer();
    // The steps build on each other: each one starts from the state the last one left, so their
    // order matters.
    const struct
    {
        const char *what;
        std::function<void()> act;
        std::size_t ticksPerSecond;
    } steps[] = {
        {"at rest", [] {}, 0},
        {"LFO on", [&] { e.setLfoIndex(4.0f); }, 60},
        {"the performance stopped", [&] { e.stopPerformance(); }, 0},
        {"the LFO pedal", [&] { e.setIsLfoTimerRunning(true); }, 60},
        {"the LFO pedal off", [&] { e.setIsLfoTimerRunning(false); }, 0},
        {"dub delay alone", [&] { e.setIsDubDelay(true); }, 60},
        {"dub delay stopped", [&] { e.setIsDubDelay(false); }, 0},
    };
    for (const auto &step : steps) {
        step.act();
        const std::size_t before = manual->ticksRun();
        manual->advance(1.0);
        // Runs what the ticks posted, so that no work is left over for the next step.
        manual->runMainQueue();
        EXPECT_EQ(manual->ticksRun() - before, step.ticksPerSecond) << step.what;
    }
}

using DubDelay = EngineFixture;

TEST_F(DubDelay, SweepsPitchThenRateForSevenHundredFiftyStepsThenResets)
{
    NQAudioManager &e = makeEngine();
    e.setIsDubDelay(true);
    for (int step = 1; step < 750; ++step) {
        e.stepDubDelay();
        // The rate stays at 1 through step 450 and first rises at 451, while the pitch climbs from
        // the start.
        if (step == 450 || step == 451) {
            EXPECT_EQ(e.boxTimePitchRate() > 1.0f, step == 451);
        }
    }
    EXPECT_TRUE(e.isDubDelay());
    // 749 steps of 4 make 2996. The rate has risen for 299 of them by 0.025 each: 1 + 7.475 =
    // 8.475.
    EXPECT_FLOAT_EQ(e.boxTimePitch(), 2996.0f);
    EXPECT_NEAR(e.boxTimePitchRate(), 8.475f, 1e-3f);
    EXPECT_FLOAT_EQ(e.boxTimePitchFX().pitch().value(), 2996.0f);
    EXPECT_NEAR(e.boxTimePitchFX().rate().value(), 8.475f, 1e-3f);

    // Step 750 ends the sweep by itself and puts both the stored values and the node back to
    // neutral.
    e.stepDubDelay();
    EXPECT_FALSE(e.isDubDelay());
    EXPECT_FLOAT_EQ(e.boxTimePitch(), 0.0f);
    EXPECT_FLOAT_EQ(e.boxTimePitchRate(), 1.0f);
    EXPECT_FLOAT_EQ(e.boxTimePitchFX().pitch().value(), 0.0f);
    EXPECT_FLOAT_EQ(e.boxTimePitchFX().rate().value(), 1.0f);
}

TEST_F(DubDelay, EveryTickStepsItWithTheLfoOffAndStepsQueuedAfterItStopsAreDropped)
{
    NQAudioManager &e = makeEngine();
    e.setIsDubDelay(true);
    for (int tick = 0; tick < 3; ++tick)
        e.lfoTick();
    settle();
    // Three ticks of 4 each. The cutoff below stays at 20000 because the LFO is off, though the
    // same tick drives both.
    EXPECT_FLOAT_EQ(e.boxTimePitch(), 12.0f);
    EXPECT_FLOAT_EQ(e.cutoff(), 20000.0f);

    e.lfoTick();
    e.lfoTick();
    // The queued steps must look at the flag when they run, not when they were posted; otherwise
    // the pitch would reach 20. Stopping also leaves the pitch at 12 and does not reset it.
    e.setIsDubDelay(false); // a shake stops it while two steps wait
    settle();
    EXPECT_FLOAT_EQ(e.boxTimePitch(), 12.0f);
}

TEST_F(DubDelay, ResetReturnsTheTimePitchToNeutral)
{
    NQAudioManager &e = makeEngine();
    // Both values start away from neutral, so the reset has something to undo in the stored values
    // and in the node.
    e.setBoxTimePitch(900.0f);
    e.setBoxTimePitchRate(3.0f);
    e.resetBoxTimePitch();
    EXPECT_FLOAT_EQ(e.boxTimePitch(), 0.0f);
    EXPECT_FLOAT_EQ(e.boxTimePitchRate(), 1.0f);
    EXPECT_FLOAT_EQ(e.boxTimePitchFX().pitch().value(), 0.0f);
    EXPECT_FLOAT_EQ(e.boxTimePitchFX().rate().value(), 1.0f);
}

} // namespace
} // namespace enginetest
