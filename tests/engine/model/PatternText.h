#pragma once
// Writes a pattern back in the "1101|0010" form the tables use, so expectations read like the tables.

#include "engine/model/PatternTypes.h"

#include <string>

inline std::string digits(const ChannelPattern &pattern)
{
    std::string text;
    for (const PatternBar &bar : pattern) {
        if (!text.empty())
            text += '|';
        for (int step : bar)
            text += static_cast<char>('0' + step);
    }
    return text;
}
