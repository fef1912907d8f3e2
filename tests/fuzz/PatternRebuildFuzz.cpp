// Any pattern arrays (any number of channels, bars and steps, any step values) at any beat-repeat level:
// the rebuild gives notes inside the loop that the sequencer track plays through a whole pass. For patterns
// the app can hold (bars of 1 to 8 steps) the track takes every note.

#include "FuzzInput.h"
#include "engine/SequenceBuilder.h"
#include "platform/sequencer/SequencerTrack.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "pattern rebuild fuzz: %s\n", what);
        std::abort();
    }
}

struct CountingSink final : tessarune::sequencer::EventSink
{
    bool push_RT(const tessarune::sequencer::SequenceEvent &) override
    {
        ++events;
        return true;
    }
    long events = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const int beatLoopIndex = input.value<std::int8_t>();
    PatternStore patterns(input.below(10));
    bool appShaped = true;
    for (auto &channel : patterns) {
        channel.resize(input.below(8));
        for (auto &bar : channel) {
            bar.resize(input.below(40));
            appShaped = appShaped && !bar.empty() && bar.size() <= 8;
            for (int &step : bar)
                step = input.below(4) == 3 ? input.value<int>() : input.below(2);
        }
    }

    const sequence::Sequence built = sequence::buildSequence(patterns, beatLoopIndex);
    check(built.lengthBeats == sequence::loopLength(beatLoopIndex), "a loop of another length");
    tessarune::sequencer::SequencerTrack track;
    track.beginEdits();
    for (const auto &note : built.notes) {
        check(std::isfinite(note.position) && note.position >= 0.0 && note.position < 4.0, "a note outside the loop");
        check(note.number >= 1 && note.number <= sequence::kRecordingEndNote, "a note of no channel");
        const bool taken = track.addNote(note.number, sequence::kVelocity, 0, note.position, note.duration);
        check(taken || !appShaped, "a note of an app-shaped pattern the track refuses");
    }
    check(track.setLengthBeats(built.lengthBeats), "a loop length the track refuses");
    track.commitEdits();

    // One pass at the fastest tempo.
    track.setTempo(tessarune::sequencer::SequencerTrack::kMaxTempoBpm);
    track.setLooping(true);
    track.start();
    CountingSink sink;
    tessarune::audio::RenderContext ctx;
    ctx.frames = 512;
    const double passFrames = built.lengthBeats * 60.0 / tessarune::sequencer::SequencerTrack::kMaxTempoBpm * ctx.sampleRate;
    for (; ctx.sampleTime < passFrames + ctx.frames; ctx.sampleTime += ctx.frames, ++ctx.cycle)
        track.advance_RT(ctx, sink);
    return 0;
}
