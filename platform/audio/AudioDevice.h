#pragma once
// An audio output the engine renders into: a sound card (SdlAudioDevice), a clock without hardware
// (NullAudioDevice) or frames rendered on demand (OfflineAudioDevice).
//
// Threads: open, start and close come from one control thread at a time (the engine's). The render
// function runs on the device's own thread (for the offline device, the caller of render) and never on two
// threads at once. isLost may be asked from any thread.

#include <string>

namespace tessarune::audio {

struct DeviceSettings
{
    double sampleRate = 48000.0;
    int bufferFrames = 128; // the preferred buffer; a device may use another size
};

// Fills frames of interleaved stereo float.
using RenderFunction = void (*)(void *context, float *interleaved, int frames);

class AudioDevice
{
public:
    virtual ~AudioDevice() = default;

    // Opens the device paused: no render call happens before start. False with the reason in error.
    virtual bool open(const DeviceSettings &settings, RenderFunction render, void *context, std::string &error) = 0;
    virtual void start() = 0;
    // No render call runs once close returns. Closing a closed device does nothing.
    virtual void close() = 0;
    // True once a started device went away (unplugged, its server restarted).
    virtual bool isLost() const = 0;
    virtual std::string name() const = 0;
};

} // namespace tessarune::audio
