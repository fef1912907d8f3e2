/*
 * Checks what the audio engine and its device supervisor do when an output device opens, refuses
 * to open or is lost. The tests pass in a factory, and the fake devices it makes report to one
 * FakeDeviceControl that outlives them. A test arranges refusals or a loss there, then polls with
 * eventually() until another thread has reacted. Sound is pulled by hand through
 * renderOnCurrent(), which does the work of a sound card's callback.
 */
#include "platform/audio/AudioEngine.h"
#include "platform/audio/DeviceSupervisor.h"
#include "platform/audio/OfflineAudioDevice.h"
#include "platform/audio/Sampler.h"
#include "TestSounds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>
#include <thread>

namespace tessarune::audio {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// Waits for a condition that another thread makes true; fails after a generous deadline.
template <typename F>
bool eventually(F condition, std::chrono::milliseconds limit = 5000ms)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// A device the test controls: it fails to open while told to, renders when the test asks, and can be lost.
struct FakeDeviceControl
{
    std::mutex mutex;
    // Counts down with each refused open: 3 means three refusals and then a success.
    int failOpens = 0;
    // Counts successful opens only; a refused one returns before it gets here.
    int opens = 0;
    DeviceSettings lastSettings;
    // Not owned: start() sets it, and close() clears it. Writing "class" here also declares
    // FakeDevice, which is defined below.
    class FakeDevice *current = nullptr;
};

class FakeDevice final : public AudioDevice
{
public:
    explicit FakeDevice(FakeDeviceControl &control) : m_control(control) {}
    // Closing here makes sure that current does not go on pointing at a destroyed device.
    ~FakeDevice() override { close(); }
    bool open(const DeviceSettings &settings, RenderFunction render, void *context, std::string &error) override
    {
        std::lock_guard lock(m_control.mutex);
        if (m_control.failOpens > 0) {
            --m_control.failOpens;
            error = "fake device refused";
            return false;
        }
        ++m_control.opens;
        m_control.lastSettings = settings;
        m_render = render;
        m_context = context;
        return true;
    }
    void start() override
    {
        std::lock_guard lock(m_control.mutex);
        m_control.current = this;
    }
    void close() override
    {
        std::lock_guard lock(m_control.mutex);
        // A device that closes after its successor has started must not clear the successor's
        // pointer.
        if (m_control.current == this)
            m_control.current = nullptr;
    }
    bool isLost() const override { return m_lost.load(); }
    std::string name() const override { return "fake"; }

    void lose() { m_lost.store(true); }
    std::vector<float> render(int frames)
    {
        // Two samples per frame, so 128 frames need 256 floats. The callback is null until open()
        // has succeeded, so render() must not be called earlier.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        m_render(m_context, out.data(), frames);
        return out;
    }

private:
    FakeDeviceControl &m_control;
    RenderFunction m_render = nullptr;
    void *m_context = nullptr;
    std::atomic<bool> m_lost{false};
};

// Renders one block on the fake device that is playing now, if any.
bool renderOnCurrent(FakeDeviceControl &control, std::vector<float> *out = nullptr)
{
    // Held for the whole block: a device being destroyed waits for this mutex in close(), so it
    // cannot vanish in the middle of a render.
    std::lock_guard lock(control.mutex);
    if (!control.current)
        return false;
    auto block = control.current->render(128);
    if (out)
        *out = std::move(block);
    return true;
}

TEST(AudioEngineDevices, OfflineDeviceRendersOnDemandWithTheBufferSetting)
{
    AudioEngine engine;
    OfflineAudioDevice *device = nullptr;
    engine.setDeviceFactory([&] {
        auto d = std::make_unique<OfflineAudioDevice>();
        // The engine owns the device. This pointer is borrowed to drive it, and is null until the
        // factory has run.
        device = d.get();
        return d;
    });
    EXPECT_EQ(engine.bufferLength(), BufferLength::Frames128);
    EXPECT_DOUBLE_EQ(engine.bufferDuration(), 128.0 / 48000.0);
    std::string error;
    ASSERT_TRUE(engine.start(error)) << error;
    EXPECT_EQ(device->settings().bufferFrames, 128);
    EXPECT_EQ(device->settings().sampleRate, 48000.0);
    // 300 frames are two buffers of 128 and 44 more, and the engine's time has to count them
    // exactly, not in whole buffers.
    device->render(300);
    EXPECT_EQ(engine.sampleTime(), 300);
    engine.stop();
    EXPECT_FALSE(engine.isRunning());
}

TEST(AudioEngineDevices, WhenTheDeviceCannotOpenTheClockKeepsRunning)
{
    AudioEngine engine;
    engine.setDeviceFactory([] { return std::unique_ptr<AudioDevice>(); });
    std::string error;
    // A failed start still leaves the engine advancing its sample time, which the checks below
    // rely on.
    EXPECT_FALSE(engine.start(error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(engine.isKeepingTimeWithoutDevice());
    const auto before = engine.sampleTime();
    EXPECT_TRUE(eventually([&] { return engine.sampleTime() > before + 4800; })); // 0.1 s of real time
}

TEST(AudioEngineDevices, ALostDeviceIsReopenedWithTheSameSettingsAndTheGraphKeepsPlaying)
{
    FakeDeviceControl control;
    AudioEngine engine;
    auto sampler = std::make_shared<Sampler>();
    // The constant level makes the first sample of any block comparable, and 480000 frames last 10
    // s at 48 kHz, so the note can outlast the outage.
    sampler->load(monoSound(std::vector<float>(480000, 0.25f)));
    engine.setOutput(sampler);
    engine.setBufferLength(BufferLength::Frames256);
    engine.setDeviceFactory([&] { return std::make_unique<FakeDevice>(control); });
    std::string error;
    ASSERT_TRUE(engine.start(error)) << error;
    sampler->noteOn(60, 127);
    std::vector<float> block;
    ASSERT_TRUE(renderOnCurrent(control, &block));
    EXPECT_FLOAT_EQ(block[0], 0.25f);

    {
        // The lock has to be released before the waiting below, because reopening goes through
        // open(), which takes the same mutex.
        std::lock_guard lock(control.mutex);
        control.failOpens = 3; // the default device stays away for a while
        control.current->lose();
    }
    ASSERT_TRUE(eventually([&] { return engine.isKeepingTimeWithoutDevice(); }));
    const auto lostAt = engine.sampleTime();
    ASSERT_TRUE(eventually([&] { return engine.sampleTime() > lostAt + 2400; })) << "the clock stopped";

    ASSERT_TRUE(eventually([&] { return !engine.isKeepingTimeWithoutDevice(); }));
    // The first open and the successful reopening make two; the three refusals are not counted.
    EXPECT_EQ(control.opens, 2);
    EXPECT_EQ(control.lastSettings.bufferFrames, 256);
    EXPECT_EQ(control.lastSettings.sampleRate, 48000.0);
    ASSERT_TRUE(renderOnCurrent(control, &block));
    EXPECT_FLOAT_EQ(block[0], 0.25f); // the same note, still sounding through the same graph
    engine.stop();
}

TEST(ReopenBackoff, WaitsHalfASecondThenDoublesUpToHalfAMinute)
{
    using std::chrono::milliseconds;
    ReopenBackoff backoff;
    std::vector<long> waits;
    for (int i = 0; i < 9; ++i)
        waits.push_back(static_cast<long>(backoff.afterFailure().count()));
    // Doubling 16000 would give 32000, so the limit of 30000 takes over from the seventh wait on.
    EXPECT_EQ(waits, (std::vector<long>{500, 1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000}));
    backoff.reset();
    EXPECT_EQ(backoff.afterFailure(), milliseconds(500)); // a new outage starts quick again
}

void renderNothing(void *, float *, int) {}

// However many tries an outage takes, it logs one line when it starts and one when the device is back: a device
// missing at start, then one lost while playing.
TEST(DeviceSupervisor, AnOutageLogsTwoLinesHoweverManyTriesItTakes)
{
    for (const int failures : {1, 4, 12}) {
        SCOPED_TRACE(::testing::Message() << failures << " failed opens");
        FakeDeviceControl control;
        control.failOpens = failures;
        std::mutex linesMutex;
        std::vector<std::string> lines;
        // Returns a copy made under the mutex, since the log may be written from another thread
        // while the test reads it.
        auto linesNow = [&] {
            std::lock_guard lock(linesMutex);
            return lines;
        };
        // Declared after the control, the mutex and the lines that its callbacks use, so it is
        // destroyed before them.
        DeviceSupervisor supervisor(&renderNothing, nullptr);
        supervisor.setLog([&](const std::string &line) {
            std::lock_guard lock(linesMutex);
            lines.push_back(line);
        });
        // Short waits keep the test quick: twelve failures add up to about 1 + 2 + 10 * 4 = 43 ms.
        supervisor.setBackoff(ReopenBackoff(1ms, 4ms));
        supervisor.setFactory([&] { return std::make_unique<FakeDevice>(control); });

        std::string error;
        // The first refusal happens inside start() and makes it return false; the remaining tries
        // come later.
        EXPECT_FALSE(supervisor.start(DeviceSettings{}, error));
        ASSERT_TRUE(eventually([&] { return !supervisor.isOnStandIn(); }));
        auto seen = linesNow();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0], "Audio device could not open: fake device refused; keeping time without sound");
        EXPECT_EQ(seen[1], "Audio device reopened: fake");

        {
            std::lock_guard lock(control.mutex);
            // Refilled before the loss and under the same lock, so the first attempt to reopen
            // already meets a refusal.
            control.failOpens = failures;
            control.current->lose();
        }
        ASSERT_TRUE(eventually([&] { return linesNow().size() >= 4 && !supervisor.isOnStandIn(); }));
        supervisor.stop();
        seen = linesNow();
        ASSERT_EQ(seen.size(), 4u);
        EXPECT_EQ(seen[2], "Audio device lost: fake; reopening the default device");
        EXPECT_EQ(seen[3], "Audio device reopened: fake");
        EXPECT_EQ(control.opens, 2);
    }
}

} // namespace
} // namespace tessarune::audio
