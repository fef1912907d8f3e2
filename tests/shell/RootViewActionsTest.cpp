// What the root view does on a shake and when the app leaves the foreground.

#include "engine/AudioManager.h"
#include "platform/system/ConsoleLine.h"
#include "platform/system/ScenePhase.h"
#include "platform/motion/MotionManager.h"
#include "platform/system/ShakeRecognizer.h"
#include "shell/ContentViewState.h"
#include "shell/DeviceShake.h"
#include "shell/NotificationObserver.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class RootViewActions : public ::testing::Test
{
protected:
    // Tilt, play and hold are all switched on, so a test can see which of them an action turns
    // off.
    RootViewActions()
    {
        state.setEngine(&conductor);
        conductor.setIsGyroOn(true);
        conductor.setIsPlayButtonOn(true);
        conductor.setIsHold(true);
        printed.clear(); // start-up's own lines are not the root view's
    }
    // The phase source is shared by the whole process, so a test that ends in the background would
    // otherwise hand that state to the next one.
    ~RootViewActions() override { tessarune::ScenePhaseSource::shared().setApplicationState(Qt::ApplicationActive); }

    // Member order counts: the list comes before the capture that writes to it, and the capture
    // before the engine, whose lines it then collects from construction to destruction.
    QStringList printed;
    tessarune::ScopedConsoleCapture capture{[this](const QString &line) { printed << line; }};
    // An offline device without the LFO timer needs no sound hardware and keeps that timer from
    // running during a test. It is static because it is called while the members are still being
    // built.
    static EngineOptions quietEngine()
    {
        EngineOptions options;
        options.device = EngineOptions::Device::Offline;
        options.startLfoTimer = false;
        return options;
    }

    NQAudioManager conductor{quietEngine()};
    ContentViewState state;
};

TEST_F(RootViewActions, AShakeEndingReachesEveryModifierOnceAndRunsTheShakeAction)
{
    // Both observers listen to the same name, which shows that one shake reaches each of them;
    // only the first runs the shake action.
    NotificationObserver first, second;
    first.setProperty("name", shell::deviceDidShakeNotification());
    second.setProperty("name", shell::deviceDidShakeNotification());
    int firstCalls = 0, secondCalls = 0;
    QObject::connect(&first, &NotificationObserver::received, &state, [&] { ++firstCalls; state.shakeAction(); });
    QObject::connect(&second, &NotificationObserver::received, [&] { ++secondCalls; });

    ASSERT_TRUE(state.hintVisible());
    shell::windowMotionEnded(0); // not a shake
    EXPECT_EQ(firstCalls + secondCalls, 0);

    // A shake from the accelerometer through the window's recogniser: hard swings, then calm.
    tessarune::MotionManager motion(tessarune::MotionManager::Sensors::Simulated);
    // The recogniser reads its time from this variable, so the test decides how fast time passes.
    // Every sample moves it by 1/60 s: half a second of swings, then one second of calm.
    double t = 0.0;
    shell::feedWindowShakeRecognizer(motion, [&t] { return t; });
    for (int i = 0; i < 30; ++i, t += 1.0 / 60.0)
        motion.deliverAccelerometer(tessarune::AccelerometerData{{i % 2 ? 1.5 : -1.5, 0.0, -1.0}});
    // An update without data must not be taken for the end of the shake.
    motion.deliverAccelerometer(std::nullopt);
    EXPECT_EQ(firstCalls, 0) << "not before the motion ends";
    for (int i = 0; i < 60; ++i, t += 1.0 / 60.0)
        motion.deliverAccelerometer(tessarune::AccelerometerData{{0.0, 0.0, -1.0}});
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 1);
    // The engine's shake follows the log line; with the start-up menu it switches the groove.
    EXPECT_EQ(printed.mid(0, 2), (QStringList{"Device shaken!", "🐚 SetGrove"}));
    // The shake action also dismisses the hint, not just hides it: its own flag is off while tilt
    // stays on.
    EXPECT_FALSE(state.displayRotateScreen());
    EXPECT_FALSE(state.hintVisible());
}

TEST_F(RootViewActions, TheHintShowsWithTiltUntilDismissedAndTiltOffOnlyHidesIt)
{
    EXPECT_TRUE(state.hintVisible());
    // Visibility depends on tilt and on the hint's own flag together, so switching tilt off and on
    // again brings the hint back until the cover is tapped.
    conductor.setIsGyroOn(false);
    EXPECT_FALSE(state.hintVisible());
    EXPECT_TRUE(state.displayRotateScreen()) << "turning tilt off leaves the hint's own flag alone";
    conductor.setIsGyroOn(true);
    EXPECT_TRUE(state.hintVisible());
    state.coverTapped();
    EXPECT_FALSE(state.hintVisible());
}

TEST_F(RootViewActions, LeavingTheForegroundStopsThePerformanceAndComingBackChangesNothing)
{
    auto &phase = tessarune::ScenePhaseSource::shared();
    phase.setApplicationState(Qt::ApplicationInactive);
    EXPECT_EQ(printed, (QStringList{"Inactive", "Stop ALL"}));
    EXPECT_FALSE(conductor.isPlayButtonOn());
    EXPECT_FALSE(conductor.isGyroOn());
    EXPECT_FALSE(conductor.isHold());

    printed.clear();
    // Play is switched on again by hand, so that a second stop on the way back to the foreground
    // would be noticed.
    conductor.setIsPlayButtonOn(true);
    phase.setApplicationState(Qt::ApplicationActive);
    EXPECT_EQ(printed, QStringList{"Active"});
    EXPECT_TRUE(conductor.isPlayButtonOn());

    printed.clear();
    // Suspended and hidden both count as background. The exact list below would fail if the second
    // call logged or stopped again.
    phase.setApplicationState(Qt::ApplicationSuspended);
    phase.setApplicationState(Qt::ApplicationHidden); // still background: no change
    EXPECT_EQ(printed, (QStringList{"Background", "Stop ALL"}));
    EXPECT_FALSE(conductor.isPlayButtonOn());
}

} // namespace
