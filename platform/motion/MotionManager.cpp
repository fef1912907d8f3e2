/*
 * Routes sensor readings to whoever started the matching updates. QtSensors owns the Qt sensor
 * objects and passes each reading, converted, to the manager's deliver functions, which simulated
 * samples enter directly. Accelerometer and device-motion samples go on to a handler through its
 * queue, and a stored handler is what marks those updates active; gyroscope samples only overwrite
 * the latest value while a flag is set. Stopping clears that handler or flag before the sensor is
 * stopped, so a reading that still arrives is dropped.
 */
#include "platform/motion/MotionManager.h"
#include "platform/motion/QtSensorMapping.h"

#include <QAccelerometer>
#include <QGyroscope>
#include <QRotationSensor>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace tessarune {

// The machine's sensors, made on first use and only where a backend measures the device.
class MotionManager::QtSensors
{
public:
    explicit QtSensors(MotionManager &owner) : m_owner(owner)
    {
        // Asked with false so that a "generic." accelerometer can't vouch for itself; the answer
        // then decides whether such backends count for all three types.
        const bool realAccelerometer = !backendFor(QAccelerometer::sensorType, false).isEmpty();
        m_gyroscopeId = backendFor(QGyroscope::sensorType, realAccelerometer);
        m_accelerometerId = backendFor(QAccelerometer::sensorType, realAccelerometer);
        m_rotationId = backendFor(QRotationSensor::sensorType, realAccelerometer);
    }

    bool hasGyroscope() const { return !m_gyroscopeId.isEmpty(); }

    void runGyroscope(bool on, double interval)
    {
        if (!on) {
            if (m_gyroscope)
                m_gyroscope->stop();
            return;
        }
        if (!made(m_gyroscope, m_gyroscopeId, [this] {
                const QGyroscopeReading *r = m_gyroscope->reading();
                m_owner.deliverGyro({rotationRateFromQt(r->x(), r->y(), r->z())});
            }))
            return;
        // Stopped first even if running, since Qt applies a data rate when the sensor starts.
        m_gyroscope->stop();
        // 0.01 s asks for 100 Hz; 5 s would round to 0 Hz and is raised to 1. A zero or negative
        // interval leaves the rate untouched.
        if (interval > 0.0)
            m_gyroscope->setDataRate(std::max(1, int(std::lround(1.0 / interval))));
        m_gyroscope->start();
    }

    void runAccelerometer(bool on)
    {
        run(m_accelerometer, m_accelerometerId, on, [this] {
            const QAccelerometerReading *r = m_accelerometer->reading();
            m_owner.deliverAccelerometer(AccelerometerData{accelerationFromQt(r->x(), r->y(), r->z())});
        }, [this] { m_owner.deliverAccelerometer(std::nullopt); });
    }

    void runRotation(bool on)
    {
        run(m_rotation, m_rotationId, on, [this] {
            const QRotationReading *r = m_rotation->reading();
            m_owner.deliverDeviceMotion(DeviceMotion{attitudeFromQt(r->x(), r->y(), r->z())});
        }, [this] { m_owner.deliverDeviceMotion(std::nullopt); });
    }

private:
    static QByteArray backendFor(const QByteArray &type, bool realAccelerometer)
    {
        return chooseSensorBackend(QSensor::sensorsForType(type), realAccelerometer);
    }

    // Makes the sensor on first use; false when the machine has none of that kind.
    template <typename Sensor, typename OnReading, typename OnError = std::nullptr_t>
    bool made(std::unique_ptr<Sensor> &sensor, const QByteArray &id, OnReading onReading, OnError onError = nullptr)
    {
        if (id.isEmpty())
            return false;
        if (!sensor) {
            sensor = std::make_unique<Sensor>();
            sensor->setIdentifier(id);
            // The sensor is also the context object, so the connection, and the pointer captured
            // in it, go when the sensor does.
            QObject::connect(sensor.get(), &QSensor::readingChanged, sensor.get(), onReading);
            if constexpr (!std::is_same_v<OnError, std::nullptr_t>)
                QObject::connect(sensor.get(), &QSensor::sensorError, sensor.get(), [onError](int) { onError(); });
        }
        return true;
    }

    template <typename Sensor, typename OnReading, typename OnError>
    void run(std::unique_ptr<Sensor> &sensor, const QByteArray &id, bool on, OnReading onReading, OnError onError)
    {
        if (!on) {
            if (sensor)
                sensor->stop();
            return;
        }
        // A running sensor is left alone, so starting updates again only swaps the queue and
        // handler.
        if (made(sensor, id, onReading, onError) && !sensor->isActive())
            sensor->start();
    }

    MotionManager &m_owner;
    QByteArray m_gyroscopeId;
    QByteArray m_accelerometerId;
    QByteArray m_rotationId;
    std::unique_ptr<QGyroscope> m_gyroscope;
    std::unique_ptr<QAccelerometer> m_accelerometer;
    std::unique_ptr<QRotationSensor> m_rotation;
};

MotionManager::MotionManager(Sensors sensors) : m_sensors(sensors)
{
    // Simulated mode leaves m_qt null, which is why the start and stop methods test it before use.
    if (m_sensors == Sensors::Device)
        m_qt = std::make_unique<QtSensors>(*this);
}

// Defined here because the unique_ptr needs QtSensors to be a complete type to delete it.
MotionManager::~MotionManager() = default;

bool MotionManager::isGyroAvailable() const
{
    return m_sensors == Sensors::Simulated || m_qt->hasGyroscope();
}

void MotionManager::setGyroUpdateInterval(double seconds)
{
    // Kept even while updates are stopped; the next startGyroUpdates() passes it on.
    m_gyroUpdateInterval = seconds;
    if (m_gyroActive && m_qt)
        m_qt->runGyroscope(true, m_gyroUpdateInterval);
}

void MotionManager::startGyroUpdates()
{
    m_gyroActive = true;
    if (m_qt)
        m_qt->runGyroscope(true, m_gyroUpdateInterval);
}

void MotionManager::stopGyroUpdates()
{
    m_gyroActive = false;
    if (m_qt)
        m_qt->runGyroscope(false, m_gyroUpdateInterval);
}

void MotionManager::startAccelerometerUpdates(Queue queue, AccelerometerHandler handler)
{
    m_accelerometerQueue = std::move(queue);
    m_accelerometerHandler = std::move(handler);
    // An empty handler counts as inactive, so starting with one stops the sensor instead.
    if (m_qt)
        m_qt->runAccelerometer(isAccelerometerActive());
}

void MotionManager::stopAccelerometerUpdates()
{
    m_accelerometerHandler = nullptr;
    m_accelerometerQueue = nullptr;
    if (m_qt)
        m_qt->runAccelerometer(false);
}

void MotionManager::startDeviceMotionUpdates(Queue queue, DeviceMotionHandler handler)
{
    m_deviceMotionQueue = std::move(queue);
    m_deviceMotionHandler = std::move(handler);
    if (m_qt)
        m_qt->runRotation(isDeviceMotionActive());
}

void MotionManager::stopDeviceMotionUpdates()
{
    m_deviceMotionHandler = nullptr;
    m_deviceMotionQueue = nullptr;
    if (m_qt)
        m_qt->runRotation(false);
}

namespace {

// Hands one sample to a handler on its queue; without a queue the handler runs here.
template <typename Handler, typename Sample>
void handOver(const MotionManager::Queue &queue, const Handler &handler, const Sample &sample)
{
    if (!handler)
        return;
    if (!queue) {
        handler(sample);
        return;
    }
    // Captures copies, because the work may run after this call returns or after a stop has
    // cleared the stored handler; a sample already queued can therefore still reach it.
    queue([handler, sample] { handler(sample); });
}

} // namespace

void MotionManager::deliverGyro(const GyroData &data)
{
    // Stopping does not reset m_gyroData, so gyroData() keeps returning the last sample.
    if (m_gyroActive)
        m_gyroData = data;
}

void MotionManager::deliverAccelerometer(const std::optional<AccelerometerData> &data)
{
    handOver(m_accelerometerQueue, m_accelerometerHandler, data);
}

void MotionManager::deliverDeviceMotion(const std::optional<DeviceMotion> &motion)
{
    handOver(m_deviceMotionQueue, m_deviceMotionHandler, motion);
}

} // namespace tessarune
