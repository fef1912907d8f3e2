#include "shell/DeviceShake.h"

#include "platform/system/NotificationCenter.h"
#include "platform/system/ShakeRecognizer.h"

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

} // namespace shell
