#pragma once
// Keeps the last samples of a node for an output plot: mono (the mean of left and right), newest last.
// A pass-through effect over the watched node: put it in the chain, or hang it on the engine with
// AudioEngine::addTap so the graph stays as it is.
//
// Threads: latest from any thread (the UI's frame timer), without locks: each sample is an atomic, so a
// read during a render may mix two neighbouring blocks, which a plot never shows. process_RT: the engine.

#include "platform/audio/Node.h"

#include <atomic>
#include <memory>
#include <vector>

namespace tessarune::audio {

class OutputTap final : public Node
{
public:
    static constexpr int kDefaultLength = 1024;

    explicit OutputTap(std::shared_ptr<Node> source, int length = kDefaultLength);

    int length() const { return m_length; }
    // Any thread: writes length() samples, oldest first, into out.
    void latest(float *out) const;
    std::vector<float> latest() const;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    const int m_length;
    std::unique_ptr<std::atomic<float>[]> m_ring;
    std::atomic<int> m_next{0}; // where the next sample goes
};

} // namespace tessarune::audio
