/*
 * Decides whether the app runs on a phone, tablet or desktop. formFactorFor holds the rule and
 * works from its arguments; currentFormFactor gathers them from the environment, Qt's sensors and
 * the primary screen, then keeps the first answer for the whole run.
 */
#include "platform/system/FormFactor.h"

#include <QAccelerometer>
#include <QGuiApplication>
#include <QScreen>
#include <QSensor>
#include <QtDebug>

#include <algorithm>

namespace tessarune {

FormFactor formFactorFor(const std::optional<QString> &forced, bool hasMotionSensors, QSizeF screenSize)
{
    if (forced) {
        // Case and outer spaces don't matter: " Phone " is taken as phone.
        const QString value = forced->trimmed().toLower();
        if (value == u"phone")
            return {DeviceIdiom::phone, false};
        if (value == u"tablet")
            return {DeviceIdiom::tablet, false};
        if (value == u"desktop")
            return {DeviceIdiom::tablet, true};
        qWarning().noquote() << "TESSARUNE_FORM_FACTOR must be phone, tablet or desktop; ignoring" << *forced;
    }
    if (!hasMotionSensors)
        return {DeviceIdiom::tablet, true};
    const double shortSide = std::min(screenSize.width(), screenSize.height());
    // Using the shorter side gives the same answer in portrait and landscape: 390 by 844 is a
    // phone, 800 by 1280 a tablet, and exactly 600 a tablet.
    return {shortSide < phoneShortSideLimit ? DeviceIdiom::phone : DeviceIdiom::tablet, false};
}

const FormFactor &currentFormFactor()
{
    static const FormFactor formFactor = [] {
        std::optional<QString> forced;
        if (qEnvironmentVariableIsSet("TESSARUNE_FORM_FACTOR"))
            forced = qEnvironmentVariable("TESSARUNE_FORM_FACTOR");
        // Asking for sensors loads the sensor back-ends; a forced form factor needn't. Qt's dummy back-end
        // offers an accelerometer on every machine: it is not a motion sensor.
        bool hasMotion = false;
        if (!forced)
            for (const QByteArray &id : QSensor::sensorsForType(QAccelerometer::sensorType))
                hasMotion = hasMotion || !id.startsWith("dummy.");
        const QScreen *screen = QGuiApplication::primaryScreen();
        return formFactorFor(forced, hasMotion, screen ? QSizeF(screen->size()) : QSizeF());
    }();
    return formFactor;
}

} // namespace tessarune
