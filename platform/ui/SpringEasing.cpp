/*
 * Supplies a spring-shaped easing curve and the duration that goes with it, both based on kSettle
 * so they agree.
 */
#include "platform/ui/SpringEasing.h"

#include <cmath>
#include <numbers>

namespace tessarune::ui {

namespace {

// (1 + k) e^(-k) = 0.001: the settled point, in units of 1 / omega.
constexpr double kSettle = 9.2334;

double criticalCurve(qreal u)
{
    const double ku = kSettle * u;
    // Just before u = 1 the formula gives 0.999; the switch to 1.0 lands the animation exactly on
    // its target.
    return u >= 1.0 ? 1.0 : 1.0 - (1.0 + ku) * std::exp(-ku);
}

double omega(double response)
{
    return 2.0 * std::numbers::pi / response;
}

} // namespace

QEasingCurve SpringEasing::critical()
{
    QEasingCurve curve;
    curve.setCustomType(criticalCurve);
    return curve;
}

int SpringEasing::settleMilliseconds(double response)
{
    // A response of 0.5 s gives 735 ms.
    return int(std::lround(1000.0 * kSettle / omega(response)));
}

} // namespace tessarune::ui
