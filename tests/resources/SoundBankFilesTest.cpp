// The sound banks' files as the engine loads them: every path present with exactly its spelling,
// decodable, clean (peak, DC, length) and, where a sound follows the key, sitting on a C.

#include "DecodedAudio.h"
#include "TruePeak.h"
#include "PitchMeasure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <optional>
#include <set>

namespace {

// One expected file. The note also decides which tests run on it: rows without one are only
// checked for format, length and level.
struct BankFile {
    const char* path;            // below Sounds/
    double maxSeconds;
    std::optional<int> cNote;    // pitched: the C it must sound (MIDI note), else none
};

constexpr double kDrum = 2.0, kPhrase = 4.0, kLong = 8.0;

// Rows of the lead, drum and pad banks in order; pads that share a file repeat its row.
const BankFile kBankFiles[] = {
    {"solo/bell.wav", kLong, 72},
    {"solo/Lazonar1.wav", kLong, 60},
    {"solo/Rv2.WAV", kLong, 48},
    {"solo/guitar1.wav", kLong, 48},
    {"solo/Korg_a.wav", kLong, 60},

    {"Drums/kick1.wav", kDrum, {}},
    {"Drums/kick2.wav", kDrum, {}},
    {"Drums/kick_3.wav", kDrum, {}},
    {"Drums/kick4.wav", kDrum, {}},
    {"Drums/ConvexKick.wav", kDrum, {}},
    {"Drums/kick558.WAV", kDrum, 36},
    {"Drums/KickYeal.wav", kDrum, {}},
    {"Drums/hat_4.wav", kDrum, {}},
    {"Drums/hat1.wav", kDrum, {}},
    {"Drums/hat3.wav", kDrum, {}},
    {"Drums/open2.wav", kDrum, {}},
    {"Drums/OPEN1.WAV", kDrum, {}},
    {"Drums/tamborin.WAV", kDrum, {}},
    {"Drums/BRIGHT.WAV", kDrum, {}},
    {"Drums/QK_FG Noise Snare.wav", kDrum, {}},
    {"Drums/snare.wav", kDrum, {}},
    {"Drums/snare4.wav", kDrum, {}},
    {"Drums/808_CLAP.WAV", kDrum, {}},
    {"Drums/glass.wav", kDrum, {}},
    {"Drums/bass_note.wav", kDrum, 36},
    {"Drums/bass2.wav", kDrum, 36},
    {"Drums/bass3.wav", kDrum, 36},
    {"Drums/bass4.wav", kDrum, 36},
    {"Drums/bass5.wav", kDrum, 24},
    {"Drums/bass6.wav", kDrum, 36},
    {"Drums/cw.wav", kDrum, 36},
    {"Drums/Mix4.wav", kDrum, 36},
    {"Drums/guitar.wav", kDrum, 48},
    {"Drums/PIPEHIT3.WAV", kDrum, 60},
    {"Drums/crash1.wav", kDrum, {}},
    {"Drums/CRASH3.WAV", kDrum, {}},

    {"Box/coron_new.wav", kPhrase, {}},
    {"Box/some_note.wav", kPhrase, {}},
    {"Box/ive-been-doing.wav", kPhrase, 48},
    {"Box/beertax.wav", kPhrase, {}},
    {"Box/some_note.wav", kPhrase, {}},
    {"Box/speech.wav", kPhrase, {}},
    {"Box/Voicy_when a week ago today.mp3", kPhrase, {}},
    {"Box/distorted-falling-down-sweeper_150bpm_C_minor.wav", kLong, {}},
    {"Box/coron_new.wav", kPhrase, {}},
    {"Box/ive-been-doing.wav", kPhrase, 48},
    {"Box/beertax.wav", kPhrase, {}},
    {"Box/DJMixSource Hits & Stabs 081.wav", kDrum, {}},
};

std::filesystem::path soundPath(const char* path) { return std::filesystem::path(TESSARUNE_RESOURCE_DIR) / "Sounds" / path; }

double noteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BankFile. Failures then show the path instead of the raw bytes of the struct.
void PrintTo(const BankFile& f, std::ostream* os) { *os << f.path; }

// Repeated rows stay in, so a pitched file shared by two pads is measured twice.
std::vector<BankFile> pitchedFiles()
{
    std::vector<BankFile> out;
    for (const BankFile& f : kBankFiles)
        if (f.cNote) out.push_back(f);
    return out;
}

// GoogleTest wants unique names made of letters, digits and underscores. The index keeps repeated
// rows apart: the first row becomes "0_solo_bell_wav".
std::string caseName(const ::testing::TestParamInfo<BankFile>& info)
{
    std::string name = std::to_string(info.index) + "_" + info.param.path;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Two fixtures over the same row type let the pitch test run on a subset, so files without a note
// don't appear as skipped cases.
class SoundBankFile : public ::testing::TestWithParam<BankFile> {};
class PitchedBankFile : public ::testing::TestWithParam<BankFile> {};

TEST_P(SoundBankFile, DecodesCleanWithinItsLength)
{
    const BankFile& f = GetParam();
    const auto path = soundPath(f.path);
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    const DecodedAudio a = decodeAudioFile(path.string());
    ASSERT_TRUE(a.error.empty()) << a.error;
    // The comparison is case-sensitive, but only ".mp3" is singled out, so ".WAV" and ".wav" both
    // take the wav branch.
    const bool mp3 = path.extension() == ".mp3";
    EXPECT_EQ(a.container, mp3 ? "mp3" : "wav");
    EXPECT_EQ(a.codec, mp3 ? "mp3float" : "pcm_s16le");

    const double seconds = static_cast<double>(a.samples.size()) / a.sampleRate;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, f.maxSeconds);
    // The peak between the samples counts: the engine resamples every file to its own rate.
    const float peakDb = 20 * std::log10(soundgen::truePeak(a.samples));
    // The window from -6 to -1 dB corresponds to a linear peak between about 0.50 and 0.89.
    EXPECT_LE(peakDb, -1.0) << "true peak in dBTP";
    EXPECT_GT(peakDb, -6.0) << "too quiet to be useful";
    // The start value 0.0 makes the sum run in double; a float start would lose precision over
    // many samples.
    const double mean = std::accumulate(a.samples.begin(), a.samples.end(), 0.0) / static_cast<double>(a.samples.size());
    EXPECT_LT(std::abs(mean), 1e-3) << "DC offset";
}

TEST_P(PitchedBankFile, SoundsItsC)
{
    const BankFile& f = GetParam();
    const DecodedAudio a = decodeAudioFile(soundPath(f.path).string());
    ASSERT_TRUE(a.error.empty()) << a.error;
    // The dereference relies on pitchedFiles having left out every row without a note.
    const double expected = noteHz(*f.cNote);
    const auto hz = measurePitchHz(a.samples, a.sampleRate, expected);
    ASSERT_TRUE(hz) << "no stable pitch found";
    // The deviation goes into the test report for passing files too, so drift can be seen before
    // it reaches the limit.
    RecordProperty("measuredCents", std::to_string(centsBetween(*hz, expected)));
    // Ten cents are a tenth of a semitone, about 1.5 Hz at 261.6 Hz, while an octave slip would
    // show as 1200 cents.
    EXPECT_LT(std::abs(centsBetween(*hz, expected)), 10.0) << *hz << " Hz against " << expected << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Banks, SoundBankFile, ::testing::ValuesIn(kBankFiles), caseName);
INSTANTIATE_TEST_SUITE_P(Banks, PitchedBankFile, ::testing::ValuesIn(pitchedFiles()), caseName);

TEST(SoundBankFiles, NothingElseIsGenerated)
{
    // A stray file (a mistyped name, a wrong case) would sit unused while the real one is missing.
    std::set<std::string> expected;
    // The set folds repeated rows, so "Box/beertax.wav" is expected once although two pads use it.
    for (const BankFile& f : kBankFiles) expected.insert(f.path);
    std::set<std::string> found;
    const auto root = std::filesystem::path(TESSARUNE_RESOURCE_DIR) / "Sounds";
    // Paths are taken relative to the root with forward slashes, which makes them comparable with
    // the table on every platform.
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file()) found.insert(std::filesystem::relative(e.path(), root).generic_string());
    // Names are compared as strings, so a wrong case fails here even on a file system that would
    // open the file anyway.
    EXPECT_EQ(found, expected);
}

} // namespace
