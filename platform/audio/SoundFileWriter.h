#pragma once
// Writes a sound file through FFmpeg: 32-bit float WAV (node recordings, lossless) or AAC in MPEG-4 (.m4a,
// voice recordings). Input is interleaved float at its own rate and channel count; the writer converts it to
// the file's rate and channels.
//
// Threads: one thread at a time (a writer thread, never the render thread): it encodes and does I/O.

#include <cstdint>
#include <memory>
#include <string>

namespace tessarune::audio {

class SoundFileWriter
{
public:
    enum class Format { Wav, M4aAac };
    struct Settings
    {
        Format format = Format::Wav;
        int inputRate = 48000;
        int inputChannels = 2;
        int fileRate = 48000;
        int fileChannels = 2;
        int bitRate = 0; // AAC only; 0 picks a high quality for the rate and channels
    };
    // A WAV file at the input's rate and channels.
    static Settings wav(int rate, int channels);
    // The voice-recording format: AAC, 12000 Hz, mono, high quality.
    static Settings voiceM4a(int inputRate, int inputChannels);

    SoundFileWriter();
    ~SoundFileWriter(); // finishes an open file
    SoundFileWriter(const SoundFileWriter &) = delete;
    SoundFileWriter &operator=(const SoundFileWriter &) = delete;

    // Creates (or replaces) the file. False with the reason in error.
    bool open(const std::string &path, const Settings &settings, std::string &error);
    bool isOpen() const;
    // frames of interleaved input samples.
    bool write(const float *interleaved, int frames, std::string &error);
    // Flushes the encoder and closes the file; a file that finished decodes in full.
    bool finish(std::string &error);
    // Input frames accepted so far.
    std::int64_t framesWritten() const { return m_framesIn; }

private:
    struct State;
    std::unique_ptr<State> m_state;
    std::int64_t m_framesIn = 0;
};

} // namespace tessarune::audio
