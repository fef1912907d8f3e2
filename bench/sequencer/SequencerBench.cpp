// The sequencer's render-thread cost: one block of a busy loop, and the hand-off of one event.

#include "platform/sequencer/CallbackInstrument.h"
#include "platform/sequencer/SequencerTrack.h"
#include "platform/sequencer/SpscFifo.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tessarune::sequencer {
namespace {

constexpr int kBlockFrames = 128;
constexpr int kLoopNotes = 200;

class CountingSink final : public EventSink
{
public:
    bool push_RT(const SequenceEvent &event) override
    {
        benchmark::DoNotOptimize(event);
        ++count;
        return true;
    }
    long count = 0;
};

// 200 notes spread evenly over a 4-beat loop (one every 480 samples at 120 BPM, 48 kHz).
void fillLoop(SequencerTrack &track)
{
    track.beginEdits();
    for (int i = 0; i < kLoopNotes; ++i)
        track.addNote(1 + i % 7, 127, 0, i * 4.0 / kLoopNotes, 0.01);
    track.commitEdits();
    track.setLooping(true);
    track.start();
}

// The track's own work per 128-frame block, averaged over the whole loop.
void BM_TrackBlock(benchmark::State &state)
{
    SequencerTrack track;
    fillLoop(track);
    CountingSink sink;
    audio::RenderContext ctx;
    ctx.frames = kBlockFrames;
    for (auto _ : state) {
        track.advance_RT(ctx, sink);
        ctx.sampleTime += kBlockFrames;
    }
    state.counters["events/block"] = benchmark::Counter(static_cast<double>(sink.count) / state.iterations());
}
BENCHMARK(BM_TrackBlock);

// The same block through the callback instrument: silent output, track, FIFO push, and delivery of the events.
void BM_InstrumentBlock(benchmark::State &state)
{
    long delivered = 0;
    CallbackInstrument instrument([&delivered](const SequenceEvent &) { ++delivered; },
                                  CallbackInstrument::Delivery::Inline);
    auto track = std::make_shared<SequencerTrack>();
    fillLoop(*track);
    instrument.setTrack(track);
    audio::RenderContext ctx;
    ctx.frames = kBlockFrames;
    for (auto _ : state) {
        ctx.cycle += 1;
        benchmark::DoNotOptimize(instrument.pull_RT(ctx));
        instrument.deliverPending();
        ctx.sampleTime += kBlockFrames;
    }
    state.counters["events/block"] = benchmark::Counter(static_cast<double>(delivered) / state.iterations());
}
BENCHMARK(BM_InstrumentBlock);

// One event into the FIFO and out again.
void BM_FifoHandOff(benchmark::State &state)
{
    SpscFifo<SequenceEvent> fifo(CallbackInstrument::kDefaultQueueCapacity);
    SequenceEvent in{0, kNoteOnStatus, 1, 127};
    SequenceEvent out;
    for (auto _ : state) {
        fifo.push(in);
        fifo.pop(out);
        benchmark::DoNotOptimize(out);
        ++in.sampleTime;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FifoHandOff);

} // namespace
} // namespace tessarune::sequencer
