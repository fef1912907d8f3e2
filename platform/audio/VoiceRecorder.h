#pragma once
// Records the microphone into an .m4a file: AAC in MPEG-4, 12000 Hz, one channel, high quality. An
// existing file at the path is replaced, but only once the microphone has opened, so a start that fails
// leaves it as it was. stop finishes a file that decodes in full.
//
// A take lasts from start to the stop request by the microphone's clock, whatever the microphone's
// delivery does: some hand their sound over in blocks of seconds (PulseAudio gives a source's whole
// configured latency, up to 2 s, in one go, and the first block of a new stream can come a block late, so
// the last sound of a take may arrive 4 s after it), early or late. Sound beyond the stop is dropped; sound
// from before it that is still on its way is waited for, up to kTailWaitSeconds.
//
// Threads: start, requestStop, isRecording from the control (main) thread; finish and the destructor from
// whichever thread owns the recorder then, one at a time. The microphone's thread only pushes into a
// lock-free ring; a writer thread encodes.

#include "platform/audio/CaptureSource.h"
#include "platform/audio/RecordingStream.h"

#include <atomic>
#include <cstdint>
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
    static constexpr double kTailWaitSeconds = 5.0;

    VoiceRecorder(); // the default microphone (SDL)
    explicit VoiceRecorder(SourceFactory sources);
    ~VoiceRecorder(); // stops and finishes a running recording
    VoiceRecorder(const VoiceRecorder &) = delete;
    VoiceRecorder &operator=(const VoiceRecorder &) = delete;

    // False with the reason (no microphone, the file cannot be made); nothing is recorded then.
    bool start(const std::string &path, std::string &error);
    // Ends the take now; the microphone may still be handing over what came before. No wait.
    void requestStop();
    // Waits for the rest of the take, closes the microphone and finishes the file (ending the take first
    // if requestStop was not called). False with the reason when it could not be written; true when not
    // recording. May wait up to kTailWaitSeconds plus the microphone's own close.
    bool finish(std::string &error);
    bool stop(std::string &error)
    {
        requestStop();
        return finish(error);
    }
    bool isRecording() const { return m_source != nullptr; }
    std::int64_t lostFrames() const { return m_stream.lostFrames(); }
    // Frames the take holds so far, at the microphone's rate.
    std::int64_t capturedFrames() const { return m_captured.load(); }

private:
    static constexpr std::int64_t kOpenEnded = INT64_MAX;
    static void capture(void *recorder, const float *interleaved, int frames);
    // Writer thread: the frames of the take so far, by the microphone's clock, up to the stop.
    std::int64_t writableFrames() const;

    SourceFactory m_sources;
    std::unique_ptr<CaptureSource> m_source;
    RecordingStream m_stream;
    // Set before m_clock, read by the writer thread after it.
    double m_startSeconds = 0.0;
    int m_rate = 0;
    std::atomic<const CaptureSource *> m_clock{nullptr};
    std::atomic<std::int64_t> m_frameLimit{kOpenEnded}; // frames the take may hold
    std::atomic<std::int64_t> m_captured{0};            // written by the microphone's thread only
};

} // namespace tessarune::audio
