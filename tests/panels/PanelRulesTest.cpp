/*
 * Pins down three small panel rules as tables of input and expected output: which channel the
 * sound list acts on, which one the mixer opens on, and how the tempo is written.
 */
#include "panels/PanelRules.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelRules, TheSoundListActsOnChannelFiveWhileTheLeadChannelIsSelected)
{
    const int expected[] = {0, 1, 2, 3, 4, 5, 5};
    for (int selected = 0; selected <= 6; ++selected)
        EXPECT_EQ(panels::soundListChannel(selected), expected[selected]) << selected;
}

TEST(PanelRules, TheMixerOpensOnChannelZeroOnlyWhenTheLeadChannelIsSelected)
{
    struct Case { int selected, opened; };
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{5, 5}, Case{6, 0}, Case{7, 0}})
        EXPECT_EQ(panels::channelOnMixerOpen(c.selected), c.opened) << c.selected;
}

TEST(PanelRules, TheTempoReadsAsAWholeNumberTruncatedTowardZero)
{
    // Truncation drops the fraction without rounding, so 90.999 reads 90 and -0.5 reads 0 with no
    // minus sign. A tempo too large for 64 bits, such as 1e30, stops at the largest signed value.
    struct Case { double tempo; const char *text; };
    for (const Case c : {Case{120, "120"}, Case{90.5, "90"}, Case{90.999, "90"}, Case{300, "300"}, Case{49, "49"},
                         Case{-0.5, "0"}, Case{-3.7, "-3"}, Case{1e30, "9223372036854775807"}})
        EXPECT_EQ(panels::tempoReadout(c.tempo).toStdString(), c.text) << c.tempo;
}

} // namespace
