/*
 * Checks the library of 24 lead patterns: selected entries step by step, the bar layout of each
 * one, and the answer to an index outside it. Patterns come back by value, and digits turns them
 * into text for comparison.
 */
#include "engine/model/RhythmPatterns.h"
#include "PatternText.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(RhythmPatterns, HoldTheChartedSteps)
{
    const struct { int index; const char *bars; } cases[] = {
        {0, "1|1|1|1"},
        {2, "00|10|00|10"},
        {4, "1101|0010|1001|0010"},
        {6, "1101|0010|101|010"},
        {7, "10|1|101|010"},
        {10, "100111|100111|100111|111111"},
        {11, "1|111|101|010"},
        {19, "1001|0010|0100|1010"},
        {21, "11011011|01101111|1111|1111"},
        {23, "101|010|101|010"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(digits(rhythmPattern(c.index)), c.bars) << "pattern " << c.index;
}

TEST(RhythmPatterns, RepeatedEntriesStayEqual)
{
    // These indexes hold equal patterns, so a pattern alone does not tell which index it came
    // from.
    for (auto [a, b] : {std::pair{0, 14}, {13, 23}, {18, 20}, {21, 22}})
        EXPECT_EQ(rhythmPattern(a), rhythmPattern(b)) << a << " and " << b;
}

TEST(RhythmPatterns, EveryPatternFitsAChannel)
{
    // Four bars of one to eight steps are also what grooveProblem demands of a channel, so a
    // library pattern can serve as one.
    for (int i = 0; i < kRhythmPatternCount; ++i) {
        const ChannelPattern pattern = rhythmPattern(i);
        ASSERT_EQ(pattern.size(), 4u) << "pattern " << i;
        for (const PatternBar &bar : pattern) {
            EXPECT_GE(bar.size(), 1u) << "pattern " << i;
            EXPECT_LE(bar.size(), 8u) << "pattern " << i;
        }
    }
}

TEST(RhythmPatterns, IndexOutsideTheLibraryGivesNoBars)
{
    // The extreme integers show that the index is checked before it is used; an empty pattern is
    // the answer, not the nearest entry.
    for (int index : {24, -1, INT_MIN, INT_MAX})
        EXPECT_TRUE(rhythmPattern(index).empty()) << index;
}

TEST(RhythmPatterns, EachCallIsANewValue)
{
    // Editing the returned pattern must leave the library alone, or one changed step would show up
    // in each later use.
    ChannelPattern edited = rhythmPattern(3);
    edited[0][0] = 0;
    EXPECT_EQ(rhythmPattern(3)[0][0], 1);
}

} // namespace
