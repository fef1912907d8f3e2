#pragma once
// The sound libraries under SDL print their own errors straight to the terminal: ALSA writes eight lines for
// every device that fails to open, which on a machine without a sound card means eight lines per reopen try.
// SDL hands us the reason of a failed open anyway (SDL_GetError), and the device supervisor logs it once per
// outage, so those prints are turned off.
//
// Threads: any; does its work once per process.

namespace tessarune::audio {

void quietSoundLibraryMessages();

} // namespace tessarune::audio
