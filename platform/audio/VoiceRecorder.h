#pragma once
// Records the microphone into an .m4a file: AAC in MPEG-4, 12000 Hz, one channel, high quality. An
// existing file at the path is replaced, but only once the microphone has opened, so a start that fails
// leaves it as it was. stop finishes a file that decodes in full.
//
// Threads: start, stop, isRecording and the destructor from the main thread. The microphone's thread only
// pushes into a lock-free ring; a writer thread encodes.

#include "platform/audio/CaptureSource.h"
#include "platform/audio/RecordingStream.h"

#include <functional>
#include <memory>
#include <string>

namespace tessarune::audio {

class VoiceRecorder
{
public:
    using SourceFactory = std::function<std::unique_ptr<CaptureSource>()>;
    static constexpr int kCaptureRate = 48000; // asked of the microphone; the file is resampled to 12000
    static constexpr double kRingSeconds = 8.0;

    VoiceRecorder(); // the default microphone (SDL)
    explicit VoiceRecorder(SourceFactory sources);
    ~VoiceRecorder(); // stops and finishes a running recording
    VoiceRecorder(const VoiceRecorder &) = delete;
    VoiceRecorder &operator=(const VoiceRecorder &) = delete;

    // False with the reason (no microphone, the file cannot be made); nothing is recorded then.
    bool start(const std::string &path, std::string &error);
    // Finishes the file. False with the reason when it could not be written; true when not recording.
    bool stop(std::string &error);
    bool isRecording() const { return m_source != nullptr; }
    std::int64_t lostFrames() const { return m_stream.lostFrames(); }

private:
    static void capture(void *recorder, const float *interleaved, int frames);

    SourceFactory m_sources;
    std::unique_ptr<CaptureSource> m_source;
    RecordingStream m_stream;
};

} // namespace tessarune::audio
