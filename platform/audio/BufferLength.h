#pragma once
// The device buffer lengths the kit offers, in frames, and how long one lasts at a sample rate.
// The app asks for Frames128: at 48 kHz that is 128 / 48000 = 2.67 ms.

namespace tessarune::audio {

enum class BufferLength { Frames32 = 32, Frames64 = 64, Frames128 = 128, Frames256 = 256, Frames512 = 512, Frames1024 = 1024 };

constexpr int frameCount(BufferLength length)
{
    return static_cast<int>(length);
}

// Seconds one buffer lasts; 0 for a rate that is not positive.
constexpr double durationSeconds(BufferLength length, double sampleRate)
{
    return sampleRate > 0.0 ? frameCount(length) / sampleRate : 0.0;
}

} // namespace tessarune::audio
