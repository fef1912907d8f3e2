/*
 * Checks how on/off step patterns become timed notes, with one bar lasting one beat. The tests
 * work at three depths: stepNote for a single step, appendChannelNotes for one channel cut to a
 * loop length, and buildSequence for all seven channels plus the marker notes. The beat repeat
 * level shortens the loop, which drops later steps and can shorten those that remain.
 */
#include "engine/SequenceBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sequence {
namespace {

// Seven channels of four one-step bars, all off.
PatternStore silentStore()
{
    // One step per bar keeps the arithmetic simple: turning on a single step adds a single note.
    return PatternStore(7, std::vector<std::vector<int>>(4, std::vector<int>{0}));
}

std::vector<Note> notesOf(const Sequence &s, int number)
{
    std::vector<Note> out;
    std::copy_if(s.notes.begin(), s.notes.end(), std::back_inserter(out),
                 [number](const Note &n) { return n.number == number; });
    return out;
}

TEST(SequenceBuilder, LengthAndMarkerNotesPerBeatRepeatLevel)
{
    // Each level halves the loop: 4 / 2^level, so level 3 is 0.5 beats.
    const double lengths[] = {4, 2, 1, 0.5, 0.25, 0.125};
    for (int level = 0; level < 6; ++level) {
        const Sequence s = buildSequence(silentStore(), level);
        EXPECT_DOUBLE_EQ(s.lengthBeats, lengths[level]) << level;
        EXPECT_EQ(notesOf(s, kBarClockNote), (std::vector<Note>{{kBarClockNote, 0.0, 0.1}})) << level;
        // The end marker starts at 3.9, which only the full loop of 4 beats reaches.
        EXPECT_EQ(notesOf(s, kRecordingEndNote).size(), level == 0 ? 1u : 0u) << level;
    }
    EXPECT_EQ(notesOf(buildSequence(silentStore(), 0), kRecordingEndNote),
              (std::vector<Note>{{kRecordingEndNote, 3.9, 0.02}}));
}

TEST(SequenceBuilder, StepsPositionsAndDurations)
{
    struct Case
    {
        const char *what;
        std::vector<std::vector<int>> bars;
        int level;
        std::vector<Note> expected;
    };
    // A step starts at bar + step / steps and sounds for 1 / steps - 0.06. The fourth of eight
    // steps in bar 0 starts at 3 / 8 = 0.375 and lasts 0.125 - 0.06 = 0.065. A step at or past the
    // loop length is dropped, and at level 5 the usual 0.94 is cut to 0.05.
    const Case cases[] = {
        {"one step per bar, full loop", {{1}, {1}, {0}, {1}}, 0, {{1, 0, 0.94}, {1, 1, 0.94}, {1, 3, 0.94}}},
        {"eight steps sound 0.065 beats", {{0, 0, 0, 1, 0, 0, 0, 0}, {0}, {0}, {0}}, 0, {{1, 0.375, 0.065}}},
        {"level 3 keeps steps before 0.5", {{1, 1, 1, 1}, {1, 0, 0, 0}, {0}, {0}}, 3, {{1, 0, 0.19}, {1, 0.25, 0.19}}},
        {"level 5 shortens to 0.05", {{1}, {1}, {1}, {1}}, 5, {{1, 0, 0.05}}},
        {"a step value of 2 is off", {{2, 1}, {0}, {0}, {0}}, 0, {{1, 0.5, 0.44}}},
        {"an empty bar adds nothing", {{}, {1}, {0}, {0}}, 0, {{1, 1, 0.94}}},
    };
    for (const auto &c : cases) {
        std::vector<Note> out;
        appendChannelNotes(out, 0, c.bars, loopLength(c.level));
        // This must be fatal, as the loop below indexes both lists by the same i.
        ASSERT_EQ(out.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].number, c.expected[i].number) << c.what;
            EXPECT_NEAR(out[i].position, c.expected[i].position, 1e-12) << c.what;
            EXPECT_NEAR(out[i].duration, c.expected[i].duration, 1e-12) << c.what;
        }
    }
}

TEST(SequenceBuilder, ChannelsMapToNotesOneToSevenInOrder)
{
    PatternStore store = silentStore();
    for (int c = 0; c < 7; ++c)
        store[std::size_t(c)][0][0] = 1;
    const Sequence s = buildSequence(store, 0);
    // Two marker notes come first, followed by one note for each channel, hence 9 notes and the
    // offset of 2 below.
    ASSERT_EQ(s.notes.size(), 9u);
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(s.notes[std::size_t(2 + c)].number, c + 1);
}

TEST(SequenceBuilder, StepNoteWrapsTheStepIntoItsBar)
{
    EXPECT_EQ(stepNote(2, 1, 3, 4), (Note{3, 1.75, 0.19}));
    // Step 5 in a bar of 4 wraps to step 1, so the position is 1 / 4 = 0.25.
    const Note wrapped = stepNote(0, 0, 5, 4);
    EXPECT_DOUBLE_EQ(wrapped.position, 0.25);
}

} // namespace
} // namespace sequence
