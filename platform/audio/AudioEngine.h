#pragma once
// The audio engine: owns the output node and renders the graph reachable from it into interleaved stereo float.
//
// Main thread: setOutput, setSampleRate, renderOffline. Render thread (the device's callback): render_RT.
// The render path never locks, allocates, logs or does I/O.

#include "platform/audio/Node.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace tessarune::audio {

class AudioEngine
{
public:
    static constexpr double kDefaultSampleRate = 48000.0;

    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine &) = delete;
    AudioEngine &operator=(const AudioEngine &) = delete;

    // Main thread. Prepares every node reachable from output at the engine's rate, then makes it the output.
    // An earlier output is kept alive until the engine goes, so a render in flight never sees it freed.
    void setOutput(std::shared_ptr<Node> output);
    std::shared_ptr<Node> output() const { return m_output; }

    // Main thread, while nothing renders. Re-prepares the graph at the new rate.
    void setSampleRate(double sampleRate);
    double sampleRate() const { return m_sampleRate.load(std::memory_order_relaxed); }

    // Samples rendered so far; any thread.
    std::int64_t sampleTime() const { return m_sampleTime.load(std::memory_order_acquire); }

    // Render thread: fill frames of interleaved stereo (L R L R ...). Any frame count; rendered in chunks of at
    // most kMaxBlockFrames. Silence while there is no output.
    void render_RT(float *interleaved, int frames);

    // Main thread, tests and benchmarks: renders frames right here and returns them interleaved.
    std::vector<float> renderOffline(int frames);

private:
    static void prepareGraph(Node &root, double sampleRate);

    std::shared_ptr<Node> m_output;                     // main thread
    std::vector<std::shared_ptr<Node>> m_retiredOutputs; // main thread
    std::atomic<Node *> m_renderOutput{nullptr};
    std::atomic<double> m_sampleRate{kDefaultSampleRate};
    std::atomic<std::int64_t> m_sampleTime{0};
    std::uint64_t m_cycle = 0; // render thread
};

// Flushes denormals to zero for the current thread while it lives (x86 SSE; a no-op elsewhere).
class ScopedFlushDenormals
{
public:
    ScopedFlushDenormals();
    ~ScopedFlushDenormals();

private:
    unsigned m_saved = 0;
};

} // namespace tessarune::audio
