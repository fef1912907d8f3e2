#pragma once
// The device's motion manager: gyroscope, accelerometer and device-motion (attitude) updates, the way a
// phone's motion kit hands them out. Each kind of update is started with a queue and a handler; every sample
// that arrives while it runs is handed to the handler on that queue. Stopped updates drop their samples.
//
// On a device the samples come from Qt Sensors; a machine without those sensors simply never delivers any.
// With simulated sensors a gyroscope is present and samples come only from the deliver functions, which is
// how tests play a motion.
//
// Threads: make, start, stop and deliver on one thread (the main thread); the handlers run on their queues.

#include <functional>
#include <memory>
#include <optional>

namespace tessarune {

// Gravity plus the user's push, in g, as a phone reports it: a device lying face up reads z = -1.
struct Acceleration
{
    double x = 0.0, y = 0.0, z = 0.0;
};

struct AccelerometerData
{
    Acceleration acceleration;
};

// Rotation speed about the device's axes, radians per second.
struct RotationRate
{
    double x = 0.0, y = 0.0, z = 0.0;
};

struct GyroData
{
    RotationRate rotationRate;
};

// The device's attitude in radians: pitch about its x axis, roll about its y axis, yaw about its z axis.
struct Attitude
{
    double pitch = 0.0, roll = 0.0, yaw = 0.0;
};

struct DeviceMotion
{
    Attitude attitude;
};

class MotionManager
{
public:
    // Where a handler runs: the queue is handed each delivery as work to run.
    using Queue = std::function<void(std::function<void()>)>;
    // A delivery without data stands for a sensor error.
    using AccelerometerHandler = std::function<void(const std::optional<AccelerometerData> &)>;
    using DeviceMotionHandler = std::function<void(const std::optional<DeviceMotion> &)>;

    enum class Sensors {
        Device,    // the machine's own sensors through Qt Sensors
        Simulated, // a gyroscope is present; samples come only from the deliver functions
    };

    explicit MotionManager(Sensors sensors = Sensors::Device);
    ~MotionManager();
    MotionManager(const MotionManager &) = delete;
    MotionManager &operator=(const MotionManager &) = delete;

    bool isGyroAvailable() const;

    // Seconds between gyroscope samples; the accelerometer and device motion keep the sensors' own rates.
    double gyroUpdateInterval() const { return m_gyroUpdateInterval; }
    void setGyroUpdateInterval(double seconds);

    // Gyroscope samples are kept, not handed out: gyroData() is the latest one.
    void startGyroUpdates();
    void stopGyroUpdates();
    bool isGyroActive() const { return m_gyroActive; }
    const std::optional<GyroData> &gyroData() const { return m_gyroData; }

    // Starting again while updates run replaces the queue and the handler.
    void startAccelerometerUpdates(Queue queue, AccelerometerHandler handler);
    void stopAccelerometerUpdates();
    bool isAccelerometerActive() const { return bool(m_accelerometerHandler); }

    void startDeviceMotionUpdates(Queue queue, DeviceMotionHandler handler);
    void stopDeviceMotionUpdates();
    bool isDeviceMotionActive() const { return bool(m_deviceMotionHandler); }

    // Samples as the sensors report them.
    void deliverGyro(const GyroData &data);
    void deliverAccelerometer(const std::optional<AccelerometerData> &data);
    void deliverDeviceMotion(const std::optional<DeviceMotion> &motion);

private:
    class QtSensors;

    const Sensors m_sensors;
    std::unique_ptr<QtSensors> m_qt;
    double m_gyroUpdateInterval = 0.01;
    bool m_gyroActive = false;
    std::optional<GyroData> m_gyroData;
    Queue m_accelerometerQueue;
    AccelerometerHandler m_accelerometerHandler;
    Queue m_deviceMotionQueue;
    DeviceMotionHandler m_deviceMotionHandler;
};

} // namespace tessarune
