/*
 * Flattens the step grid into timed notes, measured in beats from the loop start. buildSequence
 * settles the loop length first, because appendChannelNotes drops steps by it. stepNote places a
 * single step by the same position formula, so its note lines up with the built ones.
 */
#include "engine/SequenceBuilder.h"

#include <algorithm>

namespace sequence {

double loopLength(int beatLoopIndex)
{
    const int level = std::clamp(beatLoopIndex, 0, int(kBeatLoopLengths.size()) - 1);
    return kBeatLoopLengths[std::size_t(level)];
}

void appendChannelNotes(std::vector<Note> &out, int channel, const std::vector<std::vector<int>> &bars,
                        double loopLengthBeats)
{
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const auto &steps = bars[b];
        const double stepLength = 1.0 / double(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] != 1)
                continue;
            // Bar 2, step 3 of 4 lands on 2.75, so a loop of 2 beats leaves it out.
            const double position = double(b) + double(i) * stepLength;
            if (position >= loopLengthBeats)
                continue;
            // The 0.06 makes a note end before the next step: 0.19 beats in a 4-step bar, 0.0025
            // in a 16-step one. With a loop of 0.125 beats the 0.19 would outlast the loop, so
            // 0.05 is used.
            const double duration = loopLengthBeats < stepLength - 0.06 ? 0.05 : stepLength - 0.06;
            out.push_back({channel + 1, position, duration});
        }
    }
}

Sequence buildSequence(const PatternStore &patterns, int beatLoopIndex)
{
    Sequence sequence;
    sequence.lengthBeats = loopLength(beatLoopIndex);
    sequence.notes.push_back({kBarClockNote, 0.0, 0.1});
    if (beatLoopIndex == 0)
        sequence.notes.push_back({kRecordingEndNote, 3.9, 0.02});
    // A shorter store is read as far as it goes; channels past 6 are ignored.
    const std::size_t channels = std::min<std::size_t>(patterns.size(), kGateChannel + 1);
    for (std::size_t c = 0; c < channels; ++c)
        appendChannelNotes(sequence.notes, int(c), patterns[c], sequence.lengthBeats);
    return sequence;
}

Note stepNote(int channel, int bar, int step, int stepsInBar)
{
    // Keeps a zero count out of the modulo and the divisions.
    const int n = std::max(stepsInBar, 1);
    return {channel + 1, double(bar) + double(step % n) / double(n), 1.0 / double(n) - 0.06};
}

} // namespace sequence
