#pragma once
// Turns the pattern store into the notes of the looping sequence. Pure functions, any thread.
//
// Every note is on MIDI channel 0 with velocity 127. Drum channels 0-5 play notes 1-6, the lead/gate
// channel 6 plays note 7; note 10 is the bar clock at the loop start and note 11 marks the end of a loop
// recording (full loop only). A bar lasts one beat; a bar of n steps splits its beat into n equal steps.

#include "engine/EngineTypes.h"

#include <array>
#include <vector>

namespace sequence {

inline constexpr int kGateChannel = 6;
inline constexpr int kBarClockNote = 10;
inline constexpr int kRecordingEndNote = 11;
inline constexpr int kVelocity = 127;
// Loop length in beats for each beat-repeat level.
inline constexpr std::array<double, 6> kBeatLoopLengths{4.0, 2.0, 1.0, 0.5, 0.25, 0.125};

struct Note
{
    int number = 0;
    double position = 0.0; // beats
    double duration = 0.0; // beats

    friend bool operator==(const Note &, const Note &) = default;
};

struct Sequence
{
    std::vector<Note> notes;
    double lengthBeats = 4.0;
};

// Loop length of a beat-repeat level; a level outside 0-5 uses the nearest one.
double loopLength(int beatLoopIndex);

// The notes of one channel's bars for a loop of loopLengthBeats: steps at or past the loop end are left out.
void appendChannelNotes(std::vector<Note> &out, int channel, const std::vector<std::vector<int>> &bars,
                        double loopLengthBeats);

// The whole sequence: bar clock, recording end (level 0 only), then channels 0 to 6 in order.
Sequence buildSequence(const PatternStore &patterns, int beatLoopIndex);

// The single note a step switched on adds to the running sequence.
Note stepNote(int channel, int bar, int step, int stepsInBar);

} // namespace sequence
