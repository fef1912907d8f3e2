#pragma once
// The audio engine: owns the output node and renders the graph reachable from it into interleaved stereo float.
//
// Main thread: setOutput, setSampleRate, renderOffline, addTap/removeTap, the device settings, start and
// stop. Render thread (the device's callback): render_RT. The render path never locks, allocates, logs or
// does I/O.
//
// Devices: start opens the device the factory makes (AudioEngine::setDeviceFactory; the SDL output is
// SdlAudioDevice::makeDefault in tessarune_platform_audio_io). When it cannot open, start returns false with
// the reason and a device without hardware keeps the engine's clock running; when a running device is lost,
// the engine reopens the factory's device with the same settings, keeping time meanwhile. The graph and
// every setting stay as they are.

#include "platform/audio/AudioDevice.h"
#include "platform/audio/BufferLength.h"
#include "platform/audio/Node.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessarune::audio {

class DeviceSupervisor;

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

    // Main thread. Taps are rendered every cycle after the output and their sound is dropped: recorders
    // and plots hang here, so they never change what is heard. False when all kMaxTaps are in use.
    // Tap nodes the output renders on the engine's own cycle: a node upstream of a time-pitch node is
    // pulled on that node's clock, so a tap there would render it a second time each cycle.
    static constexpr int kMaxTaps = 8;
    bool addTap(std::shared_ptr<Node> tap);
    void removeTap(const std::shared_ptr<Node> &tap);

    // Main thread, while stopped. The device the engine opens (and reopens after a loss).
    void setDeviceFactory(std::function<std::unique_ptr<AudioDevice>()> factory);
    // Main thread. The buffer the device is asked for; takes effect at the next start or reopen.
    void setBufferLength(BufferLength length) { m_bufferLength.store(length); }
    BufferLength bufferLength() const { return m_bufferLength.load(); }
    // Seconds one buffer of bufferLength lasts at the engine's rate (128 / 48000 by default).
    double bufferDuration() const { return durationSeconds(bufferLength(), sampleRate()); }

    // Main thread. False with the reason when the device cannot open (the clock runs on without sound).
    bool start(std::string &error);
    void stop();
    bool isRunning() const;
    // True while no device plays and the engine keeps time without sound.
    bool isKeepingTimeWithoutDevice() const;

private:
    static void prepareGraph(Node &root, double sampleRate);
    static void renderDevice_RT(void *engine, float *interleaved, int frames);

    std::shared_ptr<Node> m_output;                     // main thread
    std::vector<std::shared_ptr<Node>> m_retiredOutputs; // main thread
    std::atomic<Node *> m_renderOutput{nullptr};
    std::atomic<double> m_sampleRate{kDefaultSampleRate};
    std::atomic<std::int64_t> m_sampleTime{0};
    std::uint64_t m_cycle = 0; // render thread
    std::array<std::atomic<Node *>, kMaxTaps> m_taps{};
    std::vector<std::shared_ptr<Node>> m_tapOwners; // main thread
    std::atomic<BufferLength> m_bufferLength{BufferLength::Frames128};
    std::function<std::unique_ptr<AudioDevice>()> m_deviceFactory; // main thread
    std::unique_ptr<DeviceSupervisor> m_devices;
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
