#pragma once
// Short spoken phrases from the espeak-ng command, cleaned up and brought to our sample rate.

#include "Signal.h"

#include <filesystem>
#include <optional>
#include <string>

namespace soundgen {

struct Phrase {
    std::string text;
    std::string voice = "en-us";
    int wordsPerMinute = 150;
    int pitch = 50;             // espeak-ng's 0-99 scale
    std::optional<double> tuneToHz; // speak on one pitch and retune the result to exactly this
};

// Empty on failure (espeak-ng missing or failing), with a message on stderr.
Signal speak(const Phrase& phrase, const std::filesystem::path& scratchDir);

} // namespace soundgen
