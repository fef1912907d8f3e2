// One display frame of the touch surface with both trails full (two fingers down for over a second, moving):
// both particle systems advance, the renderers get their sprites, and the render thread's geometry for both
// trails is written. Reports the allocations per frame.

#include "AllocationCount.h"

#include "bench/engine/BenchEngine.h"
#include "performance/VaskBoltViewWithIos18State.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/ui/ParticleGeometry.h"
#include "platform/ui/ParticleRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

void BM_TwoFullTrailsFrame(benchmark::State &state)
{
    enginebench::QuietConsole quiet;
    qputenv("TESSARUNE_RESOURCES", TESSARUNE_BENCH_RESOURCES); // the spark image, at its own size
    QTemporaryDir documents;
    auto clock = std::make_shared<tessarune::ManualClock>();
    EngineOptions options = enginebench::benchOptions(documents);
    options.startLfoTimer = false;
    options.clock = clock;
    NQAudioManager conductor(options);
    VaskBoltViewWithIos18State surface;
    tessarune::ui::ParticleRenderer trail, trail2;
    trail.setSize({1194, 834});
    trail2.setSize({1194, 834});
    surface.setEngine(&conductor);
    surface.setMainWindowSize({1194, 834});
    surface.setTrail(&trail);
    surface.setTrail2(&trail2);
    surface.appear();
    QSGGeometry geometry(tessarune::ui::particleAttributes(), 0, 0, QSGGeometry::UnsignedShortType);
    QSGGeometry geometry2(tessarune::ui::particleAttributes(), 0, 0, QSGGeometry::UnsignedShortType);
    const QSizeF sprite = surface.particleSystem().image.deviceIndependentSize();

    int frame = 0;
    auto oneFrame = [&] {
        // Both fingers circle the screen, so every particle lies somewhere new.
        const double a = frame++ * 0.05;
        surface.particleSystem().center = {0.5 + 0.3 * std::cos(a), 0.5 + 0.3 * std::sin(a)};
        surface.particleSystem2().center = {0.5 - 0.3 * std::cos(a), 0.5 - 0.3 * std::sin(a)};
        clock->advance(1.0 / 60);
        surface.frame();
        tessarune::ui::fillParticleGeometry(geometry, trail.sprites(), sprite);
        tessarune::ui::fillParticleGeometry(geometry2, trail2.sprites(), sprite);
    };
    for (int i = 0; i < 180; ++i) // three seconds: both trails hold a full second of frames
        oneFrame();

    const long allocationsBefore = performancebench::allocations.load();
    for (auto _ : state) {
        oneFrame();
        benchmark::DoNotOptimize(geometry.vertexData());
        benchmark::DoNotOptimize(geometry2.vertexData());
    }
    state.counters["particles"] = double(trail.sprites().size() + trail2.sprites().size());
    state.counters["allocs/frame"] =
        double(performancebench::allocations.load() - allocationsBefore) / double(state.iterations());
}
BENCHMARK(BM_TwoFullTrailsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
