/*
 * Carries samples from the producer's push through a ring to a writer thread that puts them in a
 * file. open empties the ring and resets the state before that thread exists; finish tells it to
 * stop, waits for it and completes the file. The producer should be quiet during both, or samples
 * may be discarded or left behind.
 */
#include "platform/audio/RecordingStream.h"
#include "platform/dispatch/ThreadName.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace tessarune::audio {

RecordingStream::RecordingStream(std::size_t ringSamples)
    : m_ring(ringSamples)
{
}

RecordingStream::~RecordingStream()
{
    // Destroying a std::thread that is still joinable ends the program, so an open recording is
    // finished here and its error dropped.
    std::string ignored;
    finish(ignored);
}

bool RecordingStream::open(const std::string &path, const SoundFileWriter::Settings &settings, std::string &error)
{
    if (isOpen()) {
        error = "Cannot write " + path + ": a recording is already running";
        return false;
    }
    if (!m_writer.open(path, settings, error))
        return false;
    // Whatever an earlier producer left behind does not belong to this file.
    std::vector<float> discard(4096);
    while (m_ring.pop(discard.data(), discard.size()) > 0) {
    }
    m_channels = settings.inputChannels;
    m_closing.store(false);
    m_failed.store(false);
    m_error.clear();
    m_lost.store(0);
    m_written.store(0);
    // Started last, since drain relies on the channel count and the flags reset above.
    m_thread = std::thread([this] {
        nameCurrentThread("take-writer");
        drain();
    });
    return true;
}

bool RecordingStream::push(const float *interleaved, int frames)
{
    if (m_ring.push(interleaved, static_cast<std::size_t>(frames) * static_cast<std::size_t>(m_channels)))
        return true;
    m_lost.fetch_add(frames, std::memory_order_relaxed);
    return false;
}

std::size_t RecordingStream::writableSamples(std::size_t most) const
{
    if (!m_bound)
        return most;
    // With a bound of 1000 frames, 900 written and two channels, at most 200 samples may be taken;
    // the rest wait in the ring.
    const std::int64_t frames = std::max<std::int64_t>(0, m_bound() - m_written.load());
    return std::min(most, static_cast<std::size_t>(frames) * static_cast<std::size_t>(m_channels));
}

void RecordingStream::drain()
{
    std::vector<float> chunk(static_cast<std::size_t>(4096) * static_cast<std::size_t>(m_channels));
    for (;;) {
        // Read after the pops, the flag could hide samples pushed between the last empty pop and
        // the request to close.
        const bool closing = m_closing.load(std::memory_order_acquire); // read before the last pop
        std::size_t got;
        std::size_t want;
        while ((want = writableSamples(chunk.size())) > 0 && (got = m_ring.pop(chunk.data(), want)) > 0) {
            const int frames = static_cast<int>(got) / m_channels;
            // After a failed write the loop keeps popping, so the ring still empties, and
            // m_written counts those frames too.
            if (!m_failed.load() && !m_writer.write(chunk.data(), frames, m_error))
                m_failed.store(true);
            m_written.fetch_add(frames);
        }
        if (closing)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool RecordingStream::finish(std::string &error)
{
    if (!isOpen())
        return true;
    m_closing.store(true, std::memory_order_release);
    // m_error is a plain string set by the writer thread; it may be read only after this join.
    m_thread.join();
    bool ok = !m_failed.load();
    if (!ok)
        error = m_error;
    std::string finishError;
    // The writer is finished even after a failed write, but the earlier error is the one reported.
    if (!m_writer.finish(finishError) && ok) {
        error = finishError;
        ok = false;
    }
    return ok;
}

} // namespace tessarune::audio
