/*
 * One table checks how a forced name, a motion sensor and the screen size together decide the
 * device kind.
 */
#include "platform/system/FormFactor.h"

#include <gtest/gtest.h>

namespace {

using tessarune::DeviceIdiom;
using tessarune::formFactorFor;

TEST(FormFactor, ForcedSensedAndScreenSizedCases)
{
    struct Case
    {
        std::optional<QString> forced;
        bool motion;
        QSizeF screen;
        DeviceIdiom idiom;
        bool onMac;
    };
    // A known forced name wins over sensor and screen, whatever its case or surrounding spaces; an
    // unknown one counts as none. Without a sensor the result is a tablet marked as a Mac. With
    // one the size decides, and 360 by 720 gives a phone either way up.
    const Case cases[] = {
        {std::nullopt, false, {1920, 1080}, DeviceIdiom::tablet, true}, // a desktop computer
        {std::nullopt, true, {360, 720}, DeviceIdiom::phone, false},    // a Linux phone
        {std::nullopt, true, {720, 360}, DeviceIdiom::phone, false},    // ... held sideways
        {std::nullopt, true, {1280, 800}, DeviceIdiom::tablet, false},  // a Linux tablet
        {QStringLiteral("phone"), false, {1920, 1080}, DeviceIdiom::phone, false},
        {QStringLiteral(" Tablet "), false, {360, 720}, DeviceIdiom::tablet, false},
        {QStringLiteral("desktop"), true, {360, 720}, DeviceIdiom::tablet, true},
        {QStringLiteral("toaster"), true, {360, 720}, DeviceIdiom::phone, false}, // ignored
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.forced.value_or("-").toStdString());
        const auto formFactor = formFactorFor(c.forced, c.motion, c.screen);
        EXPECT_EQ(formFactor.idiom, c.idiom);
        EXPECT_EQ(formFactor.isiOSAppOnMac, c.onMac);
    }
}

} // namespace
