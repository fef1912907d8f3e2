#include "platform/audio/AudioEngine.h"

#include <algorithm>
#include <unordered_set>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace tessarune::audio {

ScopedFlushDenormals::ScopedFlushDenormals()
{
#if defined(__SSE__)
    m_saved = _mm_getcsr();
    _mm_setcsr(m_saved | 0x8040); // flush-to-zero and denormals-are-zero
#endif
}

ScopedFlushDenormals::~ScopedFlushDenormals()
{
#if defined(__SSE__)
    _mm_setcsr(m_saved);
#endif
}

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine()
{
    m_renderOutput.store(nullptr, std::memory_order_release);
}

void AudioEngine::prepareGraph(Node &root, double sampleRate)
{
    std::unordered_set<Node *> seen;
    std::vector<Node *> pending{&root};
    while (!pending.empty()) {
        Node *node = pending.back();
        pending.pop_back();
        if (!seen.insert(node).second)
            continue;
        node->prepare(sampleRate);
        for (const auto &input : node->inputs())
            pending.push_back(input.get());
    }
}

void AudioEngine::setOutput(std::shared_ptr<Node> output)
{
    if (output)
        prepareGraph(*output, sampleRate());
    if (m_output)
        m_retiredOutputs.push_back(m_output);
    m_output = std::move(output);
    m_renderOutput.store(m_output.get(), std::memory_order_release);
}

void AudioEngine::setSampleRate(double rate)
{
    if (!(rate > 0.0))
        return;
    m_sampleRate.store(rate, std::memory_order_relaxed);
    if (m_output)
        prepareGraph(*m_output, rate);
}

void AudioEngine::render_RT(float *interleaved, int frames)
{
    ScopedFlushDenormals noDenormals;
    Node *output = m_renderOutput.load(std::memory_order_acquire);
    RenderContext ctx;
    ctx.sampleRate = sampleRate();
    std::int64_t time = m_sampleTime.load(std::memory_order_relaxed);

    int done = 0;
    while (done < frames) {
        const int chunk = std::min(kMaxBlockFrames, frames - done);
        float *dst = interleaved + 2 * done;
        if (output) {
            ctx.frames = chunk;
            ctx.sampleTime = time;
            ctx.cycle = ++m_cycle;
            const StereoBlock &block = output->pull_RT(ctx);
            for (int i = 0; i < chunk; ++i) {
                dst[2 * i] = block.left[i];
                dst[2 * i + 1] = block.right[i];
            }
        } else {
            std::fill_n(dst, 2 * chunk, 0.0f);
        }
        done += chunk;
        time += chunk;
        m_sampleTime.store(time, std::memory_order_release);
    }
}

std::vector<float> AudioEngine::renderOffline(int frames)
{
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    render_RT(out.data(), frames);
    return out;
}

} // namespace tessarune::audio
