#pragma once
// The three fixed sample banks: lead (5), drum (31) and pad (12) sounds, in table order. The drum order is
// stored data: grooves refer to drum sounds by index.

#include <array>
#include <optional>
#include <string_view>

namespace banks {

struct SamplerSpec
{
    std::string_view name;
    std::string_view filePath; // below "Sounds/"
    bool canChangePitch = false;
    std::optional<int> fixPitch;
};

extern const std::array<SamplerSpec, 5> kLeadBank;
extern const std::array<SamplerSpec, 31> kDrumBank;
extern const std::array<SamplerSpec, 12> kPadBank;

// Pads 0-3 take the user's own voice recordings.
inline constexpr int kVoicePadCount = 4;

// The note a drum hit plays: the key's root (60 + rootNote) for pitched sounds, else the fixed pitch or 60.
int drumNote(const SamplerSpec &spec, int rootNote);
// A channel volume as a hit's velocity: the fraction dropped, kept within 0..255.
int drumVelocity(float volume);

} // namespace banks
