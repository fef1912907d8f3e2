// What a finished loop take costs the main thread when it is decoded for its player, and the memory the
// decoded take then keeps while it is loaded.

#include "platform/audio/SoundFileReader.h"
#include "platform/audio/SoundFileWriter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tessarune::audio {
namespace {

// A take as the loop recorder writes it: 32-bit float stereo WAV at the engine's rate.
std::string writeTake(int seconds)
{
    const auto path = (std::filesystem::temp_directory_path() / ("tessarune-take-bench-" + std::to_string(seconds) + ".wav")).string();
    SoundFileWriter writer;
    std::string error;
    if (!writer.open(path, SoundFileWriter::wav(48000, 2), error))
        return {};
    std::vector<float> block(2 * 4800);
    for (int done = 0; done < seconds * 48000; done += 4800) {
        for (int i = 0; i < 4800; ++i)
            block[2 * i] = block[2 * i + 1] = 0.2f * std::sin(0.03f * float(done + i));
        if (!writer.write(block.data(), 4800, error))
            return {};
    }
    return writer.finish(error) ? path : std::string();
}

void BM_DecodeLoopTake(benchmark::State &state)
{
    const std::string path = writeTake(int(state.range(0)));
    if (path.empty()) {
        state.SkipWithError("cannot write the take");
        return;
    }
    double keptBytes = 0;
    for (auto _ : state) {
        std::string error;
        const auto take = readSoundFile(path, 48000.0, error);
        if (!take) {
            state.SkipWithError(error.c_str());
            break;
        }
        keptBytes = double(take->left.capacity() + take->right.capacity()) * sizeof(float);
        benchmark::DoNotOptimize(take->left.data());
    }
    state.counters["kept_MB"] = keptBytes / 1e6;
    state.counters["sound_MB"] = double(state.range(0)) * 48000 * 2 * sizeof(float) / 1e6;
    std::filesystem::remove(path);
}
BENCHMARK(BM_DecodeLoopTake)->Arg(8)->Arg(60)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessarune::audio
