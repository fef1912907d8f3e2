/*
 * Turns accelerometer readings into an app-wide notification. Samples go from the motion manager
 * to one shared recognizer, which calls windowMotionEnded when a shake finishes, and that posts to
 * the default notification center.
 */
#include "shell/DeviceShake.h"

#include "platform/motion/MotionManager.h"
#include "platform/system/NotificationCenter.h"
#include "platform/system/ShakeRecognizer.h"

#include <chrono>

namespace shell {

const QString &deviceDidShakeNotification()
{
    static const QString name = QStringLiteral("deviceDidShakeNotification");
    return name;
}

void windowMotionEnded(int subtype)
{
    if (subtype == tessarune::ShakeRecognizer::shakeSubtype)
        tessarune::NotificationCenter::defaultCenter().post(deviceDidShakeNotification());
}

tessarune::ShakeRecognizer &windowShakeRecognizer()
{
    static tessarune::ShakeRecognizer recognizer(&windowMotionEnded);
    return recognizer;
}

double monotonicSeconds()
{
    // steady_clock does not jump when the wall clock is set, so differences between stamps hold; a
    // single value has no calendar meaning.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void feedWindowShakeRecognizer(tessarune::MotionManager &manager, std::function<double()> clock)
{
    // Samples arrive on the main thread already, so they are handled where they land.
    manager.startAccelerometerUpdates([](std::function<void()> work) { work(); },
                                      [clock = std::move(clock)](const std::optional<tessarune::AccelerometerData> &data) {
                                          if (!data)
                                              return;
                                          const auto &a = data->acceleration;
                                          // The stamp is the time of handling, not one taken from
                                          // the sample; an empty clock would throw here.
                                          windowShakeRecognizer().addSample({a.x, a.y, a.z, clock()});
                                      });
}

} // namespace shell
