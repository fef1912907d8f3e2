/*
 * Builds small node graphs, renders them offline through an AudioEngine and checks summing,
 * sharing, bypass and the sample clock. ConstantSource and Doubler are a generator and an effect
 * whose output is easy to work out by hand. A graph is set with setOutput, and a render pulls
 * sound from that node back through its inputs. The bypass checks read the end of a render,
 * because a change fades over a block.
 */
#include "platform/audio/AudioEngine.h"
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <memory>

namespace tessarune::audio {
namespace {

// A generator that outputs a constant on both channels and counts its renders.
class ConstantSource final : public Node
{
public:
    explicit ConstantSource(float level) : Node(NodeKind::Generator), m_level(level) { start(); }
    // Shows whether a node with two readers was rendered once or twice in a cycle.
    int renders = 0;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override
    {
        ++renders;
        std::fill_n(out.left, ctx.frames, m_level);
        std::fill_n(out.right, ctx.frames, m_level);
    }

private:
    float m_level;
};

// An effect that doubles its input, so bypass is audible.
class Doubler final : public Node
{
public:
    explicit Doubler(std::shared_ptr<Node> in) : Node(NodeKind::Effect) { addInput(std::move(in)); }

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override
    {
        // Copies before scaling, so the doubling lands in this node's own block and other readers
        // of the input still get its plain samples.
        out.copyFrom(input_RT(0, ctx), ctx.frames);
        out.scale(2.0f, ctx.frames);
    }
};

// Samples alternate left and right, so the last left one is second from the end: index 510 for 256
// frames. Needs at least one frame.
float lastLeft(const std::vector<float> &interleaved) { return interleaved[interleaved.size() - 2]; }

TEST(Graph, MixerSumsInputsAndAppliesVolume)
{
    AudioEngine engine;
    auto a = std::make_shared<ConstantSource>(0.25f);
    auto b = std::make_shared<ConstantSource>(0.5f);
    auto mixer = std::make_shared<Mixer>(std::vector<std::shared_ptr<Node>>{a, b}, 0.5f);
    engine.setOutput(mixer);
    const auto out = engine.renderOffline(256);
    // (0.25 + 0.5) * 0.5 = 0.375, and it holds from the first frame on, with no fade-in.
    EXPECT_FLOAT_EQ(out[0], 0.375f);
    EXPECT_FLOAT_EQ(out[1], 0.375f);
    EXPECT_FLOAT_EQ(lastLeft(out), 0.375f);
}

TEST(Graph, NodeFeedingTwoOthersRendersOncePerCycle)
{
    AudioEngine engine;
    auto shared = std::make_shared<ConstantSource>(0.1f);
    auto left = std::make_shared<Fader>(shared, 1.0f);
    auto right = std::make_shared<Fader>(shared, 2.0f);
    engine.setOutput(std::make_shared<Mixer>(std::vector<std::shared_ptr<Node>>{left, right}));
    const auto out = engine.renderOffline(3 * kMaxBlockFrames);
    // Three full blocks make three cycles; rendering once per reader would count 6.
    EXPECT_EQ(shared->renders, 3);
    EXPECT_NEAR(lastLeft(out), 0.3f, 1e-6);
}

TEST(Graph, BypassByKind)
{
    struct Case { const char *what; bool bypassSource; bool bypassEffect; bool bypassMixer; float expected; };
    const Case cases[] = {
        {"nothing bypassed", false, false, false, 0.5f},
        {"effect passes its input", false, true, false, 0.25f},
        {"generator is silent", true, false, false, 0.0f},
        {"mixer keeps summing", false, false, true, 0.5f},
    };
    for (const auto &c : cases) {
        AudioEngine engine;
        auto source = std::make_shared<ConstantSource>(0.25f);
        auto effect = std::make_shared<Doubler>(source);
        auto mixer = std::make_shared<Mixer>(std::vector<std::shared_ptr<Node>>{effect});
        engine.setOutput(mixer);
        source->setBypass(c.bypassSource);
        effect->setBypass(c.bypassEffect);
        mixer->setBypass(c.bypassMixer);
        // Four blocks give a bypass fade time to end before the last frame is read.
        const auto out = engine.renderOffline(4 * kMaxBlockFrames);
        EXPECT_NEAR(lastLeft(out), c.expected, 1e-6) << c.what;
    }
}

TEST(Graph, BypassChangeFadesOverOneBlockWithoutAStep)
{
    AudioEngine engine;
    auto source = std::make_shared<ConstantSource>(0.5f);
    engine.setOutput(source);
    engine.renderOffline(kMaxBlockFrames);
    source->stop();
    const auto out = engine.renderOffline(kMaxBlockFrames);
    float largestStep = 0.0f;
    // Starts at the level before the stop, so a jump on the very first frame counts too. A hard
    // cut would show a step of 0.5.
    float previous = 0.5f;
    for (int i = 0; i < kMaxBlockFrames; ++i) {
        largestStep = std::max(largestStep, std::abs(out[2 * i] - previous));
        previous = out[2 * i];
    }
    EXPECT_NEAR(previous, 0.0f, 1e-6);
    EXPECT_LT(largestStep, 0.01f);
}

TEST(Graph, NoOutputRendersSilenceAndTimeAdvancesAcrossOddBlockSizes)
{
    AudioEngine engine;
    const auto silent = engine.renderOffline(100);
    EXPECT_EQ(silent, std::vector<float>(200, 0.0f));
    engine.setOutput(std::make_shared<ConstantSource>(1.0f));
    engine.renderOffline(kMaxBlockFrames * 2 + 77);
    // The 100 frames rendered without an output count as well.
    EXPECT_EQ(engine.sampleTime(), 100 + kMaxBlockFrames * 2 + 77);
}

} // namespace
} // namespace tessarune::audio
