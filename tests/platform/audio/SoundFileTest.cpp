/*
 * Writes sound files into a temporary folder, reads them back with readSoundFile and compares
 * rate, length, channels and samples. The files come from SoundFileWriter, from the WAV helpers,
 * or from bytes damaged on purpose, and the reader converts to the rate it is asked for. A failed
 * read gives a null sound and an error text that names the path. The writer goes through open,
 * write in chunks and finish, which report failure by return value and error string.
 */
#include "platform/audio/SoundFileReader.h"
#include "platform/audio/SoundFileWriter.h"
#include "TestSounds.h"
#include "WavFixtures.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace tessarune::audio {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Spreads one signal over several channels: channel 0 gets it as is, the others negated, so
// swapped or merged channels show up. One sample of 0.5 becomes 0.5, -0.5 for two channels.
std::vector<float> interleave(const std::vector<float> &mono, int channels)
{
    std::vector<float> out;
    for (float v : mono)
        for (int c = 0; c < channels; ++c)
            out.push_back(c == 0 ? v : -v);
    return out;
}

void writeWithWriter(const fs::path &path, const SoundFileWriter::Settings &settings, const std::vector<float> &interleaved)
{
    SoundFileWriter writer;
    std::string error;
    ASSERT_TRUE(writer.open(path.string(), settings, error)) << error;
    // The vector holds samples, the writer counts frames: 10000 samples in two channels are 5000
    // frames, handed over as seven chunks of 700 and one of 100.
    const int frames = static_cast<int>(interleaved.size()) / settings.inputChannels;
    for (int done = 0; done < frames; done += 700) // odd chunks, as a writer thread hands them in
        ASSERT_TRUE(writer.write(interleaved.data() + done * settings.inputChannels, std::min(700, frames - done), error)) << error;
    ASSERT_TRUE(writer.finish(error)) << error;
}

TEST(SoundFile, EachFormatDecodesAtTheEngineRate)
{
    TempFolder dir;
    writePcm16Wav(dir / "tone.wav", 1, 44100, sine(440.0, 22050, 44100.0));
    writeWithWriter(dir / "voice.m4a", SoundFileWriter::voiceM4a(48000, 1), sine(440.0, 48000));
    writeWithWriter(dir / "take.wav", SoundFileWriter::wav(48000, 2), interleave(sine(440.0, 24000), 2));

    struct Case { fs::path path; double seconds; double tolerance; bool stereo; };
    // The WAV written at the engine rate gets no tolerance of its own, the 44.1 kHz one allows for
    // rate conversion, and the compressed formats get more room because their encoders can pad the
    // sound.
    const Case cases[] = {
        {dir / "tone.wav", 0.5, 0.001, false},
        {dir / "voice.m4a", 1.0, 0.09, false},
        {dir / "take.wav", 0.5, 0.0, true},
        {fs::path(TESSARUNE_AUDIO_FIXTURES) / "tone440-44100-mono.mp3", 0.5, 0.06, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string error;
        const auto sound = readSoundFile(c.path.string(), 48000.0, error);
        ASSERT_TRUE(sound) << error;
        EXPECT_EQ(sound->sampleRate, 48000.0);
        EXPECT_EQ(sound->isStereo(), c.stereo);
        EXPECT_NEAR(sound->seconds(), c.seconds, c.tolerance + 1e-4);
        // Measuring starts 0.1 s in, away from the uneven start that a codec or resampler can
        // leave.
        EXPECT_NEAR(measuredHz(sound->left, 4800, 19200), 440.0, 2.0);
        EXPECT_NEAR(peak(sound->left), 0.5f, 0.08f);
        EXPECT_LE(sound->left.capacity(), sound->left.size() * 65 / 64); // no spare room kept in memory
    }
}

TEST(SoundFile, FloatWavRoundTripIsExact)
{
    TempFolder dir;
    const auto frames = interleave(sine(1000.0, 5000), 2);
    writeWithWriter(dir / "take.wav", SoundFileWriter::wav(48000, 2), frames);
    std::string error;
    const auto sound = readSoundFile((dir / "take.wav").string(), 48000.0, error);
    ASSERT_TRUE(sound) << error;
    ASSERT_EQ(sound->frames(), 5000);
    // Exact equality can be asked for because the file already has the requested rate, so nothing
    // is resampled.
    for (std::size_t i = 0; i < 5000; ++i) {
        ASSERT_EQ(sound->left[i], frames[2 * i]);
        ASSERT_EQ(sound->right[i], frames[2 * i + 1]);
    }
}

TEST(SoundFile, VoiceM4aIsTwelveKilohertzMonoAndDecodesBackAtItsLength)
{
    TempFolder dir;
    const fs::path path = dir / "UserVoice_1.m4a";
    // Something already lies at the path, so the writer has to replace it.
    writeBytes(path, "an older recording");
    writeWithWriter(path, SoundFileWriter::voiceM4a(44100, 2), interleave(sine(300.0, 88200, 44100.0), 2));
    std::string error;
    // Asking for the file's own 12 kHz avoids conversion, so 88200 frames at 44.1 kHz, 2 s, should
    // come back as about 24000.
    const auto sound = readSoundFile(path.string(), 12000.0, error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->sourceSampleRate, 12000.0);
    EXPECT_EQ(sound->sourceChannels, 1);
    EXPECT_NEAR(static_cast<double>(sound->frames()), 24000.0, 1024.0);
}

TEST(SoundFile, BadFilesLoadOrFailCleanly)
{
    TempFolder dir;
    std::vector<float> tone = sine(440.0, 4800);
    writePcm16Wav(dir / "good.wav", 1, 48000, tone);
    const std::string good = readBytes(dir / "good.wav");

    struct Case
    {
        std::string name;
        std::function<void(const fs::path &)> make;
        bool loads;
        double seconds; // when it loads
        bool stereo;
    };
    // A cut in the data still loads what is there: after the 44-byte header, 4800 bytes are 2400
    // 16-bit frames, 0.05 s at 48 kHz. A cut inside the header loads nothing. Eight channels come
    // out as stereo, and 192 kHz is brought down to the engine rate with its length kept.
    const Case cases[] = {
        {"missing.wav", [](const fs::path &) {}, false, 0, false},
        {"empty.wav", [](const fs::path &p) { writeBytes(p, ""); }, false, 0, false},
        {"notes.wav", [](const fs::path &p) { writeBytes(p, "These are not the sounds you are looking for.\n"); }, false, 0, false},
        {"header-cut.wav", [&](const fs::path &p) { writeBytes(p, good.substr(0, 20)); }, false, 0, false},
        {"data-cut.wav", [&](const fs::path &p) { writeBytes(p, good.substr(0, 44 + 4800)); }, true, 0.05, false},
        {"eight.wav", [&](const fs::path &p) { writePcm16Wav(p, 8, 48000, interleave(tone, 8)); }, true, 0.1, true},
        {"fast.wav", [&](const fs::path &p) { writePcm16Wav(p, 1, 192000, sine(440.0, 19200, 192000.0)); }, true, 0.1, false},
        {"garbled.wav", [&](const fs::path &p) {
             std::string bytes = good;
             // Starts after the 12-byte RIFF/WAVE tag, so the file still announces itself as WAV
             // while the chunks behind it are damaged.
             for (std::size_t i = 12; i < bytes.size(); i += 3)
                 bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
             writeBytes(p, bytes);
         }, false, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir / c.name;
        c.make(path);
        std::string error;
        const auto sound = readSoundFile(path.string(), 48000.0, error);
        if (!c.loads) {
            EXPECT_FALSE(sound);
            EXPECT_NE(error.find(path.string()), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(sound) << error;
        EXPECT_NEAR(sound->seconds(), c.seconds, 0.001);
        EXPECT_EQ(sound->isStereo(), c.stereo);
        for (float v : sound->left)
            ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.5f);
    }
}

// A header's claims are bounded: the source rate, and how long the sound may get for its use.
TEST(SoundFile, RateAndLengthBoundsAreKept)
{
    TempFolder dir;
    // Captures by value, since the returned function runs after wav has returned and its arguments
    // are gone.
    const auto wav = [](int rate, int frames) {
        return [rate, frames](const fs::path &p) { writePcm16Wav(p, 1, rate, sine(200.0, frames, rate)); };
    };
    struct Case
    {
        std::string name;
        std::function<void(const fs::path &)> make;
        double maxSeconds;
        std::string refusal; // empty: it loads
    };
    // Both rate limits are inclusive: 1000 and 768000 load, 999 and 768001 do not. The length
    // limit counts seconds rather than source frames, so 16000 frames at 8 kHz fail a 1 s limit
    // just as 96000 at 48 kHz do. The FIFO matters because a plain open for reading blocks until a
    // writer appears, which would hang the test.
    const Case cases[] = {
        // 9.6 kB that would decode to 230 million frames at 48 kHz.
        {"one-hertz.wav", wav(1, 4800), kBankSoundSeconds, "sample rate of 1 Hz is outside 1000 to 768000 Hz"},
        {"below.wav", wav(999, 4800), kBankSoundSeconds, "sample rate of 999 Hz"},
        {"lowest.wav", wav(1000, 4800), kBankSoundSeconds, ""},
        {"highest.wav", wav(768000, 4800), kBankSoundSeconds, ""},
        {"above.wav", wav(768001, 4800), kBankSoundSeconds, "sample rate of 768001 Hz"},
        {"two-seconds.wav", wav(48000, 96000), 1.0, "longer than 1 s"},
        {"two-seconds-slow.wav", wav(8000, 16000), 1.0, "longer than 1 s"},
        {"two-seconds-allowed.wav", wav(48000, 96000), 3.0, ""},
        {"missing.wav", [](const fs::path &) {}, kBankSoundSeconds, "no such file"},
        {"folder.wav", [](const fs::path &p) { fs::create_directory(p); }, kBankSoundSeconds, "not a regular file"},
        {"fifo.wav", [](const fs::path &p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, kBankSoundSeconds,
         "not a regular file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir / c.name;
        c.make(path);
        std::string error;
        const auto sound = readSoundFile(path.string(), 48000.0, error, c.maxSeconds);
        if (c.refusal.empty()) {
            ASSERT_TRUE(sound) << error;
            EXPECT_LE(sound->seconds(), c.maxSeconds);
            continue;
        }
        EXPECT_FALSE(sound);
        EXPECT_NE(error.find(path.string() + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
    }
}

TEST(SoundFile, WriterFailsCleanlyWhereItCannotWrite)
{
    TempFolder dir;
    SoundFileWriter writer;
    std::string error;
    EXPECT_FALSE(writer.open((dir / "no-such-folder" / "x.wav").string(), SoundFileWriter::wav(48000, 2), error));
    EXPECT_NE(error.find("x.wav"), std::string::npos) << error;
    // A failed open leaves the writer closed, and a write on it then reports failure.
    EXPECT_FALSE(writer.isOpen());
    float frame[2] = {0, 0};
    EXPECT_FALSE(writer.write(frame, 1, error));
}

} // namespace
} // namespace tessarune::audio
