/*
 * Checks the scale list, the note tables and the way a position from 0 to 1 picks a note. A table
 * holds offsets over four octaves; noteForPosition scales the position by the table's size, rounds
 * it to an entry and adds 24. Positions outside the range stay on the first or last entry, so
 * notes run from 24 to 72.
 */
#include "engine/model/ScaleManager.h"
#include "engine/model/ScaleType.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ScaleType, RawValuesAndDisplayNames)
{
    // The sizes are four octaves of the scale's notes plus the closing 48: seven notes give 4 * 7
    // + 1 = 29, five give 21 and twelve give 49. The raw value is also the index in allScaleTypes,
    // so reordering the cases breaks both.
    const struct { int raw; ScaleType scale; const char *name; std::size_t tableSize; } cases[] = {
        {0, ScaleType::Minor, "Minor", 29},
        {1, ScaleType::Mazor, "Major", 29},
        {2, ScaleType::MinorHarmoni, "Harmoni", 29},
        {3, ScaleType::PantatoniBlues, "Blues", 25},
        {4, ScaleType::Pantatoni, "Pantatoni", 21},
        {5, ScaleType::Prigi, "Prig", 29},
        {6, ScaleType::PrigiHarmoni, "Hijaz", 29},
        {7, ScaleType::Mixolydian, "Mixolydian", 29},
        {8, ScaleType::Dim, "diminished", 33},
        {9, ScaleType::Chromatic, "Chromatic", 49},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(scaleTypeFromRawValue(c.raw), c.scale) << c.raw;
        EXPECT_EQ(allScaleTypes()[c.raw], c.scale) << c.raw;
        EXPECT_EQ(displayName(c.scale), QString::fromUtf8(c.name)) << c.raw;
        const auto table = noteTable(c.scale);
        EXPECT_EQ(table.size(), c.tableSize) << c.name;
        EXPECT_EQ(table.front(), 0) << c.name;
        EXPECT_EQ(table.back(), 48) << c.name;
        // Entries must rise strictly, so that a higher position never gives a lower note and no
        // note appears twice.
        for (std::size_t i = 1; i < table.size(); ++i)
            EXPECT_LT(table[i - 1], table[i]) << c.name << " entry " << i;
    }
    for (int raw : {10, -1})
        EXPECT_FALSE(scaleTypeFromRawValue(raw).has_value()) << raw;
}

TEST(ScaleType, CaseNamesReachTheMetaObjectSystem)
{
    const QMetaEnum meta = QMetaEnum::fromType<ScaleType>();
    ASSERT_EQ(meta.keyCount(), kScaleTypeCount);
    // The key is the enumerator's own spelling, which differs from the display name "Major".
    EXPECT_STREQ(meta.valueToKey(rawValue(ScaleType::Mazor)), "Mazor");
    EXPECT_STREQ(meta.valueToKey(rawValue(ScaleType::Chromatic)), "Chromatic");
}

TEST(ScaleType, TablesRepeatTheOctave)
{
    const auto minor = noteTable(ScaleType::Minor);
    EXPECT_EQ(std::vector<int>(minor.begin(), minor.begin() + 8), (std::vector<int>{0, 2, 3, 5, 7, 8, 10, 12}));
    // Entry 27 is 3 * 7 + 6, the seventh note of the fourth octave: 36 + 10 = 46.
    EXPECT_EQ(minor[27], 46);
    const auto hijaz = noteTable(ScaleType::PrigiHarmoni);
    EXPECT_EQ(hijaz[2], 4);
    // Entry 8 is the second note one octave up: 12 + 1 = 13.
    EXPECT_EQ(hijaz[8], 13);
}

TEST(ScaleManager, NoteForPosition)
{
    const double inf = std::numeric_limits<double>::infinity();
    // In the first case 0.5 * 29 = 14.5 rounds to entry 15, which holds 26, and 24 + 26 = 50.
    // Rounding to even would pick entry 14 and give 48. NaN gives the lowest note, while the
    // infinities go to the end on their side.
    const struct { ScaleType scale; double x; int note; } cases[] = {
        {ScaleType::Minor, 0.5, 50},           // 14.5 rounds up to entry 15
        {ScaleType::Pantatoni, 0.49, 48},      // 10.29 rounds to entry 10
        {ScaleType::Chromatic, 1.3, 72},       // past the end sticks to the top
        {ScaleType::Chromatic, -0.2, 24},      // before the start sticks to the bottom
        {ScaleType::Chromatic, 0.5, 49},       // 24.5 rounds away from zero
        {ScaleType::PantatoniBlues, 0.5, 51},  // 12.5 -> entry 13
        {ScaleType::Dim, 0.5, 50},             // 16.5 -> entry 17
        {ScaleType::Minor, 0.25, 36},          // 7.25 -> entry 7
        {ScaleType::Minor, 0.4999999999, 50},  // the single-precision step lands on 14.5, which rounds up
        {ScaleType::Minor, std::nan(""), 24},
        {ScaleType::Minor, inf, 72},
        {ScaleType::Minor, -inf, 24},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScaleManager::shared().noteForPosition(c.scale, c.x), c.note)
            << displayName(c.scale).toStdString() << " at " << c.x;

    for (ScaleType scale : allScaleTypes()) {
        EXPECT_EQ(ScaleManager::shared().noteForPosition(scale, 0.0), 24) << rawValue(scale);
        // Position 1.0 scales to the table size, one past the last entry (29 for a table of 29),
        // so the index has to be limited even for a position inside the range.
        EXPECT_EQ(ScaleManager::shared().noteForPosition(scale, 1.0), 72) << rawValue(scale);
    }
}

TEST(ScaleManager, NoteNames)
{
    // A negative note counts down from the octave: -3 is 12 - 3 = 9, an A. Far values do not wrap:
    // 100 would be 4 after removing whole octaves, yet it gives "C" like other notes out of range.
    const struct { int note; const char *name; } cases[] = {
        {0, "C"}, {1, "C#"}, {-11, "C#"}, {2, "D"}, {-10, "D"}, {6, "F#"}, {-6, "F#"}, {9, "A"}, {-3, "A"},
        {11, "B"}, {-1, "B"}, {12, "C"}, {-12, "C"}, {100, "C"}, {-100, "C"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(noteName(c.note), QString::fromLatin1(c.name)) << c.note;
}

TEST(ScaleManager, RootNoteLogLine)
{
    EXPECT_EQ(rootNoteLogLine(0), QStringLiteral("rootNote: 0"));
    // The sign is kept as it is; the root is not folded into 0 to 11 for the log.
    EXPECT_EQ(rootNoteLogLine(-5), QStringLiteral("rootNote: -5"));
    EXPECT_EQ(rootNoteLogLine(11), QStringLiteral("rootNote: 11"));
}

} // namespace
