#pragma once
// What kind of device the app runs on. The app was drawn for phones and tablets; on a desktop computer it
// behaves as a tablet app running on a computer (no shake, no tilt, the window's own size). Main thread.

#include <QSizeF>
#include <QString>

#include <optional>

namespace tessarune {

enum class DeviceIdiom { phone, tablet };

struct FormFactor
{
    DeviceIdiom idiom = DeviceIdiom::tablet;
    bool isiOSAppOnMac = true; // a phone/tablet app running on a desktop computer
};

// Screens whose shorter side is below this many points are phones.
inline constexpr double phoneShortSideLimit = 600.0;

// The rule: `forced` is "phone", "tablet" or "desktop" (TESSARUNE_FORM_FACTOR), anything else is logged
// and ignored. Without it, a device with motion sensors is a phone or tablet by its screen, else a desktop.
FormFactor formFactorFor(const std::optional<QString> &forced, bool hasMotionSensors, QSizeF screenSize);

// The running device's form factor, worked out once (needs the QGuiApplication).
const FormFactor &currentFormFactor();

} // namespace tessarune
