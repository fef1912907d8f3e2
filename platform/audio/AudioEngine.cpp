/*
 * Renders a graph of nodes to interleaved stereo and counts the engine's sample time. Device
 * callbacks and renderOffline both end in render_RT, which reads the output and the taps through
 * atomic pointers. The control side prepares nodes before publishing them, and moves replaced ones
 * to m_retiredOutputs so that a render in flight can finish with them. DeviceSupervisor starts and
 * stops the device.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/DeviceSupervisor.h"

#include <algorithm>
#include <unordered_set>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace tessarune::audio {

ScopedFlushDenormals::ScopedFlushDenormals()
{
#if defined(__SSE__)
    // Denormals, as in decaying tails, can slow arithmetic badly. The thread's former mode is kept
    // for the destructor to restore.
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
    // The device has to stop before the members go, since its callback holds a bare pointer to
    // this engine.
    stop();
    m_renderOutput.store(nullptr, std::memory_order_release);
}

namespace {

// The seen set makes a node shared by several parents count once and ends the walk even if inputs
// form a loop.
void collectReachable(Node &root, std::unordered_set<Node *> &seen)
{
    std::vector<Node *> pending{&root};
    while (!pending.empty()) {
        Node *node = pending.back();
        pending.pop_back();
        if (!seen.insert(node).second)
            continue;
        for (const auto &input : node->inputs())
            pending.push_back(input.get());
    }
}

} // namespace

// Takes the first free slot; false for a null tap or when all slots are in use.
bool AudioEngine::addTap(std::shared_ptr<Node> tap)
{
    if (!tap)
        return false;
    for (auto &slot : m_taps) {
        if (slot.load(std::memory_order_relaxed))
            continue;
        // Nodes the output already renders are prepared; preparing them again could race their render.
        std::unordered_set<Node *> rendered;
        if (m_output)
            collectReachable(*m_output, rendered);
        std::unordered_set<Node *> reachable;
        collectReachable(*tap, reachable);
        for (Node *node : reachable)
            if (!rendered.count(node))
                node->prepare(sampleRate());
        // Ownership comes first, then the release store: a render thread that loads the pointer
        // with acquire also sees the prepared nodes.
        m_tapOwners.push_back(tap);
        slot.store(tap.get(), std::memory_order_release);
        return true;
    }
    return false;
}

void AudioEngine::removeTap(const std::shared_ptr<Node> &tap)
{
    for (auto &slot : m_taps)
        if (tap && slot.load(std::memory_order_relaxed) == tap.get())
            slot.store(nullptr, std::memory_order_release);
    // The tap stays alive with the retired outputs: a render in flight may still be inside it.
    m_retiredOutputs.push_back(tap);
    std::erase(m_tapOwners, tap);
}

// Takes effect at the next start, which passes the factory on.
void AudioEngine::setDeviceFactory(std::function<std::unique_ptr<AudioDevice>()> factory)
{
    m_deviceFactory = std::move(factory);
}

void AudioEngine::renderDevice_RT(void *engine, float *interleaved, int frames)
{
    static_cast<AudioEngine *>(engine)->render_RT(interleaved, frames);
}

bool AudioEngine::start(std::string &error)
{
    // The supervisor is made once and reused; a repeated start stops it before giving it new
    // settings.
    if (!m_devices)
        m_devices = std::make_unique<DeviceSupervisor>(&AudioEngine::renderDevice_RT, this);
    else
        m_devices->stop();
    m_devices->setFactory(m_deviceFactory);
    DeviceSettings settings;
    settings.sampleRate = sampleRate();
    settings.bufferFrames = frameCount(bufferLength());
    return m_devices->start(settings, error);
}

void AudioEngine::stop()
{
    if (m_devices)
        m_devices->stop();
}

bool AudioEngine::isRunning() const
{
    return m_devices && m_devices->isRunning();
}

bool AudioEngine::isKeepingTimeWithoutDevice() const
{
    return m_devices && m_devices->isOnStandIn();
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
    // Preparing comes before the store below, so the render thread never meets a new output
    // unprepared. A null output is allowed and renders silence.
    if (output)
        prepareGraph(*output, sampleRate());
    if (m_output)
        m_retiredOutputs.push_back(m_output);
    m_output = std::move(output);
    m_renderOutput.store(m_output.get(), std::memory_order_release);
}

void AudioEngine::setSampleRate(double rate)
{
    // Written this way round, the test turns away NaN as well as zero and negative rates.
    if (!(rate > 0.0))
        return;
    m_sampleRate.store(rate, std::memory_order_relaxed);
    if (m_output)
        prepareGraph(*m_output, rate);
    for (const auto &tap : m_tapOwners)
        prepareGraph(*tap, rate);
}

void AudioEngine::render_RT(float *interleaved, int frames)
{
    ScopedFlushDenormals noDenormals;
    // Loaded once per call, so a new output is heard from the next call on, while taps are looked
    // up for each block.
    Node *output = m_renderOutput.load(std::memory_order_acquire);
    RenderContext ctx;
    ctx.sampleRate = sampleRate();
    std::int64_t time = m_sampleTime.load(std::memory_order_relaxed);

    int done = 0;
    while (done < frames) {
        // A request for 1200 frames runs as 512, 512 and 176, with sample times t, t + 512 and t +
        // 1024.
        const int chunk = std::min(kMaxBlockFrames, frames - done);
        float *dst = interleaved + 2 * done;
        ctx.frames = chunk;
        ctx.sampleTime = time;
        ctx.cycle = ++m_cycle;
        if (output) {
            const StereoBlock &block = output->pull_RT(ctx);
            for (int i = 0; i < chunk; ++i) {
                dst[2 * i] = block.left[i];
                dst[2 * i + 1] = block.right[i];
            }
        } else {
            std::fill_n(dst, 2 * chunk, 0.0f);
        }
        // Taps are pulled for their side effects and their blocks are dropped. They share the
        // output's cycle number, so a node reached both ways renders once.
        for (auto &slot : m_taps)
            if (Node *tap = slot.load(std::memory_order_acquire))
                tap->pull_RT(ctx);
        done += chunk;
        time += chunk;
        m_sampleTime.store(time, std::memory_order_release);
    }
}

// Advances the same sample time and cycle as the device path, so it must not overlap a device
// render. A negative count gives an empty result.
std::vector<float> AudioEngine::renderOffline(int frames)
{
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    render_RT(out.data(), frames);
    return out;
}

} // namespace tessarune::audio
