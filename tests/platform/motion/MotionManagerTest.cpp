/*
 * Checks how motion samples travel from a sensor to a handler, and how Qt readings are converted
 * and backends chosen. Most manager tests use simulated sensors and push samples in by hand; the
 * manager passes each one to the queue function given at start, which decides where and when the
 * handler runs. Gyro samples take another path, with no handler: the latest is kept for the caller
 * to read. The last test uses the machine's real Qt sensor plugins and skips itself where an
 * accelerometer is found.
 */
#include "platform/dispatch/GlobalQueue.h"
#include "platform/motion/MotionManager.h"
#include "platform/motion/QtSensorMapping.h"

#include <QAccelerometer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGyroscope>

#include <gtest/gtest.h>

#include <deque>
#include <numbers>
#include <thread>

namespace tessarune {
namespace {

// A queue that holds its work until the test runs it.
struct HeldQueue
{
    std::deque<std::function<void()>> work;
    MotionManager::Queue queue()
    {
        // The returned function keeps a pointer to this object, so the HeldQueue must stay in
        // place for as long as a manager may still queue work through it.
        return [this](std::function<void()> w) { work.push_back(std::move(w)); };
    }
    int runAll()
    {
        int ran = 0;
        for (; !work.empty(); ++ran) {
            // The item is taken off the deque before it runs, so work that queues more work is
            // harmless; the addition runs in this same call and is counted.
            auto next = std::move(work.front());
            work.pop_front();
            next();
        }
        return ran;
    }
};

TEST(MotionManager, SamplesReachTheRunningHandlerOnItsQueueAndStoppedUpdatesDropThem)
{
    MotionManager motion(MotionManager::Sensors::Simulated);
    HeldQueue queue;
    std::vector<double> xs;
    int errors = 0;
    // An empty optional is how a failed reading reaches the handler, so it has to be tested before
    // it is dereferenced.
    auto handler = [&](const std::optional<AccelerometerData> &data) {
        if (data)
            xs.push_back(data->acceleration.x);
        else
            ++errors;
    };

    motion.deliverAccelerometer(AccelerometerData{{0.1, 0, 0}}); // not started: dropped
    motion.startAccelerometerUpdates(queue.queue(), handler);
    EXPECT_TRUE(motion.isAccelerometerActive());
    motion.deliverAccelerometer(AccelerometerData{{0.2, 0, 0}});
    motion.deliverAccelerometer(std::nullopt);
    EXPECT_TRUE(xs.empty()) << "handlers run on their queue, not in the delivery";
    // Two items, the 0.2 sample and the empty reading. The 0.1 sample sent before the start left
    // nothing behind.
    EXPECT_EQ(queue.runAll(), 2);
    EXPECT_EQ(xs, std::vector<double>{0.2});
    EXPECT_EQ(errors, 1);

    // Starting again replaces the handler.
    std::vector<double> second;
    // This handler dereferences without a test, which holds only because no empty reading is
    // delivered while it is installed.
    motion.startAccelerometerUpdates(queue.queue(), [&](const std::optional<AccelerometerData> &data) {
        second.push_back(data->acceleration.x);
    });
    motion.deliverAccelerometer(AccelerometerData{{0.3, 0, 0}});
    queue.runAll();
    EXPECT_EQ(xs.size(), 1u);
    EXPECT_EQ(second, std::vector<double>{0.3});

    motion.stopAccelerometerUpdates();
    EXPECT_FALSE(motion.isAccelerometerActive());
    motion.deliverAccelerometer(AccelerometerData{{0.4, 0, 0}});
    // Zero items means the sample was dropped at delivery, not queued and then ignored.
    EXPECT_EQ(queue.runAll(), 0);
}

TEST(MotionManager, DeviceMotionRunsOnAWorkerQueue)
{
    MotionManager motion(MotionManager::Sensors::Simulated);
    GlobalQueue worker(1);
    // Atomic because the worker thread writes them and the test thread reads them.
    std::atomic<double> pitch{0.0};
    std::atomic<bool> offMain{false};
    const auto mainThread = std::this_thread::get_id();
    motion.startDeviceMotionUpdates([&worker](std::function<void()> w) { worker.post(std::move(w)); },
                                    [&](const std::optional<DeviceMotion> &m) {
                                        offMain = std::this_thread::get_id() != mainThread;
                                        pitch = m->attitude.pitch;
                                    });
    motion.deliverDeviceMotion(DeviceMotion{{0.25, 0.5, 0.75}});
    // Without this wait the checks could run before the handler has.
    worker.waitIdle();
    EXPECT_TRUE(offMain);
    EXPECT_EQ(pitch.load(), 0.25);
    motion.stopDeviceMotionUpdates();
    EXPECT_FALSE(motion.isDeviceMotionActive());
}

TEST(MotionManager, GyroKeepsItsLatestSampleWhileRunning)
{
    MotionManager motion(MotionManager::Sensors::Simulated);
    EXPECT_TRUE(motion.isGyroAvailable());
    motion.setGyroUpdateInterval(1.0 / 60.0);
    EXPECT_DOUBLE_EQ(motion.gyroUpdateInterval(), 1.0 / 60.0);
    // Delivered before the start, so it must not be kept; the same sample is stored once updates
    // run.
    motion.deliverGyro({{1, 2, 3}});
    EXPECT_FALSE(motion.gyroData());
    motion.startGyroUpdates();
    motion.deliverGyro({{1, 2, 3}});
    ASSERT_TRUE(motion.gyroData());
    EXPECT_EQ(motion.gyroData()->rotationRate.z, 3.0);
    motion.stopGyroUpdates();
    EXPECT_FALSE(motion.isGyroActive());
}

TEST(QtSensorMapping, ReadingsBecomePhoneUnits)
{
    constexpr double pi = std::numbers::pi;
    // Readings in m/s² become multiples of standard gravity with the sign reversed: +g on z gives
    // -1, and -g/2 on x gives 0.5.
    const Acceleration faceUp = accelerationFromQt(0, 0, kStandardGravity);
    EXPECT_DOUBLE_EQ(faceUp.z, -1.0);
    const Acceleration upright = accelerationFromQt(0, kStandardGravity, 0);
    EXPECT_DOUBLE_EQ(upright.y, -1.0);
    const Acceleration onItsSide = accelerationFromQt(-kStandardGravity / 2, 0, 0);
    EXPECT_DOUBLE_EQ(onItsSide.x, 0.5);

    // Degrees become radians, in the order pitch, roll, yaw: 90 gives pi/2 and 45 gives pi/4. A
    // roll of -180 stays -pi and is not wrapped to +pi.
    const Attitude a = attitudeFromQt(90, -180, 45);
    EXPECT_DOUBLE_EQ(a.pitch, pi / 2);
    EXPECT_DOUBLE_EQ(a.roll, -pi);
    EXPECT_DOUBLE_EQ(a.yaw, pi / 4);
    EXPECT_DOUBLE_EQ(rotationRateFromQt(180, 0, 0).x, pi);
}

TEST(QtSensorMapping, OnlyBackendsThatMeasureTheDeviceCount)
{
    struct Case { QList<QByteArray> ids; bool realAccelerometer; QByteArray chosen; };
    // A dummy backend listed first is passed over for a real one behind it. The generic.rotation
    // list appears twice, differing only in the flag, and is chosen when a real accelerometer is
    // reported.
    const Case cases[] = {
        {{}, false, ""},
        {{"dummy.accelerometer"}, false, ""},
        {{"dummy.accelerometer", "iio-sensor-proxy.accelerometer"}, false, "iio-sensor-proxy.accelerometer"},
        {{"generic.rotation"}, false, ""},
        {{"generic.rotation"}, true, "generic.rotation"},
        {{"sensorfw.gyroscope", "dummy.gyroscope"}, false, "sensorfw.gyroscope"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chooseSensorBackend(c.ids, c.realAccelerometer), c.chosen) << c.ids.join(',').constData();
}

TEST(MotionManager, AMachineWithoutSensorsNeverDelivers)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "Qt's sensor plugins start an uninstrumented D-Bus thread";
#endif
    // GTEST_SKIP returns from the test, so no manager is created on a machine that could deliver
    // real samples.
    if (!chooseSensorBackend(QSensor::sensorsForType(QAccelerometer::sensorType), false).isEmpty())
        GTEST_SKIP() << "this machine has an accelerometer";
    MotionManager motion;
    // Compared with the chooser's own answer for gyroscopes, not with a fixed value.
    EXPECT_EQ(motion.isGyroAvailable(),
              !chooseSensorBackend(QSensor::sensorsForType(QGyroscope::sensorType), false).isEmpty());
    int deliveries = 0;
    // Runs the handler inside the delivery itself, so a stray sample is counted at once with no
    // queue left to drain.
    auto here = [](std::function<void()> w) { w(); };
    motion.startGyroUpdates();
    motion.startAccelerometerUpdates(here, [&](const auto &) { ++deliveries; });
    motion.startDeviceMotionUpdates(here, [&](const auto &) { ++deliveries; });
    QElapsedTimer clock;
    clock.start();
    // Qt sensors report through the event loop, so it has to be pumped for a while before zero
    // deliveries means anything.
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(deliveries, 0);
    EXPECT_FALSE(motion.gyroData());
    motion.stopAccelerometerUpdates();
    motion.stopDeviceMotionUpdates();
    motion.stopGyroUpdates();
}

} // namespace
} // namespace tessarune

int main(int argc, char **argv)
{
    // Must exist before the tests run, since the last one loads sensor plugins and processes
    // events.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
