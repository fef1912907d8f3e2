/*
 * Feeds made-up sensor samples into the engine's motion manager and checks what tilting does to
 * the lead point, the repeat level, the filters and the published attitude. Samples enter through
 * the same manager that starts and stops the updates, so a stopped sensor can be tested by
 * delivering to it anyway. Tilt mode takes two steps, setting the flag and then calling the toggle
 * handler, and some tests do only the first to separate the two effects.
 */
#include "ConsoleLines.h"
#include "EngineFixture.h"

#include "platform/audio/effects/AmplitudeEnvelope.h"
#include "platform/dispatch/GlobalQueue.h"

#include <limits>

namespace enginetest {
namespace {

class EngineTilt : public EngineFixture
{
protected:
    // The flag alone does not start the sensors; the handler does so according to the flag, so the
    // flag must be set first.
    NQAudioManager &tiltEngine()
    {
        NQAudioManager &e = makeEngine();
        e.setIsGyroOn(true);
        e.handleGyroToggle();
        return e;
    }

    void tilt(double x, double y, double z = -1.0)
    {
        engine->motionManager().deliverAccelerometer(tessarune::AccelerometerData{{x, y, z}});
        settle();
    }

    // Waits for the engine's queue before settling, so that whatever the queue passes on is
    // already there when settle runs.
    void attitude(double pitch, double roll, double yaw)
    {
        engine->motionManager().deliverDeviceMotion(tessarune::DeviceMotion{{pitch, roll, yaw}});
        engine->queue().waitIdle();
        settle();
    }
};

TEST_F(EngineTilt, TiltModeRunsTheMotionUpdatesAndLeavingItKeepsOnlyTheGyro)
{
    // Leaving tilt mode closes the gate of a sounding note, except in gate mode, where the gate
    // stays open.
    struct Case { bool gateMode; bool gateOpenAfter; };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        NQAudioManager &e = makeEngine();
        const auto &motion = e.motionManager();
        EXPECT_FALSE(motion.isAccelerometerActive() || motion.isDeviceMotionActive() || motion.isGyroActive());

        e.setIsGyroOn(true);
        e.handleGyroToggle();
        EXPECT_TRUE(motion.isGyroActive());
        EXPECT_DOUBLE_EQ(motion.gyroUpdateInterval(), 1.0 / 60.0);
        EXPECT_TRUE(motion.isAccelerometerActive());
        EXPECT_TRUE(motion.isDeviceMotionActive());

        // A shake in gate mode hands the gate steps a lead sampler.
        e.setIsGateMode(true);
        e.handleGateModeToggle();
        // Leaves the lead sound as the one startup action still enabled. A shake that flipped gate
        // mode would spoil the search for a sampler below.
        for (auto setFlag : {&NQAudioManager::setIsGyroChangeGrooveButtonOn, &NQAudioManager::setIsGyroMenuGateModeButtonOn})
            (e.*setFlag)(false);
        // A shake may pick a synth sound instead, so seeds are tried until a sampler comes up. The
        // assertion after the loop catches a search that found none.
        for (std::uint32_t seed = 0; e.gyroExtraSoloSoundIndex() < 0 && seed < 50; ++seed) {
            random->seed(seed);
            e.handleShake();
        }
        ASSERT_GE(e.gyroExtraSoloSoundIndex(), 0);
        // Gate mode was needed to obtain the sampler; from here on it takes the value under test.
        e.setIsGateMode(c.gateMode);
        e.handleGateModeToggle();
        e.noteOn(60);

        e.setIsGyroOn(false);
        e.handleGyroToggle();
        EXPECT_TRUE(motion.isGyroActive()) << "the gyroscope keeps running";
        EXPECT_FALSE(motion.isAccelerometerActive());
        EXPECT_FALSE(motion.isDeviceMotionActive());
        EXPECT_EQ(e.gyroExtraSoloSoundIndex(), -1);
        EXPECT_EQ(e.env().isGateOpen(), c.gateOpenAfter) << "gate mode " << c.gateMode;

        tilt(0.3, 0.3);
        // No sample was delivered to this engine earlier, so a default value shows that this one
        // was ignored.
        EXPECT_EQ(e.accelerationData(), Acceleration{}) << "stopped updates deliver nothing";
    }
}

TEST_F(EngineTilt, TiltMovesTheLeadPointTheRepeatLevelAndTheFilters)
{
    struct Case
    {
        double x, y;
        bool lfoRunning;
        QPointF point;
        int level;
        float cutoff, drumsCutoff;
        bool emptyLine;
    };
    // The axes cross over: point x is 0.5 - y / 2 and point y is 0.5 - x / 2, both clamped to
    // 0..1. The cutoff is 1000 + 14000 * point y. For the first row that gives 0.6 and 0.475, then
    // 1000 + 6650 = 7650. The rows with 1.2 and 2.5 reach the clamps.
    const Case cases[] = {
        {0.05, -0.2, false, {0.6, 0.475}, 4, 7650.0f, 7650.0f, false},
        {0.05, -0.2, true, {0.6, 0.475}, 4, 20000.0f, 7650.0f, false}, // the LFO owns the lead cutoff
        {0.3, 0.0, false, {0.5, 0.35}, 2, 5900.0f, 5900.0f, false},
        {1.2, 0.0, false, {0.5, 0.0}, 0, 1000.0f, 1000.0f, false},
        {-1.2, 2.5, false, {0.0, 1.0}, 0, 15000.0f, 15000.0f, false},
        {-0.7, 0.0, false, {0.5, 0.85}, 0, 12900.0f, 12900.0f, true},
    };
    NQAudioManager &e = tiltEngine();
    for (const Case &c : cases) {
        // Starting values that differ from the expected results, so each row proves its own
        // change. In the LFO row, the 20000 that remains shows the lead cutoff was left alone.
        e.setCutoff(20000.0f);
        e.setDrumsCutoff(20000.0f);
        e.setBeatLoopIndex(5);
        e.setLfoIndex(c.lfoRunning ? 1.0f : 0.0f);
        ConsoleLines console;
        tilt(c.x, c.y, -0.9);

        EXPECT_EQ(e.accelerationData(), (Acceleration{c.x, c.y, -0.9}));
        EXPECT_NEAR(e.cureent_point().x(), c.point.x(), 1e-6) << c.x;
        EXPECT_NEAR(e.cureent_point().y(), c.point.y(), 1e-6) << c.x;
        EXPECT_EQ(e.beatLoopIndex(), c.level) << c.x;
        EXPECT_FLOAT_EQ(e.cutoff(), c.cutoff) << c.x;
        EXPECT_FLOAT_EQ(e.drumsCutoff(), c.drumsCutoff) << c.x;
        const QStringList lines = console.take();
        EXPECT_TRUE(lines.contains(QStringLiteral("accselertion.x: x %1").arg(c.x, 0, 'f', 2))) << lines.join('|').toStdString();
        // A null QString equals an empty one, so this looks for a blank line in the log; only the
        // -0.7 row expects one.
        EXPECT_EQ(lines.contains(QString()), c.emptyLine) << c.x;
    }
}

TEST_F(EngineTilt, WhileAFingerIsDownOrTiltIsOffASampleIsOnlyRecorded)
{
    struct Case { bool touching; bool gyroOn; };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        NQAudioManager &e = tiltEngine();
        e.setIsTouching(c.touching);
        e.setIsGyroOn(c.gyroOn); // the accelerometer still runs
        tilt(0.05, -0.2, -1.0);
        EXPECT_EQ(e.accelerationData(), (Acceleration{0.05, -0.2, -1.0}));
        // The point, level and cutoffs still hold their starting values, although the sample
        // itself was stored.
        EXPECT_EQ(e.cureent_point(), QPointF());
        EXPECT_EQ(e.beatLoopIndex(), 0);
        EXPECT_FLOAT_EQ(e.drumsCutoff(), 20000.0f);
        EXPECT_FLOAT_EQ(e.cutoff(), 20000.0f);
    }
}

TEST_F(EngineTilt, DeviceMotionPublishesTheAttitudeAndLogsIt)
{
    NQAudioManager &e = tiltEngine();
    ConsoleLines console;
    attitude(0.25, 0.5, -1.5);
    EXPECT_EQ(e.pitch(), 0.25);
    EXPECT_EQ(e.roll(), 0.5);
    EXPECT_EQ(e.yaw(), -1.5);
    // The log order is pitch, yaw, roll, unlike the argument order of attitude.
    EXPECT_EQ(console.take(), (QStringList{"pitch: 0.25", "yaw: -1.5", "roll: 0.5"}));
}

TEST_F(EngineTilt, BrokenSamplesAreDropped)
{
    NQAudioManager &e = tiltEngine();
    // Good samples come first, so the values kept at the end differ from the defaults and show
    // that a bad sample neither overwrites nor resets them.
    tilt(0.1, 0.2, -1.0);
    attitude(0.1, 0.2, 0.3);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Created after the good samples, whose log lines would otherwise break the check for an empty
    // console.
    ConsoleLines console;
    // One bad component is enough to drop a sample, even when the others are valid, so each call
    // breaks a single one.
    for (const double bad : {nan, inf, -inf}) {
        tilt(bad, 0.0, -1.0);
        tilt(0.0, bad, -1.0);
        tilt(0.0, 0.0, bad);
        attitude(bad, 0.0, 0.0);
        attitude(0.0, 0.0, bad);
    }
    e.motionManager().deliverAccelerometer(std::nullopt); // a sensor error
    settle();
    EXPECT_EQ(e.accelerationData(), (Acceleration{0.1, 0.2, -1.0}));
    EXPECT_EQ(e.pitch(), 0.1);
    EXPECT_EQ(e.yaw(), 0.3);
    EXPECT_TRUE(console.take().isEmpty());
}

} // namespace
} // namespace enginetest
