/*
 * Converts Qt readings by plain scaling, with the sign flipped for acceleration alone, and picks a
 * sensor backend by the prefix of its identifier.
 */
#include "platform/motion/QtSensorMapping.h"

#include <numbers>

namespace tessarune {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

} // namespace

Acceleration accelerationFromQt(double x, double y, double z)
{
    return {-x / kStandardGravity, -y / kStandardGravity, -z / kStandardGravity};
}

Attitude attitudeFromQt(double xDegrees, double yDegrees, double zDegrees)
{
    return {xDegrees * kRadiansPerDegree, yDegrees * kRadiansPerDegree, zDegrees * kRadiansPerDegree};
}

RotationRate rotationRateFromQt(double x, double y, double z)
{
    return {x * kRadiansPerDegree, y * kRadiansPerDegree, z * kRadiansPerDegree};
}

QByteArray chooseSensorBackend(const QList<QByteArray> &identifiers, bool realAccelerometer)
{
    // The first acceptable identifier wins, so the list's order matters: "dummy.a", "generic.b",
    // "c" gives "generic.b" beside a real accelerometer and "c" without one.
    for (const QByteArray &id : identifiers) {
        if (id.startsWith("dummy."))
            continue;
        if (id.startsWith("generic.") && !realAccelerometer)
            continue;
        return id;
    }
    return {};
}

} // namespace tessarune
