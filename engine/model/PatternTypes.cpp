/*
 * Collects digits into bars; any character other than 0 or 1 ends the current bar, and repeated
 * separators add none.
 */
#include "engine/model/PatternTypes.h"

ChannelPattern patternFromDigits(std::string_view text)
{
    ChannelPattern bars;
    PatternBar bar;
    for (char c : text) {
        if (c == '0' || c == '1') {
            bar.push_back(c - '0');
        } else if (!bar.empty()) {
            bars.push_back(std::move(bar));
            bar.clear();
        }
    }
    // The last bar usually has no separator after it.
    if (!bar.empty())
        bars.push_back(std::move(bar));
    return bars;
}
