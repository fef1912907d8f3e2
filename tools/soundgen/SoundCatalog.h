#pragma once
// Every file of the three sound banks, by its path under Sounds/, with the recipe that makes it.
// A file two pads share appears once.

#include "Signal.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace soundgen {

struct SoundRecipe {
    std::string path; // relative to Sounds/, exactly as the banks name it
    std::function<Signal(const std::filesystem::path& scratchDir)> make;
};

const std::vector<SoundRecipe>& soundCatalog();

} // namespace soundgen
