#pragma once
// A fixed-capacity, lock-free queue for exactly one producer thread and one consumer thread.
//
// Threads: push/canPush on the producer only, pop on the consumer only; capacity from any thread. Neither side
// ever locks, waits or allocates: the slots are allocated once, in the constructor (main thread), and a full
// queue refuses the item instead of growing.

#include <atomic>
#include <bit>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace tessarune::sequencer {

template <typename T>
class SpscFifo
{
    static_assert(std::is_trivially_copyable_v<T>, "items are copied slot by slot");

public:
    // Rounded up to a power of two so an index wraps with a mask.
    explicit SpscFifo(std::size_t minimumCapacity)
        : m_mask(std::bit_ceil(minimumCapacity < 1 ? std::size_t{1} : minimumCapacity) - 1)
        , m_slots(std::make_unique<T[]>(m_mask + 1))
    {
    }
    SpscFifo(const SpscFifo &) = delete;
    SpscFifo &operator=(const SpscFifo &) = delete;

    std::size_t capacity() const { return m_mask + 1; }

    // Producer. False when the queue is full; the item is not queued.
    bool push(const T &item)
    {
        const std::size_t tail = m_tail.load(std::memory_order_relaxed);
        if (tail - m_headSeen > m_mask) {
            m_headSeen = m_head.load(std::memory_order_acquire);
            if (tail - m_headSeen > m_mask)
                return false;
        }
        m_slots[tail & m_mask] = item;
        m_tail.store(tail + 1, std::memory_order_release);
        return true;
    }

    // Producer: whether the next push would succeed.
    bool canPush()
    {
        const std::size_t tail = m_tail.load(std::memory_order_relaxed);
        if (tail - m_headSeen > m_mask)
            m_headSeen = m_head.load(std::memory_order_acquire);
        return tail - m_headSeen <= m_mask;
    }

    // Consumer. False when the queue is empty.
    bool pop(T &item)
    {
        const std::size_t head = m_head.load(std::memory_order_relaxed);
        if (head == m_tailSeen) {
            m_tailSeen = m_tail.load(std::memory_order_acquire);
            if (head == m_tailSeen)
                return false;
        }
        item = m_slots[head & m_mask];
        m_head.store(head + 1, std::memory_order_release);
        return true;
    }

private:
    const std::size_t m_mask;
    const std::unique_ptr<T[]> m_slots;
    // Each side keeps its own index and a cached copy of the other's on its own cache line, so they rarely
    // touch the same line.
    alignas(64) std::atomic<std::size_t> m_tail{0};
    std::size_t m_headSeen = 0; // producer's copy of m_head
    alignas(64) std::atomic<std::size_t> m_head{0};
    std::size_t m_tailSeen = 0; // consumer's copy of m_tail
};

} // namespace tessarune::sequencer
