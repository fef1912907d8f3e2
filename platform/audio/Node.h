#pragma once
// A node of the pull graph. A node renders one block by pulling its inputs; a node feeding several others
// renders once per cycle and hands each the same block.
//
// Threads: the graph is wired on the main thread before it is rendered and then stays fixed (addInput is not
// safe while the node renders). setBypass/start/stop are safe from any thread. pull_RT and process_RT run on
// the render thread only: they never lock, allocate, log or do I/O.
//
// Bypass, by kind: an effect passes its first input through, a generator outputs silence, a mixer keeps
// summing (its flag changes nothing audible). A change of bypass cross-fades over one block so it never clicks.
// The input is pulled once per cycle whatever the bypass, the fading block included. A node coming back from
// bypass first forgets what it heard before (reset_RT), so no echo or tail of old audio plays again; the
// fade-in hides the step from the cleared state.
//
// Silence: a node with nothing to play says so with outputSilence_RT, and the nodes it feeds may then skip it
// (isSilent_RT) instead of doing per-sample work on zeros. A silent block is all zeros; a block not marked
// silent may be zeros too. A bypassed generator is silent, a bypassed effect as silent as its input.

#include "platform/audio/AudioBlock.h"

#include <atomic>
#include <memory>
#include <vector>

namespace tessarune::audio {

enum class NodeKind { Generator, Effect, Mixer };

class Node
{
public:
    explicit Node(NodeKind kind);
    virtual ~Node();
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;

    NodeKind kind() const { return m_kind; }

    // Main thread, while the graph is not rendering.
    void addInput(std::shared_ptr<Node> input);
    const std::vector<std::shared_ptr<Node>> &inputs() const { return m_inputs; }
    // Called by the engine for every reachable node before rendering starts or when the rate changes.
    // May allocate. The default does nothing.
    virtual void prepare(double sampleRate);

    // Any thread.
    void setBypass(bool bypassed) { m_bypassed.store(bypassed, std::memory_order_relaxed); }
    bool isBypassed() const { return m_bypassed.load(std::memory_order_relaxed); }
    // A generator starts and stops by switching its bypass off and on.
    void start() { setBypass(false); }
    void stop() { setBypass(true); }
    bool isStarted() const { return !isBypassed(); }

    // Render thread: this node's output for the cycle in ctx, rendered at most once per cycle.
    const StereoBlock &pull_RT(const RenderContext &ctx);
    // Render thread: whether the block of the last pull was marked silent.
    bool isSilent_RT() const { return m_silent; }

protected:
    // Render thread: write ctx.frames frames into out. Inputs are pulled with input_RT.
    virtual void process_RT(const RenderContext &ctx, StereoBlock &out) = 0;
    const StereoBlock &input_RT(std::size_t index, const RenderContext &ctx);
    // Sums every input into out (out is cleared first), skipping silent ones; marks out silent when all are.
    void sumInputs_RT(const RenderContext &ctx, StereoBlock &out);
    // Render thread, in process_RT: clears out and marks this cycle's block silent.
    void outputSilence_RT(const RenderContext &ctx, StereoBlock &out);
    // Render thread, after input_RT(index, ...) this cycle.
    bool inputIsSilent_RT(std::size_t index) const { return m_inputs[index]->isSilent_RT(); }
    // Render thread: the output while bypassed, by kind as above. A node that pulls its input its own way
    // overrides it so that, in the block that fades, this path and process_RT share one pull of the input;
    // process_RT runs first in that block.
    virtual void renderBypassed_RT(const RenderContext &ctx, StereoBlock &out);
    // Render thread: forget past input (lines, tails, filter states). Called as the node comes back from
    // bypass, before it renders. The default keeps everything (nodes with no memory of their input).
    virtual void reset_RT();

private:

    const NodeKind m_kind;
    std::vector<std::shared_ptr<Node>> m_inputs;
    std::atomic<bool> m_bypassed;
    bool m_wasBypassed;
    bool m_silent = false;
    int m_zeroFrames = 0; // leading frames of m_output known to be zero while blocks stay silent
    static constexpr std::uint64_t kNeverRendered = ~std::uint64_t{0};
    std::uint64_t m_renderedCycle = kNeverRendered;
    std::unique_ptr<StereoBlock> m_output;
    std::unique_ptr<StereoBlock> m_fadeScratch;
};

} // namespace tessarune::audio
