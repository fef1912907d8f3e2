/*
 * Turns channel numbers, the tempo and scale values into what the panels show. The rules are plain
 * functions without state, and the QML singleton forwards to them or to the platform and engine
 * helpers.
 */
#include "panels/PanelRules.h"

#include "engine/model/ScaleManager.h"
#include "engine/model/ScaleType.h"
#include "platform/system/ConsoleLine.h"
#include "platform/system/FormFactor.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace panels {

int soundListChannel(int selectedChannel) { return selectedChannel < 5 ? selectedChannel : 5; }

int channelOnMixerOpen(int selectedChannel) { return selectedChannel >= 6 ? 0 : selectedChannel; }

QString tempoReadout(double tempo)
{
    if (std::isnan(tempo))
        return QStringLiteral("0");
    // Beyond the integers the read-out stops at their ends rather than wrapping.
    constexpr double top = 9223372036854775807.0;
    // As a double, top rounds up to 2^63, one past the largest 64-bit integer. The test below must
    // therefore be >=, since casting 2^63 itself would overflow.
    const double whole = std::trunc(tempo);
    if (whole >= top)
        return QString::number(std::numeric_limits<std::int64_t>::max());
    if (whole <= -top)
        return QString::number(std::numeric_limits<std::int64_t>::min());
    return QString::number(static_cast<std::int64_t>(whole));
}

} // namespace panels

bool PanelRules::isTablet() const { return tessarune::currentFormFactor().idiom == tessarune::DeviceIdiom::tablet; }

QString PanelRules::noteName(int note) const { return ::noteName(note); }

QString PanelRules::scaleName(int scaleRawValue) const
{
    const auto scale = scaleTypeFromRawValue(scaleRawValue);
    // A raw value that matches no scale has no name and gives an empty string.
    return scale ? displayName(*scale) : QString();
}

void PanelRules::print(const QString &line) const { tessarune::printLine(line); }
