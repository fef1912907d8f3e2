#include "platform/audio/NullAudioDevice.h"
#include "platform/dispatch/ThreadName.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tessarune::audio {

NullAudioDevice::~NullAudioDevice()
{
    close();
}

bool NullAudioDevice::open(const DeviceSettings &settings, RenderFunction render, void *context, std::string &error)
{
    close();
    if (!render || !(settings.sampleRate > 0.0) || settings.bufferFrames <= 0) {
        error = "no audio device: invalid settings";
        return false;
    }
    m_settings = settings;
    m_render = render;
    m_context = context;
    m_buffer.assign(static_cast<std::size_t>(settings.bufferFrames) * 2, 0.0f);
    return true;
}

void NullAudioDevice::start()
{
    if (!m_render || m_thread.joinable())
        return;
    m_running.store(true);
    m_thread = std::thread([this] {
        nameCurrentThread("null-audio");
        run();
    });
}

void NullAudioDevice::close()
{
    m_running.store(false);
    if (m_thread.joinable())
        m_thread.join();
}

void NullAudioDevice::run()
{
    using Clock = std::chrono::steady_clock;
    // Nobody hears this device, so it wakes only every few buffers and renders them back to back: time still
    // advances buffer by buffer, late by less than a display frame, at a fraction of the wake-ups.
    constexpr double kWakeEvery = 0.01; // seconds
    const double bufferSeconds = m_settings.bufferFrames / m_settings.sampleRate;
    const int perWake = std::max(1, static_cast<int>(std::ceil(kWakeEvery / bufferSeconds - 1e-9)));
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(perWake * bufferSeconds));
    auto next = Clock::now();
    while (m_running.load(std::memory_order_relaxed)) {
        for (int i = 0; i < perWake; ++i)
            m_render(m_context, m_buffer.data(), m_settings.bufferFrames);
        next += period;
        const auto now = Clock::now();
        if (now - next > std::chrono::seconds(1))
            next = now; // the machine slept: keep time from here instead of racing to catch up
        std::this_thread::sleep_until(next);
    }
}

} // namespace tessarune::audio
