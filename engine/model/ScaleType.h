#pragma once
// The ten scales of the lead voice: raw values, display names and note tables. Constant data, any thread.
// The enum lives in a Q_NAMESPACE so QML can name the cases (import Tessarune.Model: ScaleTypes.ScaleType.Minor).

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>
#include <span>

namespace ScaleTypes {
Q_NAMESPACE
QML_ELEMENT

// The case names are the ones the rest of the app uses, spelling included.
enum class ScaleType : int {
    Minor = 0,
    Mazor = 1,
    MinorHarmoni = 2,
    PantatoniBlues = 3,
    Pantatoni = 4,
    Prigi = 5,
    PrigiHarmoni = 6,
    Mixolydian = 7,
    Dim = 8,
    Chromatic = 9,
};
Q_ENUM_NS(ScaleType)

} // namespace ScaleTypes

using ScaleType = ScaleTypes::ScaleType;

inline constexpr int kScaleTypeCount = 10;

constexpr int rawValue(ScaleType scale) { return static_cast<int>(scale); }

// The case with that raw value; none outside 0-9.
std::optional<ScaleType> scaleTypeFromRawValue(int raw);

// All cases in raw-value order.
const std::array<ScaleType, kScaleTypeCount> &allScaleTypes();

// "Minor", "Major", "Harmoni", ...: what the scale buttons show.
QString displayName(ScaleType scale);

// The scale's semitones over four octaves, then 48: 4k + 1 ascending entries from 0 to 48.
std::span<const int> noteTable(ScaleType scale);
