#pragma once
// Test stand-in for a sample-exact sampler: told (from the note callback) the engine sample at which to start,
// it renders a single full-scale impulse on exactly that sample. A start whose sample was already rendered
// counts as late.

#include "platform/audio/Node.h"
#include "platform/sequencer/SpscFifo.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace tessarune::sequencer {

class StampedImpulse final : public audio::Node
{
public:
    StampedImpulse() : Node(audio::NodeKind::Generator), m_starts(256) { start(); }

    // Callback thread.
    void startAt(std::int64_t sampleTime)
    {
        if (!m_starts.push(sampleTime))
            m_late.fetch_add(1);
    }
    int late() const { return m_late.load(); }

protected:
    void process_RT(const audio::RenderContext &ctx, audio::StereoBlock &out) override
    {
        out.clear(ctx.frames);
        std::int64_t next = 0;
        while (m_count < static_cast<int>(m_scheduled.size()) && m_starts.pop(next))
            m_scheduled[static_cast<std::size_t>(m_count++)] = next;
        for (int i = 0; i < m_count;) {
            const std::int64_t offset = m_scheduled[static_cast<std::size_t>(i)] - ctx.sampleTime;
            if (offset >= ctx.frames) {
                ++i;
                continue;
            }
            if (offset < 0)
                m_late.fetch_add(1);
            else
                out.left[offset] = out.right[offset] = 1.0f;
            m_scheduled[static_cast<std::size_t>(i)] = m_scheduled[static_cast<std::size_t>(--m_count)];
        }
    }

private:
    SpscFifo<std::int64_t> m_starts;
    std::array<std::int64_t, 256> m_scheduled{};
    int m_count = 0;
    std::atomic<int> m_late{0};
};

} // namespace tessarune::sequencer
