/*
 * These tests check the arithmetic from beats to samples: rounding, loop ends, tempo changes and
 * tempos that cannot be used. The tables call `reset` before every case, so their sample times
 * count from zero and `events` holds that case alone.
 */
#include "SequencerFixture.h"

#include <limits>

namespace tessarune::sequencer {
namespace {

using TrackTiming = SequencerFixture;

TEST_F(TrackTiming, NoteOnAndNoteOffFallOnTheirSamples)
{
    struct Case
    {
        double bpm, rate, position, duration;
        std::int64_t on, off;
    };
    // A beat lasts rate * 60 / BPM samples: 32000 at 90 BPM and 48000 Hz, and about 24615.38 at
    // 117 BPM, which goes up to 24616.
    const Case cases[] = {
        {120, 48000, 1.0, 0.5, 24000, 36000},
        {90, 48000, 1.0, 0.5, 32000, 48000},
        {120, 44100, 1.0, 0.25, 22050, 27563},  // 27562.5 rounds up to the next sample
        {120, 48000, 0.0, 0.1, 0, 2400},       // the bar clock
        {120, 48000, 3.9, 0.02, 93600, 94080}, // the recording end
        {117, 48000, 1.0, 0.0, 24616, 24616},  // off the sample grid: the next whole sample; zero length
        {120, 48000, 3.5, 1.0, 84000, 96000},  // a note-off past the loop end comes at the loop end
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.bpm << " BPM, " << c.rate << " Hz, note at " << c.position);
        reset(c.rate);
        track->addNote(1, 127, 0, c.position, c.duration);
        track->setTempo(c.bpm);
        track->start();
        // One pass plus one frame, since an event on the loop end at 96000 is only reached by
        // rendering 96001 frames.
        render(static_cast<std::int64_t>(std::ceil(4.0 * SequencerTrack::samplesPerBeat(c.bpm, c.rate))) + 1);
        // More than two events are allowed: the extra frame opens the next pass, where a note at
        // beat 0 starts again.
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[0].status, kOn);
        EXPECT_EQ(events[0].sampleTime, c.on);
        EXPECT_EQ(events[0].velocity, 127);
        EXPECT_EQ(events[1].status, kOff);
        EXPECT_EQ(events[1].sampleTime, c.off);
    }
}

TEST_F(TrackTiming, LoopRepeatsItsPassesOrPlaysOnceWithoutLooping)
{
    struct Case
    {
        double length;
        bool looping;
        std::vector<double> positions;
        std::int64_t frames;
        std::vector<std::int64_t> ons;
        double endPosition;
    };
    // The frame counts stop exactly on a loop end. A looping track then stands at 0.0 with its
    // next note-on not yet rendered, while a track that plays once stays at its length, 4.0. A
    // loop of 0.125 beats is 3000 frames, so 12000 frames hold four passes.
    const Case cases[] = {
        {4.0, true, {0.0, 3.0}, 3 * 96000, {0, 72000, 96000, 168000, 192000, 264000}, 0.0},
        {0.125, true, {0.0}, 12000, {0, 3000, 6000, 9000}, 0.0},
        {4.0, false, {0.0, 3.0}, 3 * 96000, {0, 72000}, 4.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << (c.looping ? " looping" : " once"));
        reset();
        track->setLengthBeats(c.length);
        track->setLooping(c.looping);
        for (double p : c.positions)
            track->addNote(1, 127, 0, p, 0.05);
        track->start();
        render(c.frames);
        EXPECT_EQ(ons(1), c.ons);
        EXPECT_EQ(offs(1).size(), c.ons.size());
        EXPECT_DOUBLE_EQ(track->positionBeats(), c.endPosition);
    }
}

TEST_F(TrackTiming, TempoChangeMidLoopKeepsTheBeatPosition)
{
    track->addNote(1, 127, 0, 0.5, 1.0); // sounding across the change
    track->addNote(2, 127, 0, 2.0, 0.1);
    track->start();
    renderTo(24000); // beat 1 at 120 BPM
    EXPECT_DOUBLE_EQ(track->positionBeats(), 1.0);

    track->setTempo(60.0); // 48000 samples per beat from here
    renderTo(36000);
    // 12000 frames at the new tempo are a quarter of a beat.
    EXPECT_DOUBLE_EQ(track->positionBeats(), 1.25);
    renderTo(100000);
    EXPECT_EQ(ons(1), (std::vector<std::int64_t>{12000}));
    EXPECT_EQ(offs(1), (std::vector<std::int64_t>{24000 + 24000})); // half a beat after the change
    // Beat 2 is one whole beat past the change, and that beat has the new length.
    EXPECT_EQ(ons(2), (std::vector<std::int64_t>{24000 + 48000}));
}

TEST_F(TrackTiming, UnusableTempoHoldsThePositionStill)
{
    const double tempos[] = {0.0, -10.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()};
    for (double bad : tempos) {
        SCOPED_TRACE(testing::Message() << "tempo " << bad);
        reset();
        track->addNote(1, 127, 0, 1.0, 0.1);
        track->start();
        renderTo(12000); // beat 0.5
        track->setTempo(bad);
        render(48000);
        EXPECT_TRUE(events.empty());
        EXPECT_DOUBLE_EQ(track->positionBeats(), 0.5);

        track->setTempo(120.0);
        // The engine has counted on to 60000 while the track stood at beat 0.5. The remaining half
        // beat takes 12000 samples from here, so the time spent on the bad tempo is not caught up.
        const std::int64_t resumedAt = engine->sampleTime();
        render(24000);
        EXPECT_EQ(ons(1), (std::vector<std::int64_t>{resumedAt + 12000}));
    }
}

} // namespace
} // namespace tessarune::sequencer
