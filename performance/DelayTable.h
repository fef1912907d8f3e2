#pragma once
// The pad box's delay buttons: six tempo-synced delay times, each a fraction of one 4-beat bar, and the
// feedback of the "Short" and "Long" modes for each of them.

#include <QString>

namespace padbox {

inline constexpr int kDelayTimeButtonCount = 6; // "Off", "1 / 16", "1 / 8", "1 / 4", "1 / 2", "1 bar"
enum FeedbackMode { shortFeedback = 0, longFeedback = 1 };

// The label of delay-time button `index` (0-5).
QString delayTimeLabel(int index);
// Seconds of delay for button `index` at `tempo` BPM: 60 / tempo x 4 x the bar fraction, in single
// precision; "Off" and any other index give 0 and do not read the tempo.
float delayTime(int index, float tempo);
// Feedback in percent: "Short" has its own values for 1-4 and 30 elsewhere; "Long" its own for 0-5 and
// 80 elsewhere. A mode other than 0 counts as "Long".
float feedback(int index, int mode);

} // namespace padbox
