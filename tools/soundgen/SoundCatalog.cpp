/*
 * Builds the table that pairs each sound's path with a function that makes its samples. build()
 * only stores the functions, through plain() for synthesized sounds and spoken() for espeak-ng
 * phrases, so no audio is rendered until a caller invokes a recipe's make. soundCatalog() hands
 * out one shared, constant list.
 */
#include "SoundCatalog.h"

#include "Drums.h"
#include "Speech.h"
#include "Tones.h"

namespace soundgen {

namespace {

using Scratch = const std::filesystem::path&;

// Wraps a generator that needs no scratch directory, ignoring the argument so that both kinds of
// recipe share one signature.
SoundRecipe plain(std::string path, std::function<Signal()> make)
{
    return {std::move(path), [make = std::move(make)](Scratch) { return make(); }};
}

// The phrase is kept inside the recipe, while the directory is used only during the call. A failed
// speak() comes out of make as an empty signal, which the caller has to expect.
SoundRecipe spoken(std::string path, Phrase phrase)
{
    return {std::move(path), [phrase = std::move(phrase)](Scratch dir) { return speak(phrase, dir); }};
}

// Pitched sounds sit on a C so that note 60 plays a C and the key's root note transposes them.
const double C1 = noteHz(24), C2 = noteHz(36), C3 = noteHz(48), C4 = noteHz(60), C5 = noteHz(72);

std::vector<SoundRecipe> build()
{
    std::vector<SoundRecipe> list;
    // Lead bank.
    list.push_back(plain("solo/bell.wav", [] { return fmBell(C5); }));
    list.push_back(plain("solo/Lazonar1.wav", [] { return supersawLead(C4); }));
    // The formants inside vowelLead stay at fixed frequencies whatever the note; at C3 the saw has
    // a harmonic about every 131 Hz to feed them.
    list.push_back(plain("solo/Rv2.WAV", [] { return vowelLead(C3); }));
    // The last argument seeds the noise that starts the string, so each run gives the same
    // samples. Changing it changes the pluck.
    list.push_back(plain("solo/guitar1.wav", [] { return pluckedString(C3, 3.5, 0.998, 0.7, 101); }));
    list.push_back(plain("solo/Korg_a.wav", [] { return analogLead(C4); }));

    // Drum bank: kicks.
    list.push_back(plain("Drums/kick1.wav", [] { return kick({48, 110, 0.035, 0.3, 1.0, 0.3, 0.9}, 1); }));
    list.push_back(plain("Drums/kick2.wav", [] { return kick({58, 200, 0.02, 0.18, 3.0, 0.5, 0.5}, 2); }));
    list.push_back(plain("Drums/kick_3.wav", [] { return kick({44, 80, 0.06, 0.55, 1.0, 0.1, 1.5}, 3); }));
    list.push_back(plain("Drums/kick4.wav", [] { return kick({70, 320, 0.01, 0.1, 1.5, 0.9, 0.35}, 4); }));
    // Always played an octave up, so it is made an octave down.
    list.push_back(plain("Drums/ConvexKick.wav", [] { return kick({36, 70, 0.05, 0.4, 2.5, 0.2, 1.2}, 5); }));
    list.push_back(plain("Drums/kick558.WAV", [] { return kick({C2, 120, 0.015, 0.5, 1.0, 0.2, 1.2}, 6); }));
    list.push_back(plain("Drums/KickYeal.wav", [] { return kick({52, 260, 0.03, 0.25, 8.0, 0.3, 0.6}, 7); }));
    // Hats, tambourine.
    list.push_back(plain("Drums/hat_4.wav", [] { return noiseHit({7000, 11000, 1.2, 0.035, 0.25}, 8); }));
    list.push_back(plain("Drums/hat1.wav", [] { return metalHat(0.05, 0.3, 9); }));
    list.push_back(plain("Drums/hat3.wav", [] { return noiseHit({8500, 0, 1, 0.07, 0.4}, 10); }));
    list.push_back(plain("Drums/open2.wav", [] { return metalHat(0.3, 1.2, 11); }));
    list.push_back(plain("Drums/OPEN1.WAV", [] { return noiseHit({6500, 9000, 0.8, 0.4, 1.4}, 12); }));
    list.push_back(plain("Drums/tamborin.WAV", [] { return tambourine(13); }));
    // Snares, clap, glass.
    list.push_back(plain("Drums/BRIGHT.WAV", [] { return snare({210, 0.08, 0.18, 2500, 0.6, 1.5, 0.6}, 14); }));
    list.push_back(plain("Drums/QK_FG Noise Snare.wav", [] { return snare({180, 0.03, 0.25, 900, 0.2, 1.0, 0.7}, 15); }));
    list.push_back(plain("Drums/snare.wav", [] { return snare({185, 0.1, 0.15, 1500, 0.9, 1.0, 0.55}, 16); }));
    list.push_back(plain("Drums/snare4.wav", [] { return snare({240, 0.05, 0.08, 3000, 0.8, 3.0, 0.35}, 17); }));
    list.push_back(plain("Drums/808_CLAP.WAV", [] { return clap(18); }));
    list.push_back(plain("Drums/glass.wav", [] { return glass(19); }));
    // Basses and other pitched drum-channel sounds.
    list.push_back(plain("Drums/bass_note.wav", [] { return sineBass(C2); }));
    list.push_back(plain("Drums/bass2.wav", [] { return sawBass(C2); }));
    list.push_back(plain("Drums/bass3.wav", [] { return squareBass(C2); }));
    list.push_back(plain("Drums/bass4.wav", [] { return fmBass(C2); }));
    // An octave below the other basses, about 32.7 Hz; subBass mixes in some of the octave above,
    // 65.4 Hz.
    list.push_back(plain("Drums/bass5.wav", [] { return subBass(C1); }));
    list.push_back(plain("Drums/bass6.wav", [] { return acidBass(C2); }));
    list.push_back(plain("Drums/cw.wav", [] { return wobbleBass(C2); }));
    list.push_back(plain("Drums/Mix4.wav", [] { return layeredBass(C2, 20); }));
    // The lower loop gain makes this string die faster than solo/guitar1. One second at C3 is
    // about 131 trips round the loop, and 0.985 to that power leaves 0.14, where 0.998 leaves
    // 0.77.
    list.push_back(plain("Drums/guitar.wav", [] { return pluckedString(C3, 1.2, 0.985, 0.5, 21); }));
    list.push_back(plain("Drums/PIPEHIT3.WAV", [] { return pipeHit(C4); }));
    list.push_back(plain("Drums/crash1.wav", [] { return crash(0.55, 4000, 1.9, 22); }));
    list.push_back(plain("Drums/CRASH3.WAV", [] { return crash(0.4, 5500, 1.6, 23); }));

    // Pad bank.
    list.push_back(spoken("Box/coron_new.wav", {"coron", "en-us+m3", 130, 45, {}}));
    // The empty braces leave tuneToHz unset, so speak() keeps the voice's own intonation and does
    // not retune it.
    list.push_back(spoken("Box/some_note.wav", {"some note", "en-us+f2", 140, 55, {}}));
    // Here C3 is copied into the phrase while the list is built, whereas the lambdas above read
    // their constants when make runs. Setting it turns on the flat contour and the retuning in
    // speak().
    list.push_back(spoken("Box/ive-been-doing.wav", {"I've been doing", "en-us", 140, 82, C3}));
    list.push_back(spoken("Box/beertax.wav", {"beer tax", "en+m1", 140, 35, {}}));
    list.push_back(spoken("Box/speech.wav", {"speech", "en-us+f4", 130, 60, {}}));
    // The recipe still returns plain samples; the extension in the path is what selects MP3 when
    // the file is written.
    list.push_back(spoken("Box/Voicy_when a week ago today.mp3", {"when a week ago today", "en-gb+f3", 160, 50, {}}));
    // At 150 bpm a beat lasts 0.4 s, so the fall takes 3.2 s and the whole sound 3.45 s.
    list.push_back(plain("Box/distorted-falling-down-sweeper_150bpm_C_minor.wav", [] { return fallingSweep(150); }));
    list.push_back(plain("Box/DJMixSource Hits & Stabs 081.wav", [] { return minorStab(24); }));
    return list;
}

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep
// references into it.
const std::vector<SoundRecipe>& soundCatalog()
{
    static const std::vector<SoundRecipe> catalog = build();
    return catalog;
}

} // namespace soundgen
