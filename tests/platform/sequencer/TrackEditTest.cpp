/*
 * Each test plays a track through the fixture, edits it between two renders and compares the
 * recorded events with exact sample times. Without a tempo call a beat lasts 24000 frames, so the
 * default loop of 4 beats is 96000. `renderTo` counts from the start of the run and `render` from
 * where rendering stands, so an edit takes hold at the frame where the last render ended.
 */
#include "SequencerFixture.h"

#include <limits>

namespace tessarune::sequencer {
namespace {

using TrackEdits = SequencerFixture;

TEST_F(TrackEdits, RewindMidLoopEndsSoundingNotesAndPlaysFromBeatZero)
{
    track->addNote(1, 127, 0, 0.0, 0.1);
    track->addNote(2, 127, 0, 1.0, 1.0);
    track->start();
    renderTo(36000); // beat 1.5, note 2 sounding
    track->rewind();
    renderTo(66000);
    // The cut note ends on the rewind sample, ahead of the beat 0 note. Note 2 is a whole beat
    // away again: 36000 + 24000 = 60000.
    EXPECT_EQ(seenFrom(36000), (std::vector<Seen>{
                                   {kOff, 2, 36000}, {kOn, 1, 36000}, {kOff, 1, 38400}, {kOn, 2, 60000}}));
    EXPECT_DOUBLE_EQ(track->positionBeats(), 1.25);
}

TEST_F(TrackEdits, LoopShorterThanThePositionWrapsItIntoTheLoop)
{
    track->addNote(1, 127, 0, 0.0, 0.1);
    track->addNote(2, 127, 0, 3.0, 0.9);
    track->start();
    renderTo(84000); // beat 3.5, note 2 sounding
    // Position 3.5 in a loop of 1 beat becomes 0.5. Note 2 starts at beat 3, past the new end, so
    // it is closed at once and does not come back.
    track->setLengthBeats(1.0);
    renderTo(108000);
    // The position wraps to 0.5, so beat 0 comes half a beat later.
    EXPECT_EQ(seenFrom(84000), (std::vector<Seen>{{kOff, 2, 84000}, {kOn, 1, 96000}, {kOff, 1, 98400}}));
    EXPECT_DOUBLE_EQ(track->positionBeats(), 0.5);
}

TEST_F(TrackEdits, LoopShortenedUnderASoundingNoteStillEndsIt)
{
    track->addNote(1, 127, 0, 0.0, 0.9);
    track->start();
    renderTo(6000); // beat 0.25, note 1 sounding
    // A rebuild for a shorter loop, as beat-repeat does it: note 1 is gone from the new list.
    track->beginEdits();
    // Position 0.25 still lies inside the new half-beat loop, so nothing wraps here. Note 1 was
    // due to end at 21600, but the pass ends at 12000 and takes it along.
    track->clear();
    track->addNote(2, 127, 0, 0.0, 0.1);
    track->setLengthBeats(0.5);
    track->commitEdits();
    renderTo(30000);
    EXPECT_EQ(seenFrom(0), (std::vector<Seen>{{kOn, 1, 0},
                                              {kOff, 1, 12000}, // the pass ends before the note would
                                              {kOn, 2, 12000},
                                              {kOff, 2, 14400},
                                              {kOn, 2, 24000},
                                              {kOff, 2, 26400}}));
}

TEST_F(TrackEdits, StoppedInstrumentPausesTheTrack)
{
    track->addNote(1, 127, 0, 1.0, 0.1);
    track->start();
    renderTo(12000);
    instrument->stop();
    render(kBlockFrames); // the node still renders the block that fades it out
    // Read only after the fading block, because the track still advances during it.
    const double pausedAt = track->positionBeats();
    render(48000);
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(track->positionBeats(), pausedAt);

    instrument->start();
    const std::int64_t resumedAt = engine->sampleTime();
    render(24000);
    // Sample time runs on during the pause while the beat position does not, so the wait is
    // counted from the restart.
    EXPECT_EQ(ons(1), (std::vector<std::int64_t>{resumedAt + static_cast<std::int64_t>((1.0 - pausedAt) * 24000)}));
}

TEST_F(TrackEdits, NoteAddedWhilePlayingSoundsInThisLoopOnlyIfAhead)
{
    track->start();
    renderTo(36000); // beat 1.5
    track->addNote(1, 127, 0, 2.0, 0.1); // ahead
    track->addNote(2, 127, 0, 1.0, 0.1); // behind
    // Stops before 144000, where beat 2 of the second pass would sound note 1 again.
    renderTo(130000);
    EXPECT_EQ(ons(1), (std::vector<std::int64_t>{48000}));
    EXPECT_EQ(ons(2), (std::vector<std::int64_t>{96000 + 24000}));
}

TEST_F(TrackEdits, ClearStopsFurtherNotesButLetsSoundingOnesEnd)
{
    track->addNote(1, 127, 0, 1.0, 1.0);
    track->addNote(2, 127, 0, 3.0, 0.1);
    track->start();
    renderTo(36000); // note 1 sounding
    track->clear();
    // Runs past two more loop starts, so a note left in the list would show up again.
    renderTo(200000);
    EXPECT_EQ(seenFrom(36000), (std::vector<Seen>{{kOff, 1, 48000}}));
}

TEST_F(TrackEdits, BatchedEditsReachTheRenderTogether)
{
    track->addNote(1, 127, 0, 1.0, 0.1);
    track->start();
    track->beginEdits();
    track->clear();
    track->addNote(2, 127, 0, 2.0, 0.1);
    // Passes beat 1 with the batch still open. Had `clear` taken effect at once, the note at 24000
    // would be missing.
    renderTo(30000); // the old list still plays
    track->commitEdits();
    renderTo(60000);
    EXPECT_EQ(seenFrom(0), (std::vector<Seen>{{kOn, 1, 24000}, {kOff, 1, 26400}, {kOn, 2, 48000}, {kOff, 2, 50400}}));
}

TEST_F(TrackEdits, MidiChannelGoesInTheStatusAndKeysOfOneChannelAlternate)
{
    track->addNote(5, 100, 9, 1.0, 2.0);
    track->addNote(5, 90, 9, 2.0, 0.5); // starts while the first is still sounding
    track->start();
    renderTo(96000);
    // The first note was due to last until 72000. The second start on its key cuts it at 48000,
    // note-off before note-on, and no second note-off follows at 72000.
    EXPECT_EQ(seenFrom(0), (std::vector<Seen>{
                               {kOn | 9, 5, 24000}, {kOff | 9, 5, 48000}, {kOn | 9, 5, 48000}, {kOff | 9, 5, 60000}}));
    EXPECT_EQ(events[2].velocity, 90);
}

TEST_F(TrackEdits, BadValuesAreRefusedAndChangeNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Note
    {
        int note, velocity, channel;
        double position, duration;
    };
    // Each row breaks a single argument, so no refusal can hide behind another.
    const Note badNotes[] = {{-1, 127, 0, 0, 1},  {128, 127, 0, 0, 1}, {1, 128, 0, 0, 1},   {1, 127, 16, 0, 1},
                             {1, 127, 0, nan, 1}, {1, 127, 0, -1, 1},  {1, 127, 0, inf, 1}, {1, 127, 0, 0, nan},
                             {1, 127, 0, 0, -0.5}};
    for (const Note &n : badNotes)
        EXPECT_FALSE(track->addNote(n.note, n.velocity, n.channel, n.position, n.duration));
    // The last two lengths are finite and positive, yet outside the accepted range.
    for (double length : {0.0, -1.0, nan, inf, 1e-9, 1e9})
        EXPECT_FALSE(track->setLengthBeats(length));
    EXPECT_EQ(track->noteCount(), 0u);
    EXPECT_DOUBLE_EQ(track->lengthBeats(), 4.0);

    track->start();
    render(96000 * 2);
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace tessarune::sequencer
