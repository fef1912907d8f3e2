/*
 * Checks how a drum sound and root become a note number, how a velocity becomes a whole number,
 * and which pads share a file.
 */
#include "engine/SampleBanks.h"

#include <gtest/gtest.h>

#include <limits>

namespace banks {
namespace {

TEST(SampleBanks, DrumNoteFollowsPitchFlagAndFixedPitch)
{
    struct Case { int sound; int root; int note; };
    // A sound that follows the key gives 60 + root, so root 3 gives 63 and root -2 gives 58. Any
    // other sound ignores the root.
    const Case cases[] = {
        {4, 0, 72}, {4, 5, 72},   // "Kick5" always plays its fixed pitch
        {19, 3, 63}, {0, 3, 60},  // "Bass1" follows the key, "Kick1" does not
        {19, 0, 60}, {28, -2, 58},
    };
    for (const auto &c : cases)
        EXPECT_EQ(drumNote(kDrumBank[std::size_t(c.sound)], c.root), c.note) << kDrumBank[std::size_t(c.sound)].name;
}

TEST(SampleBanks, VelocityDropsTheFraction)
{
    EXPECT_EQ(drumVelocity(99.9f), 99);
    EXPECT_EQ(drumVelocity(0.0f), 0);
    EXPECT_EQ(drumVelocity(-3.0f), 0);
    EXPECT_EQ(drumVelocity(400.0f), 255);
    // In C++, converting NaN or an out-of-range float to an integer is undefined, so these inputs
    // need an answer settled before the conversion.
    EXPECT_EQ(drumVelocity(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(SampleBanks, VoicePadsShareTheirFactoryFilesWithLaterPads)
{
    const std::pair<int, int> shared[] = {{0, 8}, {1, 4}, {2, 9}, {3, 10}};
    for (auto [voicePad, twin] : shared)
        EXPECT_EQ(kPadBank[std::size_t(voicePad)].filePath, kPadBank[std::size_t(twin)].filePath);
}

} // namespace
} // namespace banks
