/*
 * Builds a WAV file as a byte string in memory and writes it in one go, and gives each test its
 * own folder for such files. The WAV writer ends in the same raw byte writer that tests call
 * directly, so both replace a file already there. Paths made from a folder object are good only
 * while that object lives.
 */
#include "WavFixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tessarune::audio::testing {
namespace {

void put32(std::string &s, std::uint32_t v)
{
    // Lowest byte first whatever the host's order, as RIFF needs: 16 becomes 10 00 00 00 in hex.
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void put16(std::string &s, std::uint16_t v)
{
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}

} // namespace

void writePcm16Wav(const std::filesystem::path &path, int channels, int rate, const std::vector<float> &interleaved)
{
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    std::string s = "RIFF";
    // The RIFF size leaves out its own 8-byte chunk header, so the 44-byte header counts as 36.
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);
    put16(s, static_cast<std::uint16_t>(channels));
    put32(s, static_cast<std::uint32_t>(rate));
    put32(s, static_cast<std::uint32_t>(rate * channels * 2));
    put16(s, static_cast<std::uint16_t>(channels * 2));
    put16(s, 16);
    s += "data";
    put32(s, dataBytes);
    // Clamping before scaling keeps loud samples from wrapping: 1.5 is written as 32767, and -1 as
    // -32767.
    for (float v : interleaved)
        put16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
    writeBytes(path, s);
}

void writeBytes(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tessarune-test-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so pattern is the folder's path
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

} // namespace tessarune::audio::testing
