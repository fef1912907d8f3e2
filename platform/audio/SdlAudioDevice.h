#pragma once
// The sound card through SDL2: the default output, stereo float, at the engine's rate (SDL converts if the
// hardware runs at another), with a buffer of the preferred length. A device SDL reports gone (unplugged,
// the sound server restarted) is lost; the engine then reopens the default one.
//
// Threads: as AudioDevice. The render function runs on SDL's audio thread.

#include "platform/audio/AudioDevice.h"

#include <cstdint>
#include <memory>

namespace tessarune::audio {

class SdlAudioDevice final : public AudioDevice
{
public:
    // For AudioEngine::setDeviceFactory.
    static std::unique_ptr<AudioDevice> makeDefault();

    ~SdlAudioDevice() override;

    bool open(const DeviceSettings &settings, RenderFunction render, void *context, std::string &error) override;
    void start() override;
    void close() override;
    bool isLost() const override;
    std::string name() const override;

    // The buffer SDL gave, in frames (0 while closed).
    int bufferFrames() const { return m_bufferFrames; }

private:
    static void callback(void *device, std::uint8_t *stream, int bytes);

    std::uint32_t m_device = 0;
    bool m_started = false;
    int m_bufferFrames = 0;
    RenderFunction m_render = nullptr;
    void *m_context = nullptr;
};

} // namespace tessarune::audio
