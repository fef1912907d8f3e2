/*
 * Stores sounds as 16-bit mono PCM WAV, reads that format back, and picks a writer by file
 * extension. Writing converts float samples to integers behind a fixed 44-byte header; reading
 * walks the file chunk by chunk and converts back to floats. Byte order is handled by small
 * helpers shared within each direction, so neither depends on the host's own order.
 */
#include "SoundFileWriter.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>

namespace soundgen {

namespace {

// WAV numbers are little-endian, so the low byte goes first: 0x1234 is written as 34 12.
void put16(std::ofstream& out, std::uint16_t v)
{
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v)
{
    const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                       static_cast<char>((v >> 16) & 0xff), static_cast<char>(v >> 24)};
    out.write(b, 4);
}

// The top byte is widened to unsigned before shifting, since 0x80 or more moved up 24 bits would
// not fit a signed int.
std::uint32_t get32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

} // namespace

bool writeWav(const std::filesystem::path& path, const Signal& s, int sampleRate)
{
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        std::cerr << "soundgen: cannot write " << path << '\n';
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float v : s) {
        // Clamping comes first so that a loud sample flattens instead of wrapping round: 1.5
        // becomes 32767, and -1 becomes -32767.
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    return static_cast<bool>(out);
}

// An empty result means failure, yet sampleRate may already have been changed, as it is set when
// the fmt chunk is met.
Signal readWav16(const std::filesystem::path& path, int& sampleRate)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return {};
    int channels = 0, bits = 0;
    for (std::size_t pos = 12; pos + 8 <= bytes.size();) {
        const std::uint32_t size = get32(bytes.data() + pos + 4);
        const unsigned char* body = bytes.data() + pos + 8;
        // espeak-ng streams to the file and leaves the data size at its maximum; clamp it to what is there.
        const std::size_t available = std::min<std::size_t>(size, bytes.size() - pos - 8);
        if (std::memcmp(bytes.data() + pos, "fmt ", 4) == 0 && available >= 16) {
            channels = get16(body + 2);
            sampleRate = static_cast<int>(get32(body + 4));
            bits = get16(body + 14);
        } else if (std::memcmp(bytes.data() + pos, "data", 4) == 0) {
            // Both values stay 0 until a fmt chunk is read, so data that comes before it is
            // refused too.
            if (channels != 1 || bits != 16) return {};
            Signal out(available / 2);
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = static_cast<float>(static_cast<std::int16_t>(get16(body + 2 * i))) / 32768.0f;
            return out;
        }
        pos += 8 + size + (size & 1);
    }
    return {};
}

bool writeSoundFile(const std::filesystem::path& path, const Signal& s, int sampleRate)
{
    // Lower-casing lets .WAV and .wav reach the same writer.
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".wav") return writeWav(path, s, sampleRate);
    if (ext == ".mp3") return writeMp3(path, s, sampleRate);
    std::cerr << "soundgen: no writer for " << path << '\n';
    return false;
}

} // namespace soundgen
