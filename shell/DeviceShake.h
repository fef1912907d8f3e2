#pragma once
// Shakes as an app-wide notification: the window's motion handler posts "deviceDidShakeNotification" when
// a shake motion ends; views observe it through DeviceShakeViewModifier.qml (over NotificationObserver).
// Main thread.

#include <QString>

#include <functional>

namespace tessarune {
class MotionManager;
class ShakeRecognizer;
}

namespace shell {

const QString &deviceDidShakeNotification();

// The window's motion-ended handler: a shake (subtype 1) posts the notification, anything else nothing.
void windowMotionEnded(int subtype);

// The window's shake recogniser: accelerometer samples go here (on the main thread, where motion samples
// are posted) and each finished shake reaches windowMotionEnded.
tessarune::ShakeRecognizer &windowShakeRecognizer();

// Seconds on a monotonic clock.
double monotonicSeconds();

// Starts the manager's accelerometer updates into windowShakeRecognizer, each sample stamped with `clock`.
// Where the machine has no accelerometer nothing ever arrives; a failed reading is skipped.
void feedWindowShakeRecognizer(tessarune::MotionManager &manager,
                               std::function<double()> clock = &monotonicSeconds);

} // namespace shell
