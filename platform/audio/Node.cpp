#include "platform/audio/Node.h"

namespace tessarune::audio {

Node::Node(NodeKind kind)
    : m_kind(kind)
    , m_bypassed(kind == NodeKind::Generator) // generators are made stopped and started by their owner
    , m_wasBypassed(m_bypassed.load())
    , m_output(std::make_unique<StereoBlock>())
    , m_fadeScratch(std::make_unique<StereoBlock>())
{
}

Node::~Node() = default;

void Node::addInput(std::shared_ptr<Node> input)
{
    if (input)
        m_inputs.push_back(std::move(input));
}

void Node::prepare(double) {}

void Node::reset_RT() {}

const StereoBlock &Node::input_RT(std::size_t index, const RenderContext &ctx)
{
    return m_inputs[index]->pull_RT(ctx);
}

void Node::sumInputs_RT(const RenderContext &ctx, StereoBlock &out)
{
    out.clear(ctx.frames);
    for (auto &input : m_inputs)
        out.addFrom(input->pull_RT(ctx), ctx.frames);
}

void Node::renderBypassed_RT(const RenderContext &ctx, StereoBlock &out)
{
    if (m_kind == NodeKind::Effect && !m_inputs.empty())
        out.copyFrom(input_RT(0, ctx), ctx.frames);
    else
        out.clear(ctx.frames);
}

const StereoBlock &Node::pull_RT(const RenderContext &ctx)
{
    if (m_renderedCycle == ctx.cycle)
        return *m_output;
    const bool firstRender = m_renderedCycle == kNeverRendered;
    m_renderedCycle = ctx.cycle;

    const bool bypassed = m_kind != NodeKind::Mixer && isBypassed();
    if (firstRender)
        m_wasBypassed = bypassed; // nothing was heard yet, so there is nothing to fade from
    StereoBlock &out = *m_output;
    if (bypassed == m_wasBypassed) {
        if (bypassed)
            renderBypassed_RT(ctx, out);
        else
            process_RT(ctx, out);
        return out;
    }

    // The flag changed: render both paths and fade from the old one to the new one across this block. Back
    // from bypass, the node starts from a cleared state: what it held is from before the bypass.
    if (!bypassed)
        reset_RT();
    StereoBlock &bypassPath = *m_fadeScratch;
    process_RT(ctx, out);
    renderBypassed_RT(ctx, bypassPath);
    const float step = 1.0f / static_cast<float>(ctx.frames);
    for (int i = 0; i < ctx.frames; ++i) {
        const float toNew = (static_cast<float>(i) + 1.0f) * step;
        const float processedGain = bypassed ? 1.0f - toNew : toNew;
        for (int c = 0; c < kChannelCount; ++c) {
            float *o = out.channel(c);
            o[i] = o[i] * processedGain + bypassPath.channel(c)[i] * (1.0f - processedGain);
        }
    }
    m_wasBypassed = bypassed;
    return out;
}

} // namespace tessarune::audio
