#pragma once
// The audio kit's global buffer length: one of its fixed power-of-two lengths, and its duration at the
// device's sample rate. Set on the main thread at start-up; the audio device layer reads it when it opens a
// device (any thread, hence the atomics).

namespace tessarune {

class AudioBufferSettings
{
public:
    // The kit's fixed lengths, 2^5 to 2^12 frames.
    enum class BufferLength { shortest = 32, veryShort = 64, short_ = 128, medium = 256, long_ = 512,
                              veryLong = 1024, huge = 2048, longest = 4096 };

    static constexpr double defaultSampleRate = 48000.0;

    static void setBufferLength(BufferLength length);
    static BufferLength bufferLength();
    static int bufferFrames() { return int(bufferLength()); }

    // The rate the device runs at; the device layer writes it once it knows. Non-positive or NaN is refused.
    static void setSampleRate(double rate);
    static double sampleRate();

    // bufferFrames / sampleRate, in seconds.
    static double bufferDuration();
};

} // namespace tessarune
