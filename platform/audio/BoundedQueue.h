#pragma once
// A fixed-capacity lock-free queue (bounded MPMC ring after D. Vyukov): any number of threads push and pop
// without locks or allocation. The capacity is fixed when it is made; a full queue refuses, it never grows.
// T must be cheap to copy (commands, raw pointers).

#include <atomic>
#include <cstddef>
#include <memory>

namespace tessarune::audio {

template <typename T>
class BoundedQueue
{
public:
    // Main thread, at construction: capacity is rounded up to a power of two.
    explicit BoundedQueue(std::size_t capacity)
    {
        std::size_t size = 2;
        while (size < capacity)
            size *= 2;
        m_mask = size - 1;
        m_cells = std::make_unique<Cell[]>(size);
        for (std::size_t i = 0; i < size; ++i)
            m_cells[i].sequence.store(i, std::memory_order_relaxed);
    }

    std::size_t capacity() const { return m_mask + 1; }

    // Any thread. False when the queue is full.
    bool tryPush(const T &value)
    {
        std::size_t pos = m_tail.load(std::memory_order_relaxed);
        for (;;) {
            Cell &cell = m_cells[pos & m_mask];
            const std::size_t seq = cell.sequence.load(std::memory_order_acquire);
            const auto diff = static_cast<std::ptrdiff_t>(seq) - static_cast<std::ptrdiff_t>(pos);
            if (diff == 0) {
                if (m_tail.compare_exchange_weak(pos, pos + 1, std::memory_order_relaxed)) {
                    cell.value = value;
                    cell.sequence.store(pos + 1, std::memory_order_release);
                    return true;
                }
            } else if (diff < 0) {
                return false;
            } else {
                pos = m_tail.load(std::memory_order_relaxed);
            }
        }
    }

    // Any thread. False when the queue is empty.
    bool tryPop(T &value)
    {
        std::size_t pos = m_head.load(std::memory_order_relaxed);
        for (;;) {
            Cell &cell = m_cells[pos & m_mask];
            const std::size_t seq = cell.sequence.load(std::memory_order_acquire);
            const auto diff = static_cast<std::ptrdiff_t>(seq) - static_cast<std::ptrdiff_t>(pos + 1);
            if (diff == 0) {
                if (m_head.compare_exchange_weak(pos, pos + 1, std::memory_order_relaxed)) {
                    value = cell.value;
                    cell.sequence.store(pos + m_mask + 1, std::memory_order_release);
                    return true;
                }
            } else if (diff < 0) {
                return false;
            } else {
                pos = m_head.load(std::memory_order_relaxed);
            }
        }
    }

private:
    struct Cell
    {
        std::atomic<std::size_t> sequence{0};
        T value{};
    };
    std::unique_ptr<Cell[]> m_cells;
    std::size_t m_mask = 0;
    alignas(64) std::atomic<std::size_t> m_tail{0};
    alignas(64) std::atomic<std::size_t> m_head{0};
};

} // namespace tessarune::audio
