#pragma once
// Mixer: sums an ordered list of inputs and applies a volume (amplitude factor, 0..8, default 1).
// Fader: one input times a gain (amplitude factor, 0..8, default 1). Both ramp their level on the render thread.

#include "platform/audio/Node.h"
#include "platform/audio/Parameter.h"

namespace tessarune::audio {

class Mixer final : public Node
{
public:
    explicit Mixer(std::vector<std::shared_ptr<Node>> inputs = {}, float volume = 1.0f);
    Parameter volume;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;
};

class Fader final : public Node
{
public:
    Fader(std::shared_ptr<Node> input, float gain = 1.0f);
    Parameter gain;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;
};

// Multiplies out by a parameter's per-frame value (ramped), shared by level-type nodes.
void applyGain_RT(Parameter &level, const RenderContext &ctx, StereoBlock &out);
// Moves the level on across a block of silence, so a ramp takes as long as when it is heard.
void skipGain_RT(Parameter &level, const RenderContext &ctx);

} // namespace tessarune::audio
