#pragma once
// Test-side decoding of a sound file through FFmpeg, to mono float samples at the file's own rate.

#include <string>
#include <vector>

struct DecodedAudio {
    std::vector<float> samples;
    int sampleRate = 0;
    std::string container; // libavformat's short name, e.g. "wav" or "mp3"
    std::string codec;     // libavcodec's name of the stream's codec
    std::string error;     // empty when decoding worked
};

DecodedAudio decodeAudioFile(const std::string& path);
