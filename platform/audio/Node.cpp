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
    bool any = false;
    for (auto &input : m_inputs) {
        const StereoBlock &block = input->pull_RT(ctx);
        if (input->isSilent_RT())
            continue;
        if (any)
            out.addFrom(block, ctx.frames);
        else
            out.copyFrom(block, ctx.frames);
        any = true;
    }
    if (!any)
        outputSilence_RT(ctx, out);
}

void Node::outputSilence_RT(const RenderContext &ctx, StereoBlock &out)
{
    // A node at rest outputs silence block after block: its own output needs clearing only once.
    if (&out != m_output.get()) {
        out.clear(ctx.frames);
    } else if (m_zeroFrames < ctx.frames) {
        out.clear(ctx.frames);
        m_zeroFrames = ctx.frames;
    }
    m_silent = true;
}

void Node::renderBypassed_RT(const RenderContext &ctx, StereoBlock &out)
{
    if (m_kind == NodeKind::Effect && !m_inputs.empty()) {
        out.copyFrom(input_RT(0, ctx), ctx.frames);
        m_silent = inputIsSilent_RT(0);
    } else {
        outputSilence_RT(ctx, out);
    }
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
    if (!m_silent)
        m_zeroFrames = 0; // the last block may have written anything
    m_silent = false;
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
    m_silent = false; // two paths met: not worth finding out
    return out;
}

} // namespace tessarune::audio
