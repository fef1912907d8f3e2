#pragma once
// A single-producer single-consumer ring of float samples with a fixed capacity, for streaming audio from the
// render (or capture) thread to a writer thread. Lock-free and allocation-free after construction.
// push: the producer thread only; pop: the consumer thread only.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

namespace tessarune::audio {

class SampleRing
{
public:
    explicit SampleRing(std::size_t capacity) : m_buffer(capacity + 1) {}

    std::size_t capacity() const { return m_buffer.size() - 1; }

    // Producer: all of count or nothing; false when there is not room for every sample.
    bool push(const float *samples, std::size_t count)
    {
        const std::size_t write = m_write.load(std::memory_order_relaxed);
        const std::size_t read = m_read.load(std::memory_order_acquire);
        const std::size_t size = m_buffer.size();
        const std::size_t used = write >= read ? write - read : size - read + write;
        if (count > size - 1 - used)
            return false;
        const std::size_t first = std::min(count, size - write);
        std::copy_n(samples, first, m_buffer.data() + write);
        std::copy_n(samples + first, count - first, m_buffer.data());
        m_write.store((write + count) % size, std::memory_order_release);
        return true;
    }

    // Consumer: up to maxCount samples; returns how many were taken.
    std::size_t pop(float *samples, std::size_t maxCount)
    {
        const std::size_t read = m_read.load(std::memory_order_relaxed);
        const std::size_t write = m_write.load(std::memory_order_acquire);
        const std::size_t size = m_buffer.size();
        const std::size_t available = write >= read ? write - read : size - read + write;
        const std::size_t count = std::min(available, maxCount);
        const std::size_t first = std::min(count, size - read);
        std::copy_n(m_buffer.data() + read, first, samples);
        std::copy_n(m_buffer.data(), count - first, samples + first);
        m_read.store((read + count) % size, std::memory_order_release);
        return count;
    }

private:
    std::vector<float> m_buffer;
    alignas(64) std::atomic<std::size_t> m_write{0};
    alignas(64) std::atomic<std::size_t> m_read{0};
};

} // namespace tessarune::audio
