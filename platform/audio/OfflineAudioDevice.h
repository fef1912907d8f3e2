#pragma once
// A device that renders only when asked: for tests and benchmarks, deterministic to the sample.
// render runs the engine's render function on the calling thread; call it from one thread at a time.

#include "platform/audio/AudioDevice.h"

#include <vector>

namespace tessarune::audio {

class OfflineAudioDevice final : public AudioDevice
{
public:
    bool open(const DeviceSettings &settings, RenderFunction render, void *context, std::string &error) override;
    void start() override { m_started = m_render != nullptr; }
    void close() override { m_started = false; }
    bool isLost() const override { return false; }
    std::string name() const override { return "offline"; }

    // frames of interleaved stereo; silence (nothing rendered) while the device is not started.
    std::vector<float> render(int frames);
    const DeviceSettings &settings() const { return m_settings; }

private:
    DeviceSettings m_settings;
    RenderFunction m_render = nullptr;
    void *m_context = nullptr;
    bool m_started = false;
};

} // namespace tessarune::audio
