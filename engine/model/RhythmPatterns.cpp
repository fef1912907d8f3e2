/*
 * Keeps the patterns as digit strings, parses all of them on the first valid request and
 * afterwards answers from the parsed table. Callers get a copy, so changing a returned pattern
 * leaves the library as it was.
 */
#include "engine/model/RhythmPatterns.h"

#include <array>

namespace {

// Some entries repeat on purpose (0/14, 13/23, 18/20, 21/22): each index is its own button.
constexpr std::array<std::string_view, kRhythmPatternCount> kPatternDigits = {
    "1|1|1|1",                          // 0
    "01|01|01|01",                      // 1
    "00|10|00|10",                      // 2
    "1001|0010|1001|1010",              // 3
    "1101|0010|1001|0010",              // 4
    "1011|1010|1110|1110",              // 5
    "1101|0010|101|010",                // 6
    "10|1|101|010",                     // 7
    "1101|0010|0010|1010",              // 8
    "1101|1011|1101|1011",              // 9
    "100111|100111|100111|111111",      // 10
    "1|111|101|010",                    // 11
    "1101|0010|1101|0010",              // 12
    "101|010|101|010",                  // 13
    "1|1|1|1",                          // 14
    "11|11|11|11",                      // 15
    "111|111|111|111",                  // 16
    "1111|1111|1111|1111",              // 17
    "1001|0010|1001|0010",              // 18
    "1001|0010|0100|1010",              // 19
    "1001|0010|1001|0010",              // 20
    "11011011|01101111|1111|1111",      // 21
    "11011011|01101111|1111|1111",      // 22
    "101|010|101|010",                  // 23
};

const std::array<ChannelPattern, kRhythmPatternCount> &patternTable()
{
    // Initialising a local static is thread-safe in C++, so threads racing for the first pattern
    // still build one table, which is only read from then on. Entry 6, "1101|0010|101|010",
    // becomes bars of 4, 4, 3 and 3 steps.
    static const std::array<ChannelPattern, kRhythmPatternCount> table = [] {
        std::array<ChannelPattern, kRhythmPatternCount> built;
        for (int i = 0; i < kRhythmPatternCount; ++i)
            built[i] = patternFromDigits(kPatternDigits[i]);
        return built;
    }();
    return table;
}

} // namespace

ChannelPattern rhythmPattern(int index)
{
    // The unsigned casts fold both bounds into one test: -1 turns into the largest unsigned value,
    // far above 23.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(kRhythmPatternCount))
        return {};
    return patternTable()[index];
}
