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
    // Nobody hears this device, so it wakes only every few buffers and renders them in one call, which the
    // engine splits into its largest blocks. Time still advances at the device's rate, and what the sequencer
    // shows arrives at most one wake late (a couple of display frames), with no sound for it to lag behind.
    // Wakes are what an idle app pays for: measured in a virtual machine, one costs about 100 µs, three times
    // the idle audio of the 40 ms it renders.
    constexpr double kWakeEvery = 0.04; // seconds
    const double bufferSeconds = settings.bufferFrames / settings.sampleRate;
    const int perWake = std::max(1, static_cast<int>(std::ceil(kWakeEvery / bufferSeconds - 1e-9)));
    m_framesPerWake = perWake * settings.bufferFrames;
    m_wakePeriod = std::chrono::duration<double>(perWake * bufferSeconds);
    m_buffer.assign(static_cast<std::size_t>(m_framesPerWake) * 2, 0.0f);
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
    const auto period = std::chrono::duration_cast<Clock::duration>(m_wakePeriod);
    auto next = Clock::now();
    while (m_running.load(std::memory_order_relaxed)) {
        m_render(m_context, m_buffer.data(), m_framesPerWake);
        next += period;
        const auto now = Clock::now();
        if (now - next > std::chrono::seconds(1))
            next = now; // the machine slept: keep time from here instead of racing to catch up
        std::this_thread::sleep_until(next);
    }
}

} // namespace tessarune::audio
