#pragma once
// Small helpers shared by the FFmpeg-based reader and writer.

#include <string>

namespace tessarune::audio::ffmpeg {

// FFmpeg's own text for an error code.
std::string errorText(int code);
// FFmpeg prints nothing to the console: every failure reaches the caller as an error text instead.
void silenceLog();

} // namespace tessarune::audio::ffmpeg
