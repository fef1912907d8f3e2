/*
 * Opens the default SDL output and passes each buffer SDL asks for to the render function given to
 * open. The device opens paused, start lets the callbacks run, and close ends them. A nonzero
 * m_device marks an open device that holds one reference to SDL's audio subsystem, which close
 * gives back; a failed open gives it back itself.
 */
#include "platform/audio/SdlAudioDevice.h"

#include "platform/audio/SoundLibraryMessages.h"

#include <SDL.h>

namespace tessarune::audio {

std::unique_ptr<AudioDevice> SdlAudioDevice::makeDefault()
{
    return std::make_unique<SdlAudioDevice>();
}

SdlAudioDevice::~SdlAudioDevice()
{
    close();
}

void SdlAudioDevice::callback(void *device, std::uint8_t *stream, int bytes)
{
    auto *self = static_cast<SdlAudioDevice *>(device);
    // A stereo float frame takes 8 bytes, so 4096 bytes are 512 frames. open refuses a null render
    // function, so none is checked for here.
    self->m_render(self->m_context, reinterpret_cast<float *>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

bool SdlAudioDevice::open(const DeviceSettings &settings, RenderFunction render, void *context, std::string &error)
{
    close();
    // An earlier device is already closed by now, even when these settings are refused. The
    // negated comparison also catches a NaN rate.
    if (!render || !(settings.sampleRate > 0.0) || settings.bufferFrames <= 0) {
        error = "invalid audio settings";
        return false;
    }
    quietSoundLibraryMessages(); // a failed open is reported once, by whoever asked for it
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Set before the device opens, because the callback reads both on SDL's thread.
    m_render = render;
    m_context = context;
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(settings.sampleRate);
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(settings.bufferFrames);
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the buffer length may differ from want; SDL converts the rest, so the callback can
    // count on stereo float.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (m_device == 0) {
        error = SDL_GetError();
        if (error.empty())
            error = "the audio device cannot open";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_bufferFrames = have.samples;
    return true;
}

void SdlAudioDevice::start()
{
    if (m_device != 0 && !m_started) {
        SDL_PauseAudioDevice(m_device, 0);
        m_started = true;
    }
}

void SdlAudioDevice::close()
{
    if (m_device == 0)
        return;
    SDL_CloseAudioDevice(m_device); // waits for a callback in flight
    m_device = 0;
    m_started = false;
    m_bufferFrames = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::isLost() const
{
    // Before start this is false, whatever state the device is in.
    return m_device != 0 && m_started && SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED;
}

std::string SdlAudioDevice::name() const
{
    // The driver name is null while no audio driver is initialised.
    const char *driver = SDL_GetCurrentAudioDriver();
    return std::string("SDL ") + (driver ? driver : "audio") + " output";
}

} // namespace tessarune::audio
