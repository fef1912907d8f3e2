/*
 * Records a microphone into a voice file whose length is set by the source's clock, not by how
 * much sound has arrived. start opens the source, then the stream, and publishes the clock before
 * sound flows. capture pushes sound into m_stream up to m_frameLimit, requestStop fixes that
 * limit, and finish waits for m_captured to reach it before closing the source and then the
 * stream.
 */
#include "platform/audio/VoiceRecorder.h"

#include "platform/audio/SdlCaptureSource.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace tessarune::audio {

VoiceRecorder::VoiceRecorder()
    : VoiceRecorder([] { return std::make_unique<SdlCaptureSource>(); })
{
}

VoiceRecorder::VoiceRecorder(SourceFactory sources)
    : m_sources(std::move(sources))
    , m_stream(static_cast<std::size_t>(kRingSeconds * kCaptureRate) * 2)
{
    // The callback keeps this, so the recorder must stay at one address; its deleted copy
    // operations see to that.
    m_stream.setWriteBound([this] { return writableFrames(); });
}

// The acquire load of m_clock pairs with the release store in start, so m_startSeconds and m_rate
// are set before they are read here. In an open take, 1.5 s at 48000 Hz gives 72000 frames; after
// the stop the fixed limit is returned.
std::int64_t VoiceRecorder::writableFrames() const
{
    const CaptureSource *clock = m_clock.load(std::memory_order_acquire);
    if (!clock)
        return 0;
    const std::int64_t limit = m_frameLimit.load(std::memory_order_acquire);
    if (limit != kOpenEnded)
        return limit;
    return std::llround(std::max(0.0, clock->clockSeconds() - m_startSeconds) * m_rate);
}

VoiceRecorder::~VoiceRecorder()
{
    std::string ignored;
    finish(ignored);
}

void VoiceRecorder::capture(void *recorder, const float *interleaved, int frames)
{
    auto *self = static_cast<VoiceRecorder *>(recorder);
    const std::int64_t limit = self->m_frameLimit.load(std::memory_order_acquire);
    const std::int64_t held = self->m_captured.load(std::memory_order_relaxed);
    // With a limit of 48000, 47900 frames held and a block of 480, 100 are kept; later blocks give
    // 0.
    const int kept = static_cast<int>(std::clamp<std::int64_t>(limit - held, 0, frames));
    if (kept > 0)
        self->m_stream.push(interleaved, kept);
    self->m_captured.store(held + kept, std::memory_order_release);
}

bool VoiceRecorder::start(const std::string &path, std::string &error)
{
    if (isRecording()) {
        error = "Cannot record " + path + ": a voice recording is already running";
        return false;
    }
    std::unique_ptr<CaptureSource> source = m_sources ? m_sources() : nullptr;
    if (!source) {
        error = "Cannot record " + path + ": no microphone";
        return false;
    }
    std::string why;
    if (!source->open(kCaptureRate, &VoiceRecorder::capture, this, why)) {
        error = "Cannot record " + path + ": " + why;
        return false;
    }
    const int channels = std::clamp(source->channels(), 1, 2);
    if (source->sampleRate() <= 0
        || !m_stream.open(path, SoundFileWriter::voiceM4a(source->sampleRate(), channels), error)) {
        if (error.empty())
            error = "Cannot record " + path + ": the microphone gave no sample rate";
        source->close();
        return false;
    }
    m_source = std::move(source);
    m_frameLimit.store(kOpenEnded);
    m_captured.store(0);
    m_rate = m_source->sampleRate();
    m_startSeconds = m_source->clockSeconds();
    m_clock.store(m_source.get(), std::memory_order_release);
    m_source->start();
    return true;
}

void VoiceRecorder::requestStop()
{
    // The first stop stands: the call from finish must not lengthen a take that has already ended.
    if (!m_source || m_frameLimit.load() != kOpenEnded)
        return;
    const double seconds = std::max(0.0, m_source->clockSeconds() - m_startSeconds);
    m_frameLimit.store(std::llround(seconds * m_source->sampleRate()), std::memory_order_release);
}

bool VoiceRecorder::finish(std::string &error)
{
    if (!m_source)
        return true;
    requestStop();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kTailWaitSeconds);
    // The deadline ends the wait when the microphone delivers less than the clock promised.
    while (m_captured.load(std::memory_order_acquire) < m_frameLimit.load()
           && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    m_source->close(); // no capture call after this
    const bool written = m_stream.finish(error);
    m_clock.store(nullptr);
    m_source.reset(); // the writer asked its clock until the stream finished
    return written;
}

} // namespace tessarune::audio
