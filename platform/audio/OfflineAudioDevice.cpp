/*
 * Rendering runs on the caller's thread through the callback that open stores; each successful
 * open stops the device, so start has to follow before render produces sound.
 */
#include "platform/audio/OfflineAudioDevice.h"

#include <algorithm>

namespace tessarune::audio {

bool OfflineAudioDevice::open(const DeviceSettings &settings, RenderFunction render, void *context, std::string &error)
{
    if (!render) {
        error = "offline device: nothing to render";
        return false;
    }
    m_settings = settings;
    m_render = render;
    m_context = context;
    m_started = false;
    return true;
}

std::vector<float> OfflineAudioDevice::render(int frames)
{
    // 3 frames give 6 zeroed floats; zero or negative counts give an empty vector.
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2, 0.0f);
    if (m_started && frames > 0)
        m_render(m_context, out.data(), frames);
    return out;
}

} // namespace tessarune::audio
