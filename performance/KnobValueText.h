#pragma once
// What the pad box's "Rate" and "Pitch" columns show under their knobs: the value text and whether the
// value sits at its neutral point (the orange square). The texts show the true value, also where the dub
// delay drives it past the knob's range.

#include <QString>

namespace padbox {

QString rateText(float rate);   // "%.2f"
QString pitchText(float pitch); // truncated toward zero, "%lld"
inline bool isNeutralRate(float rate) { return rate == 1.0f; }
inline bool isNeutralPitch(float pitch) { return pitch == 0.0f; }

} // namespace padbox
