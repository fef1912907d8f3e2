/*
 * Keeps the buffer length and sample rate in two separate atomics, so reads and writes need no
 * lock. They are not updated as a pair.
 */
#include "platform/system/AudioBufferSettings.h"

#include <atomic>
#include <cmath>

namespace tessarune {
namespace {

std::atomic<int> frames{int(AudioBufferSettings::BufferLength::medium)};
std::atomic<double> rate{AudioBufferSettings::defaultSampleRate};

} // namespace

void AudioBufferSettings::setBufferLength(BufferLength length)
{
    frames.store(int(length), std::memory_order_relaxed);
}

AudioBufferSettings::BufferLength AudioBufferSettings::bufferLength()
{
    return BufferLength(frames.load(std::memory_order_relaxed));
}

void AudioBufferSettings::setSampleRate(double value)
{
    if (std::isfinite(value) && value > 0.0)
        rate.store(value, std::memory_order_relaxed);
}

double AudioBufferSettings::sampleRate()
{
    return rate.load(std::memory_order_relaxed);
}

double AudioBufferSettings::bufferDuration()
{
    // 256 frames at 48000 Hz last about 5.3 ms. The divisor is never zero, as setSampleRate keeps
    // the old rate instead.
    return double(bufferFrames()) / sampleRate();
}

} // namespace tessarune
