#pragma once
// A device without hardware: a thread that renders buffers at the pace of their duration, a few per wake-up,
// so the engine's clock (and the sequencer in the graph) keeps real time while there is no sound card. The
// sound is dropped.

#include "platform/audio/AudioDevice.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace tessarune::audio {

class NullAudioDevice final : public AudioDevice
{
public:
    ~NullAudioDevice() override;

    bool open(const DeviceSettings &settings, RenderFunction render, void *context, std::string &error) override;
    void start() override;
    void close() override;
    bool isLost() const override { return false; }
    std::string name() const override { return "no audio device"; }

private:
    void run();

    DeviceSettings m_settings;
    RenderFunction m_render = nullptr;
    void *m_context = nullptr;
    int m_framesPerWake = 0;
    std::chrono::duration<double> m_wakePeriod{0.0};
    std::vector<float> m_buffer; // one wake's frames, made by open(), so the render thread never allocates
    std::thread m_thread;
    std::atomic<bool> m_running{false};
};

} // namespace tessarune::audio
