/*
 * Looks up labels, bar fractions and feedback in fixed tables by button index, with a fallback for
 * an index outside them.
 */
#include "performance/DelayTable.h"

#include <array>

namespace padbox {
namespace {

constexpr std::array<const char *, kDelayTimeButtonCount> kLabels{"Off", "1 / 16", "1 / 8", "1 / 4", "1 / 2", "1 bar"};
constexpr std::array<float, kDelayTimeButtonCount> kBarFractions{0.0f, 0.0625f, 0.125f, 0.25f, 0.5f, 1.0f};
constexpr std::array<float, 4> kShortFeedback{50, 45, 40, 35}; // buttons 1-4
constexpr std::array<float, kDelayTimeButtonCount> kLongFeedback{90, 92, 89, 86, 83, 80};

bool isButton(int index)
{
    return index >= 0 && index < kDelayTimeButtonCount;
}

} // namespace

QString delayTimeLabel(int index)
{
    return isButton(index) ? QString::fromLatin1(kLabels[std::size_t(index)]) : QString();
}

float delayTime(int index, float tempo)
{
    // "Off" returns before the division, since at tempo 0 infinity times 0 would not be a number.
    if (!isButton(index) || index == 0)
        return 0.0f;
    // At 120 BPM button 3 gives 60 / 120 x 4 x 0.25 = 0.5 s.
    return 60.0f / tempo * 4.0f * kBarFractions[std::size_t(index)];
}

float feedback(int index, int mode)
{
    // The short table starts at button 1, hence the shift: button 2 reads element 1, which is 45.
    if (mode == shortFeedback)
        return index >= 1 && index <= 4 ? kShortFeedback[std::size_t(index - 1)] : 30.0f;
    return isButton(index) ? kLongFeedback[std::size_t(index)] : 80.0f;
}

} // namespace padbox
