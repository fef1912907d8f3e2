// The render path never allocates and never takes a lock: counted on the rendering thread while a graph
// with sounding samplers, a playing file, a sample swap, a running recorder and a plot tap renders.

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioFilePlayer.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NodeRecorder.h"
#include "platform/audio/OutputTap.h"
#include "platform/audio/Sampler.h"
#include "TestSounds.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <pthread.h>

#include <cstdlib>
#include <new>

namespace {

thread_local bool t_armed = false;
thread_local int t_allocations = 0;
thread_local int t_locks = 0;

void *counted(std::size_t size)
{
    if (t_armed)
        ++t_allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void *operator new(std::size_t size) { return counted(size); }
void *operator new[](std::size_t size) { return counted(size); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// Sanitizers intercept these themselves; the plain build counts them.
extern "C" int pthread_mutex_lock(pthread_mutex_t *mutex)
{
    using Lock = int (*)(pthread_mutex_t *);
    static const Lock real = reinterpret_cast<Lock>(dlsym(RTLD_NEXT, "pthread_mutex_lock"));
    if (t_armed)
        ++t_locks;
    return real(mutex);
}
#endif

namespace tessarune::audio {
namespace {

using namespace testing;

TEST(RenderSafety, RenderAllocatesNothingAndTakesNoLock)
{
    AudioEngine engine;
    std::vector<std::shared_ptr<Node>> voices;
    std::vector<std::shared_ptr<Sampler>> samplers;
    for (int i = 0; i < 4; ++i) {
        auto s = std::make_shared<Sampler>();
        s->load(monoSound(sine(220.0 * (i + 1), 48000)));
        samplers.push_back(s);
        voices.push_back(s);
    }
    auto player = std::make_shared<AudioFilePlayer>();
    player->load(monoSound(sine(330.0, 96000)));
    voices.push_back(player);
    auto mixer = std::make_shared<Mixer>(voices, 0.8f);
    auto fader = std::make_shared<Fader>(mixer, 1.5f);
    engine.setOutput(fader);
    auto plot = std::make_shared<OutputTap>(mixer);
    ASSERT_TRUE(engine.addTap(plot));
    std::string error;
    auto recorder = NodeRecorder::create(engine, mixer, error);
    ASSERT_TRUE(recorder) << error;
    ASSERT_TRUE(recorder->start(error)) << error;

    std::vector<float> buffer(2 * 1024);
    auto render = [&](int frames) {
        t_armed = true;
        engine.render_RT(buffer.data(), frames);
        t_armed = false;
    };
    render(128); // first renders set up nothing either
    player->play();
    for (int i = 0; i < 40; ++i) // more notes than voices: stealing too
        samplers[static_cast<std::size_t>(i) % 4]->noteOn(48 + i, 100, engine.sampleTime() + i * 7);
    mixer->volume.rampTo(0.3f, 0.05f);
    for (int block = 0; block < 50; ++block) {
        if (block == 20)
            samplers[0]->load(monoSound(sine(440.0, 24000))); // a swap while voices sound
        render(block % 2 ? 128 : 1000);
    }
    EXPECT_EQ(t_allocations, 0);
    EXPECT_EQ(t_locks, 0);
    recorder->stop();
    EXPECT_TRUE(recorder->recording(error)) << error;
}

} // namespace
} // namespace tessarune::audio
