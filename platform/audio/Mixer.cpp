/*
 * Sums or passes on stereo blocks and scales them by a ramped level. applyGain_RT and skipGain_RT
 * both begin the parameter's block, so a node calls at most one of them per block; silent blocks
 * take skipGain_RT and keep their silent mark.
 */
#include "platform/audio/Mixer.h"

namespace tessarune::audio {

void applyGain_RT(Parameter &level, const RenderContext &ctx, StereoBlock &out)
{
    level.beginBlock_RT(ctx.sampleRate);
    if (!level.isRamping_RT()) {
        // A steady level needs one factor for the whole block, and at exactly 1 the samples stay
        // untouched.
        const float g = level.current_RT();
        if (g != 1.0f)
            out.scale(g, ctx.frames);
        return;
    }
    for (int i = 0; i < ctx.frames; ++i) {
        const float g = level.next_RT();
        out.left[i] *= g;
        out.right[i] *= g;
    }
}

void skipGain_RT(Parameter &level, const RenderContext &ctx)
{
    level.beginBlock_RT(ctx.sampleRate);
    level.advanceBlock_RT(ctx.frames);
}

Mixer::Mixer(std::vector<std::shared_ptr<Node>> inputs, float initialVolume)
    : Node(NodeKind::Mixer)
    , volume(initialVolume, 0.0f, 8.0f)
{
    for (auto &input : inputs)
        addInput(std::move(input));
}

void Mixer::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    sumInputs_RT(ctx, out);
    if (isSilent_RT()) {
        skipGain_RT(volume, ctx);
        return;
    }
    applyGain_RT(volume, ctx, out);
}

Fader::Fader(std::shared_ptr<Node> input, float initialGain)
    : Node(NodeKind::Effect)
    , gain(initialGain, 0.0f, 8.0f)
{
    addInput(std::move(input));
}

void Fader::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    if (inputs().empty()) {
        outputSilence_RT(ctx, out);
        return;
    }
    // Pulled before the silence test, because the flag describes the input's last pull.
    const StereoBlock &in = input_RT(0, ctx);
    if (inputIsSilent_RT(0)) {
        skipGain_RT(gain, ctx);
        outputSilence_RT(ctx, out);
        return;
    }
    // Copied, not scaled in place: other nodes may read the same input block this cycle.
    out.copyFrom(in, ctx.frames);
    applyGain_RT(gain, ctx, out);
}

} // namespace tessarune::audio
