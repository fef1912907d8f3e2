#pragma once
// Streams interleaved float from a real-time thread (render or capture) into a sound file: the producer
// pushes into a lock-free ring, a writer thread of its own encodes and writes. Nothing is lost while the
// writer keeps up; what a full ring refuses is counted.
//
// Threads: open and finish from one control thread; push from one producer thread, only between them.

#include "platform/audio/SampleRing.h"
#include "platform/audio/SoundFileWriter.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace tessarune::audio {

class RecordingStream
{
public:
    // seconds of input the ring holds, at the rates and channels given to open.
    explicit RecordingStream(std::size_t ringSamples);
    ~RecordingStream();
    RecordingStream(const RecordingStream &) = delete;
    RecordingStream &operator=(const RecordingStream &) = delete;

    // How many frames in all the file may hold so far; the writer thread asks it before each write and
    // leaves the rest in the ring, and what is beyond it at finish is dropped. Unset: everything. Set it
    // while no file is open.
    using WriteBound = std::function<std::int64_t()>;
    void setWriteBound(WriteBound bound) { m_bound = std::move(bound); }

    bool open(const std::string &path, const SoundFileWriter::Settings &settings, std::string &error);
    // Producer thread; lock-free. False (and counted) when the ring has no room.
    bool push(const float *interleaved, int frames);
    // Control thread, once the producer pushes no more: writes the rest and closes the file.
    bool finish(std::string &error);

    bool isOpen() const { return m_thread.joinable(); }
    std::int64_t lostFrames() const { return m_lost.load(); }
    std::int64_t framesWritten() const { return m_written.load(); }

private:
    void drain();

    std::size_t writableSamples(std::size_t most) const;

    SampleRing m_ring;
    WriteBound m_bound;
    SoundFileWriter m_writer;
    int m_channels = 1;
    std::thread m_thread;
    std::atomic<bool> m_closing{false};
    std::atomic<bool> m_failed{false};
    std::string m_error; // writer thread until joined
    std::atomic<std::int64_t> m_lost{0};
    std::atomic<std::int64_t> m_written{0};
};

} // namespace tessarune::audio
