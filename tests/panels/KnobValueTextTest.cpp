/*
 * Checks how a knob's value, printf format and unit word become the text shown beside it. One test
 * runs a table of triples through knobValueText, and the other feeds it formats that do not take
 * exactly one number, counting the console lines they cause.
 */
#include "panels/KnobValueText.h"

#include "platform/system/ConsoleLine.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(KnobValueText, TheUnitWordPicksTheText)
{
    struct Case { float value; const char *format, *units, *text; };
    // The percent words differ in scale: 0.5 with "Percent" is multiplied to 50%, while 42 with
    // "Percent-0-100" is already a percentage.
    const Case cases[] = {
        {0.5f, "%0.2f", "%", "50%"},
        {0.5f, "%0.2f", "Percent", "50%"},
        {42.0f, "%0.2f", "Percent-0-100", "42%"},
        {440.0f, "%0.2f", "Hertz", "440.00 Hz"},
        {440.0f, "%0.0f", "Hertz", "440.00 Hz"},   // Hertz keeps its own two decimals
        {3.0f, "%0.2f", "dB", "3.00 dB"},
        {20000.0f, "%0.2f", "", "20000.00"},
        {0.25f, "%0.1f", "Generic", "0.2"},         // the creator's format, rounded as printf rounds
        {0.99f, "%0.2f", "", "0.99"},
        {8.0f, "%0.f", "steps", "8 steps"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(knobValueText(c.value, c.format, c.units).toStdString(), c.text) << c.units << " " << c.value;
}

TEST(KnobValueText, AFormatThatIsNotForOneNumberIsLoggedAndTwoDecimalsShow)
{
    QStringList printed;
    tessarune::ScopedConsoleCapture capture{[&](const QString &line) { printed << line; }};
    EXPECT_EQ(knobValueText(1.5f, "%s", ""), "1.50");
    EXPECT_EQ(knobValueText(1.5f, "%f %f", ""), "1.50");
    EXPECT_EQ(knobValueText(1.5f, "no number", "dB"), "1.50 dB");
    // A doubled percent sign is a literal and takes no argument, so this format is accepted and
    // adds no fourth log line.
    EXPECT_EQ(knobValueText(1.5f, "%0.1f%%", ""), "1.5%");
    ASSERT_EQ(printed.size(), 3);
    EXPECT_TRUE(printed[0].startsWith("knob format is not for one number")) << printed[0].toStdString();
}

} // namespace
