#pragma once
// Writes a mono signal to disk in the format its extension names: ".wav"/".WAV" as 16-bit PCM,
// ".mp3" through FFmpeg's MP3 encoder. Returns false with a message on stderr when it fails.

#include "Signal.h"

#include <filesystem>

namespace soundgen {

bool writeSoundFile(const std::filesystem::path& path, const Signal& s, int sampleRate = kSampleRate);
bool writeWav(const std::filesystem::path& path, const Signal& s, int sampleRate);
bool writeMp3(const std::filesystem::path& path, const Signal& s, int sampleRate);

// Reads a 16-bit PCM mono WAV such as espeak-ng writes; empty on failure.
Signal readWav16(const std::filesystem::path& path, int& sampleRate);

} // namespace soundgen
