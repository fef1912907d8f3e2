/*
 * Tests a groove against its rules in a fixed order and returns the text for the first one broken,
 * so a groove with several faults reports just one. Each list has its length tested before its
 * entries. The groove's name is not looked at.
 */
#include "engine/model/GrooveValidation.h"

#include <cmath>

QString grooveProblem(const Groove &groove)
{
    // A minimum only, while the other lists must match their count exactly. Extra entries are
    // allowed but still range-checked below.
    if (groove.volArr.size() < static_cast<std::size_t>(kChannelCount))
        return QStringLiteral("volArr has %1 entries, needs %2").arg(groove.volArr.size()).arg(kChannelCount);
    for (std::size_t i = 0; i < groove.volArr.size(); ++i) {
        const float v = groove.volArr[i];
        // NaN compares false with both bounds, so without isfinite it would pass.
        if (!std::isfinite(v) || v < 0.0f || v > 127.0f)
            return QStringLiteral("volArr[%1] is %2, outside 0-127").arg(i).arg(v);
    }

    if (groove.soundNumbersArr.size() != static_cast<std::size_t>(kDrumChannelCount))
        return QStringLiteral("soundNumbersArr has %1 entries, needs %2")
            .arg(groove.soundNumbersArr.size())
            .arg(kDrumChannelCount);
    for (std::size_t i = 0; i < groove.soundNumbersArr.size(); ++i) {
        const int sound = groove.soundNumbersArr[i];
        if (sound < 0 || sound >= kDrumSoundCount)
            return QStringLiteral("soundNumbersArr[%1] is %2, outside 0-%3").arg(i).arg(sound).arg(kDrumSoundCount - 1);
    }

    if (groove.muteArr.size() != static_cast<std::size_t>(kChannelCount))
        return QStringLiteral("muteArr has %1 entries, needs %2").arg(groove.muteArr.size()).arg(kChannelCount);

    const auto &channels = groove.channelsPatternsArr;
    if (channels.size() != static_cast<std::size_t>(kChannelCount))
        return QStringLiteral("channelsPatternsArr has %1 channels, needs %2").arg(channels.size()).arg(kChannelCount);
    for (std::size_t c = 0; c < channels.size(); ++c) {
        if (channels[c].size() != static_cast<std::size_t>(kBarsPerChannel))
            return QStringLiteral("channel %1 has %2 bars, needs %3").arg(c).arg(channels[c].size()).arg(kBarsPerChannel);
        for (std::size_t b = 0; b < channels[c].size(); ++b) {
            const auto &bar = channels[c][b];
            // Bars are judged one by one: a one-step bar may sit beside an eight-step bar in the
            // same channel.
            if (bar.empty() || bar.size() > static_cast<std::size_t>(kMaxStepsPerBar))
                return QStringLiteral("channel %1 bar %2 has %3 steps, needs 1-%4")
                    .arg(c)
                    .arg(b)
                    .arg(bar.size())
                    .arg(kMaxStepsPerBar);
            for (int step : bar)
                if (step != 0 && step != 1)
                    return QStringLiteral("channel %1 bar %2 holds step value %3").arg(c).arg(b).arg(step);
        }
    }
    return {};
}
