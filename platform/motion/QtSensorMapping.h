#pragma once
// How Qt Sensors readings become the motion manager's samples, and which Qt backends count as sensors.
// Pure functions, any thread.

#include "platform/motion/MotionManager.h"

#include <QByteArray>
#include <QList>

namespace tessarune {

// Standard gravity, m/s^2.
inline constexpr double kStandardGravity = 9.80665;

// Qt reports the proper acceleration in m/s^2 (+9.8 on z lying face up); a phone reports gravity in g
// (-1 on z lying face up): same axes, opposite sign.
Acceleration accelerationFromQt(double x, double y, double z);
// Qt's rotation sensor gives degrees about x (pitch), y (roll) and z (yaw).
Attitude attitudeFromQt(double xDegrees, double yDegrees, double zDegrees);
// Qt's gyroscope gives degrees per second.
RotationRate rotationRateFromQt(double x, double y, double z);

// The backend to use among the identifiers Qt offers for a sensor type, or empty when none measures the
// device: "dummy." backends repeat a fixed reading, and the "generic." ones are computed from the
// accelerometer, so they count only beside a real one.
QByteArray chooseSensorBackend(const QList<QByteArray> &identifiers, bool realAccelerometer);

} // namespace tessarune
