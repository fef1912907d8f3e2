/*
 * Checks the pad box's small helpers without an engine: delay times, labels and feedback, the knob
 * texts with their neutral marks, and the button style's signals. The table and text tests call
 * free functions with set inputs and compare the results. The button style test drives one object
 * through a run of states and compares the signals it collected along the way.
 */
#include "performance/CustomButtonStyle.h"
#include "performance/DelayTable.h"
#include "performance/KnobValueText.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TEST(DelayTable, TimesAreBarFractionsAtTheTempoAndOffNeedsNone)
{
    struct Case
    {
        int index;
        float tempo;
        float seconds;
    };
    // At 120 a beat lasts 60 / 120 = 0.5 s and a bar of four beats 2 s, so indices 1 to 5 give
    // 1/16, 1/8, 1/4, 1/2 and the whole of it.
    for (const Case c : {Case{0, 120, 0.0f}, Case{1, 120, 0.125f}, Case{2, 120, 0.25f}, Case{3, 120, 0.5f},
                         Case{4, 120, 1.0f}, Case{5, 120, 2.0f}, Case{5, 90, 60.0f / 90.0f * 4.0f}, Case{0, 0, 0.0f}})
        EXPECT_EQ(padbox::delayTime(c.index, c.tempo), c.seconds) << c.index << " at " << c.tempo;
    EXPECT_NEAR(padbox::delayTime(5, 90), 2.6667f, 1e-4f);
    EXPECT_EQ(padbox::delayTimeLabel(0), "Off");
    EXPECT_EQ(padbox::delayTimeLabel(5), "1 bar");
}

TEST(DelayTable, ShortAndLongFeedbackPerButtonWithTheirDefaultsOutsideTheTables)
{
    const float shortColumn[] = {30, 50, 45, 40, 35, 30, 30};
    const float longColumn[] = {90, 92, 89, 86, 83, 80, 80};
    for (int index = 0; index < 7; ++index) {
        EXPECT_EQ(padbox::feedback(index, padbox::shortFeedback), shortColumn[index]) << index;
        EXPECT_EQ(padbox::feedback(index, padbox::longFeedback), longColumn[index]) << index;
    }
    EXPECT_EQ(padbox::feedback(-1, padbox::shortFeedback), 30.0f);
}

TEST(KnobValueText, RateWithTwoDecimalsPitchTruncatedAndTheNeutralMarks)
{
    EXPECT_EQ(padbox::rateText(1.0f), "1.00");
    // The rate is rounded to two decimals, while the pitch drops its fraction towards zero: -0.9
    // becomes "0" without a minus sign.
    EXPECT_EQ(padbox::rateText(8.4751f), "8.48");
    EXPECT_EQ(padbox::pitchText(-0.9f), "0");
    EXPECT_EQ(padbox::pitchText(99.7f), "99");
    EXPECT_EQ(padbox::pitchText(-999.99f), "-999");
    EXPECT_EQ(padbox::pitchText(3000.0f), "3000"); // the dub delay's sweep goes past the knob's range
    EXPECT_TRUE(padbox::isNeutralRate(1.0f));
    EXPECT_FALSE(padbox::isNeutralRate(1.025f));
    EXPECT_TRUE(padbox::isNeutralPitch(0.0f));
    EXPECT_FALSE(padbox::isNeutralPitch(-0.9f));
}

TEST(CustomButtonStyle, ReportsEachPressAndReleaseOnceAndNeverAReleaseWithoutAPress)
{
    CustomButtonStyle style;
    QStringList calls;
    QObject::connect(&style, &CustomButtonStyle::pressed, [&] { calls << "pressed"; });
    QObject::connect(&style, &CustomButtonStyle::released, [&] { calls << "released"; });

    style.setIsPressed(false); // the first value, no change
    EXPECT_TRUE(calls.isEmpty());
    style.setIsPressed(true);
    style.setIsPressed(true); // held
    EXPECT_TRUE(style.isPressedWrapper());
    style.setIsPressed(false);
    style.setIsPressed(false);
    EXPECT_FALSE(style.isPressedWrapper());
    // Five calls leave two entries, because only a change of state emits a signal.
    EXPECT_EQ(calls, (QStringList{"pressed", "released"}));
}

} // namespace
