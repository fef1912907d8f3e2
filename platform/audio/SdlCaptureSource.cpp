/*
 * Records from the default SDL microphone and passes each captured buffer to the sink given to
 * open. open leaves the device paused until start, and close ends the callbacks and gives back the
 * audio subsystem reference that open took. Each failure after SDL_InitSubSystem gives that
 * reference back too, as close does nothing while m_device is 0.
 */
#include "platform/audio/SdlCaptureSource.h"

#include "platform/audio/SoundLibraryMessages.h"

#include <SDL.h>

namespace tessarune::audio {

SdlCaptureSource::~SdlCaptureSource()
{
    close();
}

void SdlCaptureSource::callback(void *source, std::uint8_t *stream, int bytes)
{
    auto *self = static_cast<SdlCaptureSource *>(source);
    // The count is in samples, which for mono equals frames: 4096 bytes are 1024.
    self->m_sink(self->m_context, reinterpret_cast<const float *>(stream), bytes / static_cast<int>(sizeof(float)));
}

bool SdlCaptureSource::open(int preferredRate, CaptureSink sink, void *context, std::string &error)
{
    close();
    if (!sink || preferredRate <= 0) {
        error = "invalid microphone settings";
        return false;
    }
    quietSoundLibraryMessages(); // a failed open is reported once, by whoever asked for it
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Asked first, so a machine without a microphone gets a plain reason.
    if (SDL_GetNumAudioDevices(1) <= 0) {
        error = "no microphone";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_sink = sink;
    m_context = context;
    SDL_AudioSpec want{};
    want.freq = preferredRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlCaptureSource::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 1, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (m_device == 0) {
        error = SDL_GetError();
        if (error.empty())
            error = "the microphone cannot open";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Equals preferredRate, since only the buffer length may change; it keeps its value after
    // close.
    m_rate = have.freq;
    return true;
}

void SdlCaptureSource::start()
{
    if (m_device != 0)
        SDL_PauseAudioDevice(m_device, 0);
}

void SdlCaptureSource::close()
{
    if (m_device == 0)
        return;
    // Waits for a running callback, so the sink's context is no longer used once close returns.
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace tessarune::audio
