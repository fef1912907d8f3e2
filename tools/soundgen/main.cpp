// soundgen: writes every file of the sound banks below a Sounds/ folder, then a list of what it wrote.
// Usage: soundgen <Sounds dir> <stamp file>

#include "Mastering.h"
#include "SoundCatalog.h"
#include "SoundFileWriter.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <atomic>
#include <thread>
#include <iostream>
#include <unistd.h>

using namespace soundgen;

namespace {

bool isCompressed(const std::filesystem::path& p)
{
    const std::string ext = p.extension().string();
    return ext == ".mp3" || ext == ".MP3";
}

bool makeOne(const SoundRecipe& recipe, const std::filesystem::path& root, const std::filesystem::path& scratch)
{
    Signal s = recipe.make(scratch);
    if (s.empty()) {
        std::cerr << "soundgen: nothing made for " << recipe.path << '\n';
        return false;
    }
    const auto path = root / recipe.path;
    MasterOptions options;
    if (isCompressed(path)) options.peakDb = options.truePeakDb = -3.0; // the codec's ringing adds a little
    master(s, options);
    std::filesystem::create_directories(path.parent_path());
    return writeSoundFile(path, s);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: soundgen <Sounds dir> <stamp file>\n";
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const std::filesystem::path root = argv[1];
    std::error_code ec;
    const auto scratch = std::filesystem::temp_directory_path() / ("soundgen-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch, ec);

    // Sounds are independent, so a few workers make them side by side; each keeps its own seed, so the
    // bytes are the same whatever the order.
    const auto& catalog = soundCatalog();
    std::atomic<std::size_t> nextIndex{0};
    std::atomic<bool> allMade{true};
    const unsigned workers = std::min(4u, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (std::size_t i; (i = nextIndex++) < catalog.size();)
                if (!makeOne(catalog[i], root, scratch)) allMade = false;
        });
    for (auto& t : pool) t.join();
    const bool ok = allMade;
    std::filesystem::remove_all(scratch, ec);
    if (!ok) return 1;

    std::ofstream stamp(argv[2]);
    for (const SoundRecipe& recipe : soundCatalog()) stamp << recipe.path << '\n';
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    std::cout << "soundgen: " << soundCatalog().size() << " files in " << ms << " ms\n";
    return stamp ? 0 : 1;
}
