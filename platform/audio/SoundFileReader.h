#pragma once
// Opens a sound file (WAV, MP3, M4A/AAC and whatever else FFmpeg decodes) for reading: the whole file is
// decoded to float at the rate asked for (resampled), mono for a mono file and stereo for everything else
// (more channels are mixed down).
//
// Any thread but the render thread: it reads the disk and allocates.

#include "platform/audio/SampleData.h"

#include <memory>
#include <string>

namespace tessarune::audio {

// None, with a readable reason in error, for a missing, unreadable, unsupported, corrupt or empty file.
std::shared_ptr<const SampleData> readSoundFile(const std::string &path, double sampleRate, std::string &error);

} // namespace tessarune::audio
