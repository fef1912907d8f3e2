#include "platform/sequencer/SequencerTrack.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tessarune::sequencer {

namespace {

// Beats map to fractional samples; an event falls on the first whole sample at or after its time. The tolerance
// keeps a time that is whole in exact arithmetic (beat 1 at 120 BPM, 48 kHz: 24000) on that sample despite
// rounding in the products.
constexpr double kSampleTolerance = 1e-6;
// Bounds the work of one block whatever the tempo, rate and length.
constexpr int kMaxPassesPerBlock = 256;
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

std::int64_t sampleAt(double exactSample)
{
    return static_cast<std::int64_t>(std::ceil(exactSample - kSampleTolerance));
}

void logRefused(const char *what, double value)
{
    std::fprintf(stderr, "Sequencer track: refused %s %g\n", what, value);
}

} // namespace

SequencerTrack::SequencerTrack()
    : m_retired(kRetiredCapacity)
    , m_list(new NoteList({}, kDefaultLengthBeats))
{
}

SequencerTrack::~SequencerTrack()
{
    delete m_pending.exchange(nullptr, std::memory_order_acq_rel);
    delete m_list;
    freeRetiredLists();
}

double SequencerTrack::samplesPerBeat(double bpm, double sampleRate)
{
    if (!std::isfinite(bpm) || bpm <= 0.0 || !std::isfinite(sampleRate) || sampleRate <= 0.0)
        return 0.0;
    return 60.0 * sampleRate / std::min(bpm, kMaxTempoBpm);
}

// ---- Main thread: edits --------------------------------------------------------------------------------------

void SequencerTrack::clear()
{
    m_editNotes.clear();
    edited();
}

bool SequencerTrack::addNote(int note, int velocity, int channel, double positionBeats, double durationBeats)
{
    if (note < 0 || note > 127) {
        logRefused("note number", note);
        return false;
    }
    if (velocity < 0 || velocity > 127) {
        logRefused("velocity", velocity);
        return false;
    }
    if (channel < 0 || channel > 15) {
        logRefused("MIDI channel", channel);
        return false;
    }
    if (!std::isfinite(positionBeats) || positionBeats < 0.0) {
        logRefused("note position", positionBeats);
        return false;
    }
    if (!std::isfinite(durationBeats) || durationBeats < 0.0) {
        logRefused("note duration", durationBeats);
        return false;
    }
    m_editNotes.push_back({positionBeats, durationBeats, static_cast<std::uint8_t>(note),
                           static_cast<std::uint8_t>(velocity), static_cast<std::uint8_t>(channel)});
    edited();
    return true;
}

bool SequencerTrack::setLengthBeats(double beats)
{
    if (!std::isfinite(beats) || beats < kMinLengthBeats || beats > kMaxLengthBeats) {
        logRefused("loop length", beats);
        return false;
    }
    m_editLength = beats;
    edited();
    return true;
}

void SequencerTrack::beginEdits()
{
    ++m_batchDepth;
}

void SequencerTrack::commitEdits()
{
    if (m_batchDepth == 0)
        return;
    if (--m_batchDepth == 0 && m_batchDirty)
        publish();
}

void SequencerTrack::edited()
{
    if (m_batchDepth > 0)
        m_batchDirty = true;
    else
        publish();
}

void SequencerTrack::publish()
{
    m_batchDirty = false;
    freeRetiredLists();
    auto *list = new NoteList(m_editNotes, m_editLength);
    // A list still pending was never taken by the render thread, so it is ours to free.
    delete m_pending.exchange(list, std::memory_order_acq_rel);
}

void SequencerTrack::freeRetiredLists()
{
    NoteList *old = nullptr;
    while (m_retired.pop(old))
        delete old;
}

// ---- Any thread ----------------------------------------------------------------------------------------------

void SequencerTrack::start()
{
    // The rewind is counted before the start flag is raised, so a render that sees the flag sees the rewind.
    m_rewinds.fetch_add(1, std::memory_order_release);
    m_started.store(true, std::memory_order_release);
}

void SequencerTrack::rewind()
{
    m_rewinds.fetch_add(1, std::memory_order_release);
}

void SequencerTrack::setTempo(double bpm)
{
    m_tempo.store(bpm, std::memory_order_relaxed);
}

// ---- Render thread -------------------------------------------------------------------------------------------

double SequencerTrack::beatAt_RT(std::int64_t sample) const
{
    return m_running ? (static_cast<double>(sample) - m_passStart) / m_samplesPerBeat : m_heldBeat;
}

void SequencerTrack::setBeat_RT(std::int64_t sample, double beat)
{
    if (m_running)
        m_passStart = static_cast<double>(sample) - beat * m_samplesPerBeat;
    else
        m_heldBeat = beat;
}

void SequencerTrack::advance_RT(const audio::RenderContext &ctx, EventSink &sink)
{
    const std::int64_t blockStart = ctx.sampleTime;
    const std::int64_t blockEnd = blockStart + ctx.frames;
    // Samples the track did not see (its node was stopped) do not move the beat.
    if (m_running && blockStart != m_nextSample)
        m_passStart += static_cast<double>(blockStart - m_nextSample);
    m_nextSample = blockEnd;

    // A new tempo or rate applies from this block on, from the beat reached so far.
    const double spb = samplesPerBeat(m_tempo.load(std::memory_order_relaxed), ctx.sampleRate);
    if (m_running && spb != m_samplesPerBeat) {
        m_heldBeat = beatAt_RT(blockStart);
        m_running = false;
    }

    adoptList_RT(blockStart, sink);

    const bool started = m_started.load(std::memory_order_acquire);
    const std::uint32_t rewinds = m_rewinds.load(std::memory_order_acquire);
    if (rewinds != m_seenRewinds) {
        m_seenRewinds = rewinds;
        endAllNotes_RT(blockStart, sink);
        setBeat_RT(blockStart, 0.0);
        m_finished = false;
    }

    if (!m_running && started && !m_finished && spb > 0.0) {
        m_samplesPerBeat = spb;
        m_passStart = static_cast<double>(blockStart) - m_heldBeat * spb;
        m_running = true;
    }
    if (m_running)
        renderPasses_RT(blockStart, blockEnd, sink);
    publishPosition_RT(blockEnd);
}

void SequencerTrack::adoptList_RT(std::int64_t blockStart, EventSink &sink)
{
    // The replaced list must have somewhere to go; if the way back is full, keep playing the old one a while.
    if (m_pending.load(std::memory_order_relaxed) == nullptr || !m_retired.canPush())
        return;
    NoteList *next = m_pending.exchange(nullptr, std::memory_order_acq_rel);
    if (next == nullptr)
        return;
    m_retired.push(m_list);
    m_list = next;

    const double length = m_list->lengthBeats();
    const double beat = beatAt_RT(blockStart);
    if (beat >= length && m_looping.load(std::memory_order_relaxed)) {
        endAllNotes_RT(blockStart, sink);
        setBeat_RT(blockStart, std::fmod(beat, length));
    }
}

void SequencerTrack::renderPasses_RT(std::int64_t blockStart, std::int64_t blockEnd, EventSink &sink)
{
    for (int pass = 0; pass < kMaxPassesPerBlock; ++pass) {
        const double passEnd = m_passStart + m_list->lengthBeats() * m_samplesPerBeat;
        const std::int64_t endSample = sampleAt(passEnd);
        // The pass owns its events up to and including its end sample; the next pass starts on that sample.
        emitPass_RT(blockStart, std::min(blockEnd - 1, endSample), sink);
        if (endSample >= blockEnd)
            return;
        endAllNotes_RT(endSample, sink);
        if (!m_looping.load(std::memory_order_relaxed)) {
            m_heldBeat = m_list->lengthBeats();
            m_running = false;
            m_finished = true;
            return;
        }
        m_passStart = passEnd;
    }
    // Only a degenerate tempo, rate and length get here: start a fresh pass after this block.
    m_passStart = static_cast<double>(blockEnd);
}

void SequencerTrack::emitPass_RT(std::int64_t first, std::int64_t last, EventSink &sink)
{
    const auto &notes = m_list->notes();
    const double length = m_list->lengthBeats();
    const double spb = m_samplesPerBeat;
    // Start the search two samples early; the exact sample test below decides.
    std::size_t next = m_list->firstAtOrAfter((static_cast<double>(first) - m_passStart - 2.0) / spb);
    for (;;) {
        std::int64_t onSample = kNever;
        for (; next < notes.size() && notes[next].positionBeats < length; ++next) {
            const std::int64_t s = sampleAt(m_passStart + notes[next].positionBeats * spb);
            if (s >= first) {
                onSample = s;
                break;
            }
        }
        const int off = m_sounding.earliest();
        const std::int64_t offSample =
            off < 0 ? kNever : std::max(first, sampleAt(m_passStart + m_sounding.at(off).offBeat * spb));
        // On the same sample a note ends before the next one starts.
        if (offSample <= last && offSample <= onSample) {
            noteOff_RT(off, offSample, sink);
        } else if (onSample <= last) {
            noteOn_RT(notes[next], onSample, sink);
            ++next;
        } else {
            return;
        }
    }
}

void SequencerTrack::noteOn_RT(const SequenceNote &note, std::int64_t sample, EventSink &sink)
{
    const int stillSounding = m_sounding.find(note.channel, note.note);
    if (stillSounding >= 0)
        noteOff_RT(stillSounding, sample, sink);
    const double offBeat = std::min(note.positionBeats + note.durationBeats, m_list->lengthBeats());
    // A note-on goes out only if its note-off can be kept.
    if (!m_sounding.add({offBeat, note.channel, note.note})) {
        m_dropped.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    const SequenceEvent event{sample, static_cast<std::uint8_t>(kNoteOnStatus | note.channel), note.note,
                              note.velocity};
    if (!sink.push_RT(event)) {
        m_sounding.removeAt(m_sounding.size() - 1);
        m_dropped.fetch_add(1, std::memory_order_relaxed);
    }
}

void SequencerTrack::noteOff_RT(int soundingIndex, std::int64_t sample, EventSink &sink)
{
    const SoundingNotes::Entry entry = m_sounding.at(soundingIndex);
    m_sounding.removeAt(soundingIndex);
    send_RT({sample, static_cast<std::uint8_t>(kNoteOffStatus | entry.channel), entry.note, 0}, sink);
}

void SequencerTrack::endAllNotes_RT(std::int64_t sample, EventSink &sink)
{
    while (!m_sounding.empty())
        noteOff_RT(m_sounding.earliest(), sample, sink);
}

void SequencerTrack::send_RT(const SequenceEvent &event, EventSink &sink)
{
    if (!sink.push_RT(event))
        m_dropped.fetch_add(1, std::memory_order_relaxed);
}

void SequencerTrack::publishPosition_RT(std::int64_t sample)
{
    const double length = m_list->lengthBeats();
    double beat = std::max(0.0, beatAt_RT(sample));
    if (beat >= length)
        beat = m_looping.load(std::memory_order_relaxed) ? std::fmod(beat, length) : length;
    m_position.store(beat, std::memory_order_relaxed);
}

} // namespace tessarune::sequencer
