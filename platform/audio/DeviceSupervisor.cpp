#include "platform/audio/DeviceSupervisor.h"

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
    stop();
    std::lock_guard lock(m_mutex);
    m_settings = settings;
    m_stopping = false;
    bool opened = false;
    if (auto device = openPreferred(error)) {
        m_device = std::move(device);
        m_device->start();
        m_onStandIn.store(false);
        opened = true;
    } else {
        std::fprintf(stderr, "Audio device could not open: %s; keeping time without sound\n", error.c_str());
        useStandIn();
    }
    m_running.store(true);
    m_watcher = std::thread([this] { watch(); });
    return opened;
}

void DeviceSupervisor::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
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
    auto nextTry = Clock::now();
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        m_wake.wait_for(lock, kWatchInterval, [this] { return m_stopping; });
        if (m_stopping)
            break;
        if (!m_onStandIn.load()) {
            if (m_device && m_device->isLost()) {
                std::fprintf(stderr, "Audio device lost: %s; reopening the default device\n", m_device->name().c_str());
                m_device->close();
                m_device.reset();
                useStandIn();
                nextTry = Clock::now(); // at once: a restarted sound server is often back already
            }
            continue;
        }
        if (Clock::now() < nextTry)
            continue;
        std::string error;
        if (auto device = openPreferred(error)) {
            // Opened paused, so only one device ever renders: the stand-in stops, then the new one starts.
            m_standIn.close();
            m_device = std::move(device);
            m_device->start();
            m_onStandIn.store(false);
            std::fprintf(stderr, "Audio device reopened: %s\n", m_device->name().c_str());
        } else {
            nextTry = Clock::now() + kRetryInterval;
        }
    }
}

} // namespace tessarune::audio
