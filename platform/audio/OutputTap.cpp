/*
 * Passes its input through while the render thread stores a mono mix in a ring that other threads
 * copy out. The write index doubles as the position of the oldest sample.
 */
#include "platform/audio/OutputTap.h"

#include <algorithm>

namespace tessarune::audio {

OutputTap::OutputTap(std::shared_ptr<Node> source, int length)
    : Node(NodeKind::Effect)
    , m_length(std::max(length, 1))
    , m_ring(std::make_unique<std::atomic<float>[]>(static_cast<std::size_t>(m_length)))
{
    for (int i = 0; i < m_length; ++i)
        m_ring[i].store(0.0f, std::memory_order_relaxed);
    addInput(std::move(source));
}

void OutputTap::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    if (inputs().empty()) {
        out.clear(ctx.frames);
        return;
    }
    out.copyFrom(input_RT(0, ctx), ctx.frames);
    int next = m_next.load(std::memory_order_relaxed);
    for (int i = 0; i < ctx.frames; ++i) {
        m_ring[next].store(0.5f * (out.left[i] + out.right[i]), std::memory_order_relaxed);
        if (++next == m_length)
            next = 0;
    }
    // Published once per block with release, so a reader that acquires this index also sees the
    // samples stored before it.
    m_next.store(next, std::memory_order_release);
}

void OutputTap::latest(float *out) const
{
    const int next = m_next.load(std::memory_order_acquire);
    // With length 4 and next 1 the slots are read as 1, 2, 3, 0.
    for (int i = 0; i < m_length; ++i)
        out[i] = m_ring[(next + i) % m_length].load(std::memory_order_relaxed);
}

std::vector<float> OutputTap::latest() const
{
    std::vector<float> out(static_cast<std::size_t>(m_length));
    latest(out.data());
    return out;
}

} // namespace tessarune::audio
