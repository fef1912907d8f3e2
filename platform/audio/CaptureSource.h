#pragma once
// A microphone, or anything that hands out recorded input: the voice recorder reads one. SdlCaptureSource
// is the real one; tests give their own.
//
// Threads: open, start and close from one control thread; the sink is called on the source's own thread
// and never after close returns.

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
};

} // namespace tessarune::audio
