// The note callback: every sequencer event comes back here, on the callback instrument's thread.
// It reads only the atomic mirror of the published fields and posts what the views observe to the main queue.

#include "engine/AudioManager.h"
#include "engine/Console.h"
#include "engine/SequenceBuilder.h"
#include "platform/audio/AudioBlock.h"
#include "platform/audio/AudioFilePlayer.h"
#include "platform/audio/NodeRecorder.h"
#include "platform/sequencer/CallbackInstrument.h"
#include "platform/sequencer/SequencerTrack.h"

#include <cmath>

namespace {

constexpr int kNoteOn = 144;
constexpr int kNoteOff = 128;
constexpr int kLastDrumNote = 6;
constexpr int kGateRetriggerNote = 7;

// Sequenced hits start this long after their event, so a callback that runs a little late still lands on the
// event's own sample: a constant latency instead of jitter.
constexpr std::int64_t kHitLatencyFrames = tessarune::audio::kMaxBlockFrames;

} // namespace

void NQAudioManager::deliverSequencerEvents()
{
    m_midiCallback->deliverPending();
}

void NQAudioManager::handleSequencerMidi(const tessarune::sequencer::SequenceEvent &event)
{
    const int status = event.status & 0xF0;
    const int note = event.note;

    if (note == sequence::kRecordingEndNote || note == sequence::kBarClockNote) {
        if (status != kNoteOn)
            return; // the play-head steps never match these notes
        if (note == sequence::kBarClockNote) {
            runBarClock();
        } else if (m_barCount.load() == 3) {
            endRecording(0);
            if (m_barCount.load() == 3)
                endRecording(1);
        }
        return;
    }

    if (note <= kLastDrumNote && m_callback.isPlayButtonOn.load(std::memory_order_relaxed))
        triggerDrumChannel(status, note, event.sampleTime);

    if (status == kNoteOn)
        playHeadNoteOn(note);
    else if (status == kNoteOff)
        playHeadNoteOff(note);

    if (note == kGateRetriggerNote)
        postToMain([status](NQAudioManager &engine) { engine.retriggerGateNote(status); });
}

void NQAudioManager::triggerDrumChannel(int status, int note, std::int64_t sampleTime)
{
    if (status != kNoteOn)
        return;
    const int channel = note - 1;
    if (channel < 0 || channel >= 6)
        return;
    if (m_callback.activeChannel[std::size_t(channel)].load(std::memory_order_relaxed) &&
        !m_callback.sideChained[std::size_t(channel)].load(std::memory_order_relaxed))
        playDrumChannel(channel, sampleTime + kHitLatencyFrames);
}

void NQAudioManager::playDrumChannel(int channel, std::int64_t atSampleTime)
{
    if (channel < 0 || channel >= int(m_callback.soundNumbers.size()))
        return;
    const int sound = m_callback.soundNumbers[std::size_t(channel)].load(std::memory_order_relaxed);
    if (sound < 0 || std::size_t(sound) >= m_listSamplers.size())
        return;
    const NQSampler &sampler = *m_listSamplers[std::size_t(sound)];
    const banks::SamplerSpec spec{{}, {}, sampler.canChangePitch, sampler.fixPitch};
    const int note = banks::drumNote(spec, m_callback.rootNote.load(std::memory_order_relaxed));
    const int velocity = banks::drumVelocity(m_callback.volumes[std::size_t(channel)].load(std::memory_order_relaxed));
    sampler.play(note, velocity, atSampleTime);
}

void NQAudioManager::runBarClock()
{
    int count = m_barCount.load() + 1;
    if (count == 4)
        count = 0;
    m_barCount.store(count);

    for (int take = 0; take < 2; ++take) {
        LoopTake &t = m_takes[std::size_t(take)];
        if (!t.armed.load())
            continue;
        m_barCount.store(0);
        t.armed.store(false);
        t.recording.store(true);
        if (m_recorder) {
            std::string error;
            m_recorder->start(error); // a failure leaves the flags as they are
        }
    }

    for (int take = 0; take < 2; ++take) {
        if (m_takes[std::size_t(take)].done.load() && m_barCount.load() == 0) {
            printLine(QStringLiteral("🍄 Play recording %1...").arg(take + 1));
            auto &p = player(take);
            p.stop();
            p.play();
        }
    }
    printLine(QStringLiteral("🍄 BAR: %1").arg(m_barCount.load()));
    postToMain([](NQAudioManager &engine) {
        engine.collectTakes();
        engine.notePublished();
    });
}

void NQAudioManager::endRecording(int take)
{
    LoopTake &t = m_takes[std::size_t(take)];
    // Only a take that is recording ends here: an idle, armed or finished take keeps its state.
    if (!t.recording.load())
        return;
    t.recording.store(false);
    printLine(take == 0 ? QStringLiteral("🍄 end Recording: %1").arg(m_barCount.load())
                        : QStringLiteral("🍄 end Recording 2"));
    if (m_recorder)
        m_recorder->stop();
    postToMain([take](NQAudioManager &engine) { engine.takeRecording(take); });
}

void NQAudioManager::takeRecording(int take)
{
    if (!m_recorder)
        return;
    std::string error;
    const auto recording = m_recorder->recording(error);
    if (!recording)
        return; // no file: the take is back to idle
    auto &p = player(take);
    p.load(recording); // a failed load is ignored; the flags change as if it had worked
    p.volume.setValue(1.0f);
    if (take == 0)
        setMuteRecPlayer(false);
    else
        setMuteRecPlayer2(false);
    m_takes[std::size_t(take)].done.store(true);
    notePublished();
}

void NQAudioManager::playHeadNoteOn(int note)
{
    const int selected = m_callback.selectedChannel.load(std::memory_order_relaxed);
    if (selected + 1 != note || selected < 0 || selected > sequence::kGateChannel)
        return;
    if (!m_callback.isPlayButtonOn.load(std::memory_order_relaxed) && selected != sequence::kGateChannel)
        return;
    if (!m_callback.activeChannel[std::size_t(selected)].load(std::memory_order_relaxed))
        return;
    if (selected == sequence::kGateChannel && !m_callback.isHold.load(std::memory_order_relaxed) &&
        !m_callback.isTouching.load(std::memory_order_relaxed) && !m_callback.isGyroOn.load(std::memory_order_relaxed))
        return;

    const double position = m_sequencer->positionBeats();
    const int bar = std::clamp(int(std::trunc(position)), 0, 3);
    printLine(QStringLiteral("💫 beat %1").arg(bar));
    const int steps = m_callback.barSteps[std::size_t(selected)][std::size_t(bar)].load(std::memory_order_relaxed);
    if (steps <= 0)
        return;
    const int beat = int(std::trunc((position - std::trunc(position)) * steps));
    postToMain([bar, beat](NQAudioManager &engine) { engine.setDisplayBarBeat({bar, beat}); });
}

void NQAudioManager::playHeadNoteOff(int note)
{
    if (m_callback.selectedChannel.load(std::memory_order_relaxed) + 1 != note)
        return;
    postToMain([](NQAudioManager &engine) { engine.setDisplayBarBeat({}); });
}

void NQAudioManager::setBeforeStartRecording(int take, bool armed)
{
    if (take < 0 || take > 1)
        return;
    m_takes[std::size_t(take)].armed.store(armed);
    notePublished();
}

void NQAudioManager::discardRecording(int take)
{
    if (take < 0 || take > 1)
        return;
    LoopTake &t = m_takes[std::size_t(take)];
    t.armed.store(false);
    t.recording.store(false);
    player(take).volume.setValue(0.0f); // back to 1 when the engine finishes the take's next recording
    t.done.store(false);
    // It never plays again: the next take, or none, replaces it.
    player(take).unload();
    notePublished();
}

void NQAudioManager::collectTakes()
{
    // A replaced or thrown-away take is handed back by the render thread a block or two after the change;
    // freeing it at the next bar keeps one take per player in memory.
    m_player->collect();
    m_player_2->collect();
}
