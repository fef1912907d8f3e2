// Tilt mode: the motion updates it runs and what the device's tilt does to the lead and the filters.

#include "engine/AudioManager.h"
#include "engine/Console.h"
#include "engine/PerformanceMath.h"
#include "platform/audio/effects/AmplitudeEnvelope.h"
#include "platform/dispatch/GlobalQueue.h"

#include <cmath>

using tessarune::AccelerometerData;
using tessarune::DeviceMotion;

void NQAudioManager::handleGyroToggle()
{
    if (m_isGyroOn) {
        startMotionUpdates();
        return;
    }
    // The gyroscope keeps running: only what the tilt listens to stops.
    m_motionManager->stopDeviceMotionUpdates();
    m_motionManager->stopAccelerometerUpdates();
    m_gyroExtraSoloSoundIndex.store(-1);
    if (!m_isGateMode)
        m_env->noteOff();
}

void NQAudioManager::startMotionUpdates()
{
    std::weak_ptr<Anchor> anchor = m_anchor;
    tessarune::MotionManager &motion = *m_motionManager;
    if (motion.isGyroAvailable()) {
        motion.setGyroUpdateInterval(1.0 / 60.0);
        motion.startGyroUpdates();
        // Started from the main thread, so the samples come in on the main queue.
        motion.startAccelerometerUpdates(
            [clock = m_clock](std::function<void()> work) { clock->post(std::move(work)); },
            [anchor](const std::optional<AccelerometerData> &data) {
                if (!data)
                    return;
                if (const auto alive = anchor.lock())
                    alive->engine->handleAcceleration(data->acceleration.x, data->acceleration.y, data->acceleration.z);
            });
    }
    motion.startDeviceMotionUpdates([queue = m_queue.get()](std::function<void()> work) { queue->post(std::move(work)); },
                                    [anchor](const std::optional<DeviceMotion> &motion) {
                                        if (const auto alive = anchor.lock())
                                            alive->engine->handleDeviceMotion(motion);
                                    });
}

void NQAudioManager::handleAcceleration(double x, double y, double z)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
        return;
    postToMain([x, y, z](NQAudioManager &engine) { engine.applyTilt(x, y, z); });
}

void NQAudioManager::applyTilt(double x, double y, double z)
{
    setAccelerationData(Acceleration{x, y, z});
    if (!m_isGyroOn || isTouching())
        return; // a finger on the surface steers the lead instead

    setCureent_point(performance::tiltPoint(x, y));
    printLine(QStringLiteral("accselertion.x: ") + QString::asprintf("x %.2f", x));
    const performance::Level level = performance::tiltLevel(x);
    if (level.logEmptyLine)
        printLine(QString());
    setBeatLoopIndex(level.beatLoopIndex);

    const float cutoff = performance::tiltCutoff(x);
    if (!isLfoTimerRunning())
        setCutoff(cutoff);
    setDrumsCutoff(cutoff);
}

// On queue(): logs the attitude and publishes it on the main queue.
void NQAudioManager::handleDeviceMotion(const std::optional<DeviceMotion> &motion)
{
    if (!motion)
        return;
    const tessarune::Attitude a = motion->attitude;
    if (!std::isfinite(a.pitch) || !std::isfinite(a.yaw) || !std::isfinite(a.roll))
        return;
    printLine(QStringLiteral("pitch: ") + decimal(a.pitch));
    printLine(QStringLiteral("yaw: ") + decimal(a.yaw));
    printLine(QStringLiteral("roll: ") + decimal(a.roll));
    postToMain([a](NQAudioManager &engine) {
        engine.setPitch(a.pitch);
        engine.setYaw(a.yaw);
        engine.setRoll(a.roll);
    });
}
