#pragma once
// A looping track of notes, timed to the sample inside the render callback.
//
// Each note sends a note-on at its position and a note-off at position + duration, both in beats. The track
// keeps no clock of its own: the node that drives it (CallbackInstrument) calls advance_RT once per block, and
// the track turns the beats that fall inside the block into engine sample times at the block's rate and at the
// current tempo.
//
// Threads:
// - Edits (clear, addNote, setLengthBeats, beginEdits/commitEdits) belong to one thread, the main thread. Each
//   edit, or each batch, publishes a new immutable NoteList through an atomic pointer; the render thread takes it
//   at the start of its next block. Replaced lists come back through a lock-free queue and are freed by the
//   main thread on its next edit, so the render thread never frees.
// - start, rewind, setTempo, setLooping and every getter: any thread. They take effect at the next block.
// - advance_RT: render thread only. It never locks, allocates, logs or does I/O.
//
// Timing rules:
// - A tempo of 0, below 0, NaN or infinite holds the position still (no events) until a usable tempo comes;
//   tempos above kMaxTempoBpm play at kMaxTempoBpm. A tempo change keeps the beat position where it is.
// - A note-off never falls past the end of the loop pass its note-on started in: it is moved to the loop end.
//   When the pass ends early (the loop was shortened, or a rewind), the note-offs still due go out at once.
// - A note-on of a key (channel, note) that is still sounding first sends that key's note-off, so note-ons and
//   note-offs of one key always alternate.
// - An edited list applies from the current position: a note added ahead of the play position sounds in this
//   pass, one behind it from the next pass on. A loop length at or below the position wraps the position into
//   the new length.
// - Without looping the track plays one pass and then stands at its end until start or rewind.

#include "platform/audio/AudioBlock.h"
#include "platform/sequencer/NoteList.h"
#include "platform/sequencer/SequenceEvent.h"
#include "platform/sequencer/SoundingNotes.h"
#include "platform/sequencer/SpscFifo.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace tessarune::sequencer {

class SequencerTrack
{
public:
    static constexpr double kDefaultTempoBpm = 120.0;
    static constexpr double kDefaultLengthBeats = 4.0;
    static constexpr double kMaxTempoBpm = 1000.0;
    static constexpr double kMinLengthBeats = 1.0 / 64.0;
    static constexpr double kMaxLengthBeats = 65536.0;

    SequencerTrack();
    // Main thread, once nothing renders the track any more.
    ~SequencerTrack();
    SequencerTrack(const SequencerTrack &) = delete;
    SequencerTrack &operator=(const SequencerTrack &) = delete;

    // Main thread: edits. Bad values are refused with a log line (false) and change nothing.
    void clear();
    bool addNote(int note, int velocity, int channel, double positionBeats, double durationBeats);
    bool setLengthBeats(double beats);
    double lengthBeats() const { return m_editLength; } // as last set, maybe not yet playing
    std::size_t noteCount() const { return m_editNotes.size(); }
    // Main thread: edits between these two reach the render thread together, as one list. They nest.
    void beginEdits();
    void commitEdits();

    // Any thread.
    void start();  // plays from beat 0
    void rewind(); // back to beat 0; a playing track keeps playing
    void setTempo(double bpm);
    double tempo() const { return m_tempo.load(std::memory_order_relaxed); }
    void setLooping(bool looping) { m_looping.store(looping, std::memory_order_relaxed); }
    bool isLooping() const { return m_looping.load(std::memory_order_relaxed); }
    // Play position in beats within the loop, as of the end of the last rendered block.
    double positionBeats() const { return m_position.load(std::memory_order_relaxed); }
    // Events that were not sent: the sink refused them or too many notes sounded at once.
    std::uint64_t droppedEvents() const { return m_dropped.load(std::memory_order_relaxed); }

    // Render thread: plays the block ctx describes and pushes its events to sink in time order.
    void advance_RT(const audio::RenderContext &ctx, EventSink &sink);

    // Samples per beat at this tempo and rate; 0 when the tempo holds the position still.
    static double samplesPerBeat(double bpm, double sampleRate);

private:
    // Main thread.
    void edited();
    void publish();
    void freeRetiredLists();

    // Render thread.
    void adoptList_RT(std::int64_t blockStart, EventSink &sink);
    double beatAt_RT(std::int64_t sample) const;
    void setBeat_RT(std::int64_t sample, double beat);
    void renderPasses_RT(std::int64_t blockStart, std::int64_t blockEnd, EventSink &sink);
    void emitPass_RT(std::int64_t first, std::int64_t last, EventSink &sink);
    void noteOn_RT(const SequenceNote &note, std::int64_t sample, EventSink &sink);
    void noteOff_RT(int soundingIndex, std::int64_t sample, EventSink &sink);
    void endAllNotes_RT(std::int64_t sample, EventSink &sink);
    void send_RT(const SequenceEvent &event, EventSink &sink);
    void publishPosition_RT(std::int64_t sample);

    static constexpr std::size_t kRetiredCapacity = 16;

    // Main thread.
    std::vector<SequenceNote> m_editNotes;
    double m_editLength = kDefaultLengthBeats;
    int m_batchDepth = 0;
    bool m_batchDirty = false;

    // Crossing threads.
    std::atomic<NoteList *> m_pending{nullptr}; // newest list not yet taken by the render thread
    SpscFifo<NoteList *> m_retired;             // render thread -> main thread, to be freed
    std::atomic<double> m_tempo{kDefaultTempoBpm};
    std::atomic<bool> m_looping{false};
    std::atomic<bool> m_started{false};
    std::atomic<std::uint32_t> m_rewinds{0};
    std::atomic<double> m_position{0.0};
    std::atomic<std::uint64_t> m_dropped{0};

    // Render thread. While running, beat b of the current pass falls on engine sample passStart + b * spb;
    // while held the beat stays at heldBeat.
    NoteList *m_list;
    SoundingNotes m_sounding;
    double m_passStart = 0.0;
    double m_samplesPerBeat = 0.0;
    double m_heldBeat = 0.0;
    bool m_running = false;
    bool m_finished = false;
    std::uint32_t m_seenRewinds = 0;
    std::int64_t m_nextSample = 0;
};

} // namespace tessarune::sequencer
