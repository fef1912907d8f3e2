// Any bytes as a WAV, MP3 or M4A file (the first byte picks which): the reader gives a sound within the bank
// sound bound, with finite samples at the rate asked for, or an error naming the file; nothing else.

#include "FuzzInput.h"
#include "platform/audio/SoundFileReader.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A folder of this process's own for the input file, removed at exit.
struct InputFolder
{
    InputFolder() { std::filesystem::create_directories(path); }
    ~InputFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tessarune-fuzz-sound-" + std::to_string(getpid()));
};

const std::filesystem::path &inputFolder()
{
    static const InputFolder folder;
    return folder.path;
}

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "sound file fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    static const char *const extensions[] = {"wav", "mp3", "m4a"};
    const std::filesystem::path path = inputFolder() / (std::string("input.") + extensions[input.below(3)]);
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        const std::string bytes = input.rest();
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    constexpr double rate = 48000.0;
    std::string error;
    const auto sound = tessarune::audio::readSoundFile(path.string(), rate, error, tessarune::audio::kBankSoundSeconds);
    if (!sound) {
        check(error.find(path.string()) != std::string::npos, "an error that does not name the file");
        return 0;
    }
    check(sound->sampleRate == rate, "a sound at another rate");
    check(sound->frames() > 0 && sound->seconds() <= tessarune::audio::kBankSoundSeconds, "a sound past its bound");
    check(sound->right.empty() || sound->right.size() == sound->left.size(), "channels of different lengths");
    for (float v : sound->left)
        check(std::isfinite(v), "a sample that is not finite");
    for (float v : sound->right)
        check(std::isfinite(v), "a sample that is not finite");
    return 0;
}
