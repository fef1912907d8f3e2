// What the views rely on: steps read without building lists, one plain-field notice per turn, and the engine's
// timers on the clock it was given.

#include "tests/engine/EngineFixture.h"

#include "platform/audio/Mixer.h"
#include "platform/dispatch/ManualClock.h"

#include <QVariantList>

namespace enginetest {
namespace {

using Bridge = EngineFixture;

// The nested list as the views used to read it, for comparison.
int stepFromList(const QVariantList &channels, int channel, int bar, int step)
{
    // An index outside the list at any of the three levels reads as 0, so this can be probed with
    // the same bad indexes as the engine's step().
    if (channel < 0 || channel >= channels.size())
        return 0;
    const QVariantList bars = channels[channel].toList();
    if (bar < 0 || bar >= bars.size())
        return 0;
    const QVariantList steps = bars[bar].toList();
    return step >= 0 && step < steps.size() ? steps[step].toInt() : 0;
}

TEST_F(Bridge, StepReadsMatchTheWholeListForEveryShapeOfPattern)
{
    NQAudioManager &e = makeEngine();
    // The vector holds its own copies, so the start-up groove is saved here before the loop
    // replaces the engine's patterns.
    const std::vector<PatternStore> stores = {
        e.channelsPatternsArr(),                               // the start-up groove
        {},                                                    // no channels at all
        {{{1, 0, 1}}, {}, {{0}, {1, 1, 1, 1, 1, 1, 1, 1}}},    // ragged: bars of 3, none, 1 and 8 steps
        PatternStore(7, ChannelPattern(4, PatternBar(8, 1))), // everything on
    };
    for (const auto &store : stores) {
        e.setChannelsPatternsArr(store);
        const QVariantList list = e.channelsPatternsArrVariant();
        // The loops start at -1 and run past the largest store here, 7 channels of 4 bars of 8
        // steps: c = 7 and 8, b = 4 and s = 8 must all come back as 0.
        for (int c = -1; c <= 8; ++c) {
            EXPECT_EQ(e.channelBarCount(c), c >= 0 && c < list.size() ? list[c].toList().size() : 0);
            for (int b = -1; b <= 4; ++b) {
                // Each bound is tested before its index is used, as a QVariantList may not be
                // indexed outside its size. In the ragged store c = 1 has no bars, so even b = 0
                // gives 0 steps.
                const int steps = c >= 0 && c < list.size() && b >= 0 && b < list[c].toList().size()
                                      ? int(list[c].toList()[b].toList().size())
                                      : 0;
                EXPECT_EQ(e.stepCount(c, b), steps) << c << "/" << b;
                for (int s = -1; s <= 8; ++s)
                    ASSERT_EQ(e.step(c, b, s), stepFromList(list, c, b, s)) << c << "/" << b << "/" << s;
            }
        }
    }
}

TEST_F(Bridge, EveryPatternChangeMovesTheRevisionOnAndSignalsOnce)
{
    NQAudioManager &e = makeEngine();
    // stepOn() and stepOff() take a bar and a step and work on the selected channel, so this
    // choice makes stepOn(0, 1) show up as step(0, 0, 1).
    e.setSelectedChannel(0);
    int emitted = 0;
    QObject::connect(&e, &NQAudioManager::channelsPatternsArrChanged, [&] { ++emitted; });
    // The rows run in order on one engine: step off undoes step on, and writing back an identical
    // whole store still has to count as a change.
    const struct
    {
        const char *edit;
        std::function<void()> run;
    } edits[] = {
        {"step on", [&] { e.stepOn(0, 1); }},
        {"step off", [&] { e.stepOff(0, 1); }},
        {"pattern", [&] { e.setChannelPattern(2, 5); }},
        {"whole store", [&] { e.setChannelsPatternsArr(e.channelsPatternsArr()); }},
    };
    for (const auto &edit : edits) {
        const int revision = e.patternsRevision();
        emitted = 0;
        edit.run();
        EXPECT_EQ(e.patternsRevision(), revision + 1) << edit.edit;
        EXPECT_EQ(emitted, 1) << edit.edit;
    }
    e.stepOn(0, 1);
    EXPECT_EQ(e.step(0, 0, 1), 1);
    // Read after the stepOn() above, whose own move would otherwise be counted against the
    // rejected edit.
    const int revision = e.patternsRevision();
    e.stepOn(9, 0); // no such bar: nothing changes
    EXPECT_EQ(e.patternsRevision(), revision);
}

TEST_F(Bridge, AStepCellSignalsOnlyWhenItsOwnStepTurnsOnOrOff)
{
    NQAudioManager &e = makeEngine();
    // All steps start off, so the first stepOn() below is a real change. The 7 x 4 x 8 shape sets
    // the limits that the null checks go one past.
    e.setChannelsPatternsArr(PatternStore(7, ChannelPattern(4, PatternBar(8, 0))));
    e.setSelectedChannel(2);
    StepState *edited = e.steps()->cell(2, 1, 3);
    StepState *neighbour = e.steps()->cell(2, 1, 4);
    ASSERT_TRUE(edited && neighbour);
    EXPECT_EQ(e.steps()->cell(2, 1, 3), edited) << "one object per step for the run";
    EXPECT_EQ(e.steps()->cell(7, 0, 0), nullptr);
    EXPECT_EQ(e.steps()->cell(0, 4, 0), nullptr);
    EXPECT_EQ(e.steps()->cell(0, 0, 8), nullptr);
    int editedSignals = 0;
    int neighbourSignals = 0;
    QObject::connect(edited, &StepState::onChanged, [&] { ++editedSignals; });
    QObject::connect(neighbour, &StepState::onChanged, [&] { ++neighbourSignals; });

    // Off to on signals, on to on is silent, on to off signals: three calls, two signals.
    e.stepOn(1, 3);
    EXPECT_TRUE(edited->on());
    e.stepOn(1, 3);
    e.stepOff(1, 3);
    EXPECT_FALSE(edited->on());
    EXPECT_EQ(editedSignals, 2);
    EXPECT_EQ(neighbourSignals, 0);

    // A bar shortened to three steps: its fourth and fifth steps are gone, so off.
    e.setChannelsPatternsArr(PatternStore(7, ChannelPattern(4, PatternBar(8, 1))));
    // The edit is made on a copy and reaches the cells through the setter. resize(3) keeps steps 0
    // to 2, so cells 3 and 4 go off while cell 2 stays on.
    PatternStore shorter = e.channelsPatternsArr();
    shorter[2][1].resize(3);
    e.setChannelsPatternsArr(shorter);
    EXPECT_FALSE(edited->on());
    EXPECT_FALSE(neighbour->on());
    EXPECT_TRUE(e.steps()->cell(2, 1, 2)->on());
}

TEST_F(Bridge, ABurstOfSettersSendsOnePlainFieldNoticeWithTheLastValue)
{
    auto manual = std::make_shared<tessarune::ManualClock>();
    clock = manual;
    NQAudioManager &e = makeEngine();
    // Runs what start-up queued before the counter is connected, so that notices counts the burst
    // alone.
    manual->runMainQueue();
    int notices = 0;
    bool seenTouching = false;
    QObject::connect(&e, &NQAudioManager::publishedChanged, [&] {
        ++notices;
        seenTouching = e.isTouching();
    });
    // isTouching flips on each round and ends true, as i = 99 is odd; a notice sent after round 98
    // would have seen false.
    for (int i = 0; i < 100; ++i) {
        e.setPitch(i * 0.01);
        e.setRoll(-i * 0.01);
        e.setCutoff(float(200 + i));
        e.setIsTouching(i % 2 == 1);
    }
    EXPECT_EQ(notices, 0) << "nothing before the main queue turns";
    manual->runMainQueue();
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(seenTouching) << "the notice comes after the last write";
    manual->runMainQueue();
    EXPECT_EQ(notices, 1);
}

TEST_F(Bridge, TheEnginesTimersRunOnTheClockItWasGiven)
{
    auto manual = std::make_shared<tessarune::ManualClock>(100.0);
    clock = manual;
    NQAudioManager &e = makeEngine();
    manual->runMainQueue();
    EXPECT_FLOAT_EQ(e.soloMixer().volume.value(), 0.1f) << "start-up plays quietly";
    // 0.49 s stops just short of the half second and the next 0.01 s reaches it, so the two checks
    // pin the delay from both sides.
    manual->advance(0.49);
    manual->runMainQueue();
    EXPECT_FLOAT_EQ(e.soloMixer().volume.value(), 0.1f);
    manual->advance(0.01);
    manual->runMainQueue();
    EXPECT_FLOAT_EQ(e.soloMixer().volume.value(), 1.0f) << "full volume half a second later";

    // A lift clears isTouching 0.1 s later, on this clock.
    e.setIsTouching(true);
    e.handleTouchEnded();
    manual->advance(0.09);
    manual->runMainQueue();
    EXPECT_TRUE(e.isTouching());
    manual->advance(0.01);
    manual->runMainQueue();
    EXPECT_FALSE(e.isTouching());

    // The LFO ticks at 60 Hz on this clock and its value follows this clock's time.
    e.startLfoTimer();
    e.setLfoIndex(3.0f);
    std::vector<double> values;
    QObject::connect(&e, &NQAudioManager::lfoValueChanged, [&] { values.push_back(e.lfoValue()); });
    // Six advances of 1/60 s must give six values. The connection is made after setLfoIndex(), so
    // a signal sent by that call would not be counted.
    for (int i = 0; i < 6; ++i) {
        manual->advance(1.0 / 60.0);
        manual->runMainQueue();
    }
    EXPECT_EQ(values.size(), 6u);
    EXPECT_NE(values.front(), values.back());
    e.stopLfoTimer();
}

} // namespace
} // namespace enginetest
