#pragma once
// Keeps the engine rendering for the whole run: it opens the preferred device and, while that cannot open
// or after it was lost, renders on a NullAudioDevice (so the engine's clock keeps real time) and tries to
// open the preferred device again every kRetryInterval with the same settings.
//
// Threads: start and stop from the main thread; a watch thread of its own does the reopening. Nothing here
// runs on the render thread.

#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tessarune::audio {

using DeviceFactory = std::function<std::unique_ptr<AudioDevice>()>;

class DeviceSupervisor
{
public:
    static constexpr std::chrono::milliseconds kWatchInterval{20};
    static constexpr std::chrono::milliseconds kRetryInterval{250};

    DeviceSupervisor(RenderFunction render, void *context);
    ~DeviceSupervisor();
    DeviceSupervisor(const DeviceSupervisor &) = delete;
    DeviceSupervisor &operator=(const DeviceSupervisor &) = delete;

    // Main thread, while stopped.
    void setFactory(DeviceFactory factory);
    // True when the preferred device opened; otherwise false with its reason, and the stand-in runs.
    bool start(const DeviceSettings &settings, std::string &error);
    void stop();

    bool isRunning() const { return m_running.load(); }
    // True while the stand-in (no hardware) keeps time.
    bool isOnStandIn() const { return m_onStandIn.load(); }

private:
    std::unique_ptr<AudioDevice> openPreferred(std::string &error);
    void useStandIn();
    void watch();

    const RenderFunction m_render;
    void *const m_context;
    DeviceFactory m_factory;
    DeviceSettings m_settings;

    std::mutex m_mutex; // control threads only, never the render thread
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::unique_ptr<AudioDevice> m_device;
    NullAudioDevice m_standIn;
    std::thread m_watcher;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_onStandIn{false};
};

} // namespace tessarune::audio
