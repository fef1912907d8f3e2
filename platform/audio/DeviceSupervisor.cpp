#include "platform/audio/DeviceSupervisor.h"
#include "platform/dispatch/ThreadName.h"

#include <cstdio>

namespace tessarune::audio {

DeviceSupervisor::DeviceSupervisor(RenderFunction render, void *context)
    : m_render(render)
    , m_context(context)
{
}

DeviceSupervisor::~DeviceSupervisor()
{
    stop();
}

void DeviceSupervisor::setFactory(DeviceFactory factory)
{
    std::lock_guard lock(m_mutex);
    m_factory = std::move(factory);
}

void DeviceSupervisor::setLog(DeviceLog log)
{
    std::lock_guard lock(m_mutex);
    m_log = std::move(log);
}

void DeviceSupervisor::setBackoff(ReopenBackoff backoff)
{
    std::lock_guard lock(m_mutex);
    m_backoff = backoff;
}

void DeviceSupervisor::log(const std::string &line) const
{
    // Callers hold m_mutex, so a log function that calls start, stop or a setter here would
    // deadlock.
    if (m_log)
        m_log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

std::unique_ptr<AudioDevice> DeviceSupervisor::openPreferred(std::string &error)
{
    std::unique_ptr<AudioDevice> device = m_factory ? m_factory() : nullptr;
    if (!device) {
        error = "no audio device to open";
        return nullptr;
    }
    if (!device->open(m_settings, m_render, m_context, error))
        return nullptr;
    return device;
}

void DeviceSupervisor::useStandIn()
{
    std::string ignored;
    if (m_standIn.open(m_settings, m_render, m_context, ignored)) {
        m_standIn.start();
        m_onStandIn.store(true);
    }
}

bool DeviceSupervisor::start(const DeviceSettings &settings, std::string &error)
{
    // Ends any earlier run. It must come before the lock, because stop takes the same
    // non-recursive mutex.
    stop();
    std::lock_guard lock(m_mutex);
    m_settings = settings;
    m_stopping = false;
    m_backoff.reset();
    bool opened = false;
    if (auto device = openPreferred(error)) {
        m_device = std::move(device);
        m_device->start();
        m_onStandIn.store(false);
        opened = true;
    } else {
        log("Audio device could not open: " + error + "; keeping time without sound");
        useStandIn();
    }
    m_running.store(true);
    // The new thread blocks on m_mutex until start returns.
    m_watcher = std::thread([this] {
        nameCurrentThread("device-watch");
        watch();
    });
    return opened;
}

void DeviceSupervisor::stop()
{
    {
        // Changed under the lock so the watcher cannot miss it between testing the flag and going
        // to sleep.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // Joined with the mutex free, since the watcher needs it to wake and leave its loop. An open
    // in progress is waited for.
    if (m_watcher.joinable())
        m_watcher.join();
    std::lock_guard lock(m_mutex);
    if (m_device) {
        m_device->close();
        m_device.reset();
    }
    m_standIn.close();
    m_onStandIn.store(false);
    m_running.store(false);
}

void DeviceSupervisor::watch()
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(m_mutex);
    auto nextTry = Clock::now() + m_backoff.afterFailure(); // start already tried once
    while (!m_stopping) {
        if (!m_onStandIn.load()) {
            m_wake.wait_for(lock, kWatchInterval, [this] { return m_stopping; });
            if (m_stopping)
                break;
            if (m_device && m_device->isLost()) {
                log("Audio device lost: " + m_device->name() + "; reopening the default device");
                m_device->close();
                m_device.reset();
                useStandIn();
                m_backoff.reset();
                nextTry = Clock::now(); // at once: a restarted sound server is often back already
            }
            continue;
        }
        // On the stand-in nothing needs watching: sleep until the next try.
        if (m_wake.wait_until(lock, nextTry, [this] { return m_stopping; }))
            break;
        // Reached once nextTry has passed; the wait above returns true only for a stop.
        std::string error;
        if (auto device = openPreferred(error)) {
            // Opened paused, so only one device ever renders: the stand-in stops, then the new one starts.
            m_standIn.close();
            m_device = std::move(device);
            m_device->start();
            m_backoff.reset();
            // Logged before the state turns, so whoever sees the device back also finds the line.
            log("Audio device reopened: " + m_device->name());
            m_onStandIn.store(false);
        } else {
            nextTry = Clock::now() + m_backoff.afterFailure();
        }
    }
}

} // namespace tessarune::audio
