#pragma once
// The motion of a critically damped spring (damping fraction 1) as an easing curve, for animations that
// should move like a spring of a given response (the period of the undamped spring, in seconds): the curve
// 1 - (1 + k u) e^(-k u) over the time the spring takes to come within a thousandth of its target. QML: the
// singleton `Springs`, e.g. `NumberAnimation { duration: Springs.settleMilliseconds(0.5); easing: Springs.critical }`.
// Main thread.

#include <QEasingCurve>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessarune::ui {

class SpringEasing : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Springs)
    QML_SINGLETON
    // A QEasingCurve, held as a variant: QML's module files do not declare the easing-curve type.
    Q_PROPERTY(QVariant critical READ criticalVariant CONSTANT)

public:
    using QObject::QObject;

    static QEasingCurve critical();
    static QVariant criticalVariant() { return QVariant::fromValue(critical()); }
    // How long a critically damped spring of `response` seconds takes to settle.
    Q_INVOKABLE static int settleMilliseconds(double response);
};

} // namespace tessarune::ui
