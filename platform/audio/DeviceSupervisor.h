#pragma once
// Keeps the engine rendering for the whole run: it opens the preferred device and, while that cannot open
// or after it was lost, renders on a NullAudioDevice (so the engine's clock keeps real time) and tries to
// open the preferred device again with the same settings, on a ReopenBackoff schedule.
//
// An outage logs one line when it starts (the device could not open, or was lost) and one when the device is
// back; the failed tries between stay quiet, however long the outage lasts.
//
// Threads: setFactory, setLog, setBackoff, start and stop from the main thread; a watch thread of its own
// does the reopening and, once started, calls the log function. Nothing here runs on the render thread.

#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/ReopenBackoff.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tessarune::audio {

using DeviceFactory = std::function<std::unique_ptr<AudioDevice>()>;
using DeviceLog = std::function<void(const std::string &line)>;

class DeviceSupervisor
{
public:
    // How often a playing device is checked for loss.
    static constexpr std::chrono::milliseconds kWatchInterval{20};

    DeviceSupervisor(RenderFunction render, void *context);
    ~DeviceSupervisor();
    DeviceSupervisor(const DeviceSupervisor &) = delete;
    DeviceSupervisor &operator=(const DeviceSupervisor &) = delete;

    // Main thread, while stopped.
    void setFactory(DeviceFactory factory);
    // Where the outage lines go; standard error by default.
    void setLog(DeviceLog log);
    void setBackoff(ReopenBackoff backoff);
    // True when the preferred device opened; otherwise false with its reason, and the stand-in runs.
    bool start(const DeviceSettings &settings, std::string &error);
    void stop();

    bool isRunning() const { return m_running.load(); }
    // True while the stand-in (no hardware) keeps time.
    bool isOnStandIn() const { return m_onStandIn.load(); }

private:
    std::unique_ptr<AudioDevice> openPreferred(std::string &error);
    void useStandIn();
    void log(const std::string &line) const;
    void watch();

    const RenderFunction m_render;
    void *const m_context;
    DeviceFactory m_factory;
    DeviceLog m_log;
    ReopenBackoff m_backoff;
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
