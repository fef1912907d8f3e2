#include "Speech.h"

#include "Filters.h"
#include "Mastering.h"
#include "Pitch.h"
#include "SoundFileWriter.h"

#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace soundgen {

namespace {

bool runEspeak(const Phrase& p, const std::filesystem::path& wav)
{
    // A flat contour makes the phrase sit on one note, so it can be tuned like an instrument.
    const std::string text = p.tuneToHz ? "<speak><prosody range=\"0\">" + p.text + "</prosody></speak>" : p.text;
    std::vector<std::string> args = {"espeak-ng", "-z", "-v", p.voice, "-s", std::to_string(p.wordsPerMinute),
                                     "-p", std::to_string(p.pitch), "-w", wav.string()};
    if (p.tuneToHz) args.push_back("-m");
    args.push_back(text);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) {
        std::cerr << "soundgen: cannot run espeak-ng\n";
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "soundgen: espeak-ng failed for \"" << p.text << "\"\n";
        return false;
    }
    return true;
}

} // namespace

Signal speak(const Phrase& phrase, const std::filesystem::path& scratchDir)
{
    const auto wav = scratchDir / ("phrase-" + std::to_string(std::hash<std::string>{}(phrase.text)) + ".wav");
    if (!runEspeak(phrase, wav)) return {};
    int rate = 0;
    Signal raw = readWav16(wav, rate);
    std::filesystem::remove(wav);
    if (raw.empty() || rate <= 0) {
        std::cerr << "soundgen: unreadable speech for \"" << phrase.text << "\"\n";
        return {};
    }
    double step = static_cast<double>(rate) / kSampleRate;
    if (phrase.tuneToHz) {
        // Speeding the recording up or down by the ratio moves its median pitch onto the target.
        if (const auto measured = medianPitchHz(raw, rate, 60.0, 400.0)) step *= *phrase.tuneToHz / *measured;
    }
    Signal out = resampled(raw, step);
    out = filtered(out, Biquad::Type::HighPass, 70, 0.7); // espeak's low rumble is no use on a pad
    trimSilence(out, -45.0, 20.0);
    return out;
}

} // namespace soundgen
