#pragma once
// A microphone, or anything that hands out recorded input: the voice recorder reads one. SdlCaptureSource
// is the real one; tests give their own.
//
// Threads: open, start and close from one control thread; the sink is called on the source's own thread
// and never after close returns.

#include <chrono>
#include <string>

namespace tessarune::audio {

// frames of interleaved float at the source's rate and channel count.
using CaptureSink = void (*)(void *context, const float *interleaved, int frames);

class CaptureSource
{
public:
    virtual ~CaptureSource() = default;

    // Opens paused. False with the reason (no microphone, no permission) in error.
    virtual bool open(int preferredRate, CaptureSink sink, void *context, std::string &error) = 0;
    virtual void start() = 0;
    virtual void close() = 0;
    // Valid once open.
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;

    // The clock a take is timed by, in seconds, from the control thread: the wall clock for a real
    // microphone, whose sound happens in real time; a stand-in that hands over sound faster says how
    // much time that sound stands for.
    virtual double clockSeconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

} // namespace tessarune::audio
