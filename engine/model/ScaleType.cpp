/*
 * Builds every note table at compile time from one octave of semitones, and maps each scale to its
 * label and table. The tables have static storage, so a span from noteTable stays valid for the
 * whole run. A new scale needs its enum case and raised count, plus an entry in kAllCases,
 * displayName and noteTable.
 */
#include "engine/model/ScaleType.h"

#include <cstddef>

namespace {

// K semitones give 4 * K + 1 notes: the seven of a minor scale make 29.
template <std::size_t K>
constexpr std::array<int, 4 * K + 1> fourOctaves(const std::array<int, K> &semitones)
{
    std::array<int, 4 * K + 1> table{};
    // With the five pentatonic semitones, octave 2 and i = 1 fill index 11 with 3 + 24 = 27.
    for (std::size_t octave = 0; octave < 4; ++octave)
        for (std::size_t i = 0; i < K; ++i)
            table[octave * K + i] = semitones[i] + 12 * static_cast<int>(octave);
    // The loops stop at index 4 * K - 1; this last entry adds the root four octaves up.
    table[4 * K] = 48;
    return table;
}

// K is deduced from the list. Semitones must ascend from 0 and stay below 12, or the finished
// table is no longer in ascending order.
constexpr auto kMinor = fourOctaves(std::array{0, 2, 3, 5, 7, 8, 10});
constexpr auto kMajor = fourOctaves(std::array{0, 2, 4, 5, 7, 9, 11});
constexpr auto kHarmonicMinor = fourOctaves(std::array{0, 2, 3, 5, 7, 8, 11});
constexpr auto kBlues = fourOctaves(std::array{0, 3, 5, 6, 7, 10});
constexpr auto kPentatonic = fourOctaves(std::array{0, 3, 5, 7, 10});
constexpr auto kPhrygian = fourOctaves(std::array{0, 1, 3, 5, 7, 8, 10});
constexpr auto kHijaz = fourOctaves(std::array{0, 1, 4, 5, 7, 8, 10});
constexpr auto kMixolydian = fourOctaves(std::array{0, 2, 4, 5, 7, 9, 10});
constexpr auto kDiminished = fourOctaves(std::array{0, 2, 3, 5, 6, 8, 9, 11});
constexpr auto kChromatic = fourOctaves(std::array{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});

// Must follow raw-value order, so that position i holds the case with raw value i.
constexpr std::array<ScaleType, kScaleTypeCount> kAllCases = {
    ScaleType::Minor, ScaleType::Mazor, ScaleType::MinorHarmoni, ScaleType::PantatoniBlues,
    ScaleType::Pantatoni, ScaleType::Prigi, ScaleType::PrigiHarmoni, ScaleType::Mixolydian,
    ScaleType::Dim, ScaleType::Chromatic,
};

} // namespace

std::optional<ScaleType> scaleTypeFromRawValue(int raw)
{
    // The cast alone would accept any int and give a value that matches no case in the switches
    // below.
    if (raw < 0 || raw >= kScaleTypeCount)
        return std::nullopt;
    return static_cast<ScaleType>(raw);
}

const std::array<ScaleType, kScaleTypeCount> &allScaleTypes()
{
    return kAllCases;
}

QString displayName(ScaleType scale)
{
    // There is no default label, so a compiler that checks enum switches can report a forgotten
    // case.
    switch (scale) {
    case ScaleType::Minor: return QStringLiteral("Minor");
    case ScaleType::Mazor: return QStringLiteral("Major");
    case ScaleType::MinorHarmoni: return QStringLiteral("Harmoni");
    case ScaleType::PantatoniBlues: return QStringLiteral("Blues");
    case ScaleType::Pantatoni: return QStringLiteral("Pantatoni");
    case ScaleType::Prigi: return QStringLiteral("Prig");
    case ScaleType::PrigiHarmoni: return QStringLiteral("Hijaz");
    case ScaleType::Mixolydian: return QStringLiteral("Mixolydian");
    case ScaleType::Dim: return QStringLiteral("diminished");
    case ScaleType::Chromatic: return QStringLiteral("Chromatic");
    }
    return {};
}

std::span<const int> noteTable(ScaleType scale)
{
    switch (scale) {
    case ScaleType::Minor: return kMinor;
    case ScaleType::Mazor: return kMajor;
    case ScaleType::MinorHarmoni: return kHarmonicMinor;
    case ScaleType::PantatoniBlues: return kBlues;
    case ScaleType::Pantatoni: return kPentatonic;
    case ScaleType::Prigi: return kPhrygian;
    case ScaleType::PrigiHarmoni: return kHijaz;
    case ScaleType::Mixolydian: return kMixolydian;
    case ScaleType::Dim: return kDiminished;
    case ScaleType::Chromatic: return kChromatic;
    }
    // Reached only by a value outside the ten cases; callers that index the result still get a
    // filled table.
    return kMinor;
}
