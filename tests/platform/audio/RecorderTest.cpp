/*
 * Records and taps a Counter signal whose value tells its own sample time, so a lost, repeated or
 * shifted frame shows as a wrong number. NodeRecorder is attached to a node of the engine, takes
 * frames between start and stop, and hands the last take back through recording. OutputTap is
 * added to the engine directly and keeps a short window of recent samples.
 */
#include "platform/audio/AudioEngine.h"
#include "platform/audio/NodeRecorder.h"
#include "platform/audio/OutputTap.h"
#include "TestSounds.h"

#include <gtest/gtest.h>

namespace tessarune::audio {
namespace {

using namespace testing;

// A node that plays a known, never-repeating signal: frame n is n / 2^20 on the left, its negative on the right.
class Counter final : public Node
{
public:
    explicit Counter(bool mirrored = true) : Node(NodeKind::Generator), m_mirrored(mirrored) { start(); }

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override
    {
        for (int i = 0; i < ctx.frames; ++i) {
            // Dividing by a power of two is exact in float while the frame number stays below
            // 2^24, so the tests can compare samples for equality.
            const float v = static_cast<float>(ctx.sampleTime + i) / 1048576.0f;
            out.left[i] = v;
            // The unmirrored form suits the tap test, as opposite channels would cancel in a mono
            // mix.
            out.right[i] = m_mirrored ? -v : v;
        }
    }

private:
    bool m_mirrored;
};

TEST(NodeRecorder, RecordsEverySampleWithoutChangingTheSound)
{
    AudioEngine engine;
    auto source = std::make_shared<Counter>();
    engine.setOutput(source);
    std::string error;
    auto recorder = NodeRecorder::create(engine, source, error);
    ASSERT_TRUE(recorder) << error;
    EXPECT_FALSE(recorder->recording(error)); // nothing yet

    // Moves the clock on, so the take must begin with frame 1000 and not with 0.
    engine.renderOffline(1000);
    ASSERT_TRUE(recorder->start(error)) << error;
    std::vector<float> heard;
    for (int block = 0; block < 750; ++block) { // 2 s in odd blocks, far faster than real time
        const auto part = engine.renderOffline(block % 3 == 0 ? 128 : 100);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    recorder->stop();
    // Rendered after the stop, so these 500 frames must not lengthen the take.
    engine.renderOffline(500);

    for (std::size_t i = 0; i < heard.size(); i += 2)
        ASSERT_FLOAT_EQ(heard[i], static_cast<float>(1000 + i / 2) / 1048576.0f) << "the tap changed the sound";
    const auto take = recorder->recording(error);
    ASSERT_TRUE(take) << error;
    EXPECT_EQ(recorder->lostFrames(), 0);
    ASSERT_EQ(take->frames(), static_cast<std::int64_t>(heard.size() / 2));
    for (std::size_t i = 0; i < heard.size() / 2; ++i) {
        ASSERT_EQ(take->left[i], heard[2 * i]) << i;
        ASSERT_EQ(take->right[i], heard[2 * i + 1]) << i;
    }
}

TEST(NodeRecorder, HandsOutOnlyTheLastTakeAndRemovesItsFilesWhenItGoes)
{
    AudioEngine engine;
    auto source = std::make_shared<Counter>();
    engine.setOutput(source);
    std::string error;
    auto recorder = NodeRecorder::create(engine, source, error);
    ASSERT_TRUE(recorder);
    // A copy, still usable after the recorder is gone.
    const auto folder = recorder->folder();
    for (int frames : {256, 512}) {
        ASSERT_TRUE(recorder->start(error)) << error;
        EXPECT_FALSE(recorder->start(error)); // one take at a time
        engine.renderOffline(frames);
        recorder->stop();
    }
    const auto take = recorder->recording(error);
    ASSERT_TRUE(take) << error;
    EXPECT_EQ(take->frames(), 512);
    EXPECT_EQ(recorder->recording(error), take); // decoded once while it is in use
    // Two takes were made, yet one file is left: the earlier one has been deleted.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    recorder.reset();
    EXPECT_FALSE(std::filesystem::exists(folder));
    engine.renderOffline(256); // the engine renders on without the tap
}

TEST(OutputTap, HoldsTheLastSamplesOldestFirst)
{
    AudioEngine engine;
    auto source = std::make_shared<Counter>(false);
    auto tap = std::make_shared<OutputTap>(source);
    engine.setOutput(source);
    ASSERT_TRUE(engine.addTap(tap));
    engine.renderOffline(3000);
    const auto last = tap->latest();
    ASSERT_EQ(last.size(), 1024u);
    // Frames 1976 to 2999 remain of the 3000 rendered.
    EXPECT_FLOAT_EQ(last.front(), (3000 - 1024) / 1048576.0f);
    EXPECT_FLOAT_EQ(last.back(), 2999 / 1048576.0f);
}

} // namespace
} // namespace tessarune::audio
