#include "platform/audio/SoundLibraryMessages.h"

#include <cstdarg> // alsa/error.h uses va_list without including it

#include <alsa/error.h>

#include <mutex>

namespace tessarune::audio {
namespace {

void ignoreAlsaMessage(const char *, int, const char *, int, const char *, ...) {}

} // namespace

void quietSoundLibraryMessages()
{
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(&ignoreAlsaMessage); });
}

} // namespace tessarune::audio
