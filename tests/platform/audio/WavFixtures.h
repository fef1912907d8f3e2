#pragma once
// Hand-made WAV files and a temporary folder for the sound-file tests.

#include <filesystem>
#include <string>
#include <vector>

namespace tessarune::audio::testing {

// 16-bit PCM WAV of interleaved samples in -1..1.
void writePcm16Wav(const std::filesystem::path &path, int channels, int rate, const std::vector<float> &interleaved);
void writeBytes(const std::filesystem::path &path, const std::string &bytes);
std::string readBytes(const std::filesystem::path &path);

// A fresh folder, removed with everything in it when the object goes.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    std::filesystem::path operator/(const std::string &name) const { return m_path / name; }
    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace tessarune::audio::testing
