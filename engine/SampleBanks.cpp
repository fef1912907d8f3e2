/*
 * Defines the sound tables and turns a table entry and a channel's settings into the note and
 * velocity of a hit. The tables are const, so other files can link to them only because the
 * included header declares them extern first. Both functions are pure: drumNote works from the
 * entry and the root, drumVelocity from the volume alone.
 */
#include "engine/SampleBanks.h"

#include <algorithm>
#include <cmath>

namespace banks {

const std::array<SamplerSpec, 5> kLeadBank{{
    {"bell", "solo/bell.wav", true, {}},
    {"Lazonar1", "solo/Lazonar1.wav", true, {}},
    {"qqq_a", "solo/Rv2.WAV", true, {}},
    {"guitar1", "solo/guitar1.wav", true, {}},
    {"Korg_a", "solo/Korg_a.wav", true, {}},
}};

// Inserting or reordering entries changes what grooves play: sounds 0, 10 and 7 of a groove mean
// Kick1, Open2 and Hat4 here. Kick5 alone has a fixed pitch, 72, an octave above the default 60.
const std::array<SamplerSpec, 31> kDrumBank{{
    {"Kick1", "Drums/kick1.wav", false, {}},
    {"Kick2", "Drums/kick2.wav", false, {}},
    {"Kick3", "Drums/kick_3.wav", false, {}},
    {"Kick4", "Drums/kick4.wav", false, {}},
    {"Kick5", "Drums/ConvexKick.wav", false, 72},
    {"Kick6", "Drums/kick558.WAV", true, {}},
    {"Kick7", "Drums/KickYeal.wav", false, {}},
    {"Hat4", "Drums/hat_4.wav", false, {}},
    {"Hat1", "Drums/hat1.wav", false, {}},
    {"Hat3", "Drums/hat3.wav", false, {}},
    {"Open2", "Drums/open2.wav", false, {}},
    {"Open1", "Drums/OPEN1.WAV", false, {}},
    {"Tamborin", "Drums/tamborin.WAV", false, {}},
    {"Snare1", "Drums/BRIGHT.WAV", false, {}},
    {"Snare2", "Drums/QK_FG Noise Snare.wav", false, {}},
    {"Snare3", "Drums/snare.wav", false, {}},
    {"Snare4", "Drums/snare4.wav", false, {}},
    {"Clap", "Drums/808_CLAP.WAV", false, {}},
    {"Glass", "Drums/glass.wav", false, {}},
    {"Bass1", "Drums/bass_note.wav", true, {}},
    {"Bass2", "Drums/bass2.wav", true, {}},
    {"Bass3", "Drums/bass3.wav", true, {}},
    {"Bass4", "Drums/bass4.wav", true, {}},
    {"Bass5", "Drums/bass5.wav", true, {}},
    {"Bass6", "Drums/bass6.wav", true, {}},
    {"cw", "Drums/cw.wav", true, {}},
    {"Mix", "Drums/Mix4.wav", true, {}},
    {"Guitar", "Drums/guitar.wav", true, {}},
    {"Pipe", "Drums/PIPEHIT3.WAV", true, {}},
    {"Crash", "Drums/crash1.wav", false, {}},
    {"Crash2", "Drums/CRASH3.WAV", false, {}},
}};

// Pads 6 and 10 carry people's names of our own choosing.
const std::array<SamplerSpec, 12> kPadBank{{
    {"User_1", "Box/coron_new.wav", false, {}},
    {"User_2", "Box/some_note.wav", false, {}},
    {"User_3", "Box/ive-been-doing.wav", false, {}},
    {"User_4", "Box/beertax.wav", false, {}},
    {"Some note", "Box/some_note.wav", false, {}},
    {"Speech", "Box/speech.wav", false, {}},
    {"Wilma", "Box/Voicy_when a week ago today.mp3", false, {}},
    {"Sweeper", "Box/distorted-falling-down-sweeper_150bpm_C_minor.wav", false, {}},
    {"Coron", "Box/coron_new.wav", false, {}},
    {"Doing", "Box/ive-been-doing.wav", true, {}},
    {"Otto Brand", "Box/beertax.wav", false, {}},
    {"Big", "Box/DJMixSource Hits & Stabs 081.wav", false, {}},
}};

int drumNote(const SamplerSpec &spec, int rootNote)
{
    // A pitched sound ignores fixPitch. Root 5 gives 65; root -70 gives -10, which is raised to 0.
    if (spec.canChangePitch)
        return std::clamp(rootNote + 60, 0, 255);
    // The root has no effect here: Kick5 gives 72 and Kick1 gives 60 in every key.
    return spec.fixPitch.value_or(60);
}

int drumVelocity(float volume)
{
    // Must come before the cast, because converting NaN or infinity to int is undefined.
    if (!std::isfinite(volume))
        return 0;
    // 77.9 becomes 77, -3.5 becomes 0 and 300 becomes 255.
    return std::clamp(static_cast<int>(std::trunc(volume)), 0, 255);
}

} // namespace banks
