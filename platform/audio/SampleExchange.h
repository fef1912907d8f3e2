#pragma once
// Hands decoded sounds from the main thread to the render thread and back, so the render thread never frees
// (or allocates) one. The main thread keeps every sound alive until the render thread has handed it back.
//
// Main thread: post, collect, the destructor. Render thread: take_RT, giveBack_RT.

#include "platform/audio/BoundedQueue.h"
#include "platform/audio/SampleData.h"

#include <memory>
#include <vector>

namespace tessarune::audio {

class SampleExchange
{
public:
    static constexpr std::size_t kCapacity = 8;

    SampleExchange();
    ~SampleExchange();
    SampleExchange(const SampleExchange &) = delete;
    SampleExchange &operator=(const SampleExchange &) = delete;

    // Main thread. Replaces any sound the render thread has not taken yet; none tells it to let go of its
    // sound. False when too many earlier sounds are still in the render thread's hands (it hands them back
    // within a block or two).
    bool post(std::shared_ptr<const SampleData> sample);
    // Main thread: frees the sounds the render thread handed back. post calls it too.
    void collect();
    // Main thread: the sounds kept alive for the render thread, handed back ones not yet collected included.
    std::size_t held() const { return m_owned.size(); }
    // Main thread: the bytes of sound the held files hold.
    std::size_t heldBytes() const;

    // Render thread: the newest posted sound (possibly none), if one arrived since the last call.
    bool take_RT(const SampleData *&sample);
    // Render thread: a sound it no longer reads. Never fails: the queue holds every sound in play.
    void giveBack_RT(const SampleData *sample);

private:
    void release(const SampleData *sample);

    BoundedQueue<const SampleData *> m_toRender;
    BoundedQueue<const SampleData *> m_toMain;
    std::vector<std::shared_ptr<const SampleData>> m_owned; // main thread
};

} // namespace tessarune::audio
