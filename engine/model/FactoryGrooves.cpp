/*
 * Keeps the built-in grooves as a compact constant table and expands it into Groove objects on
 * request. Each row writes its steps and channel flags as strings of digits, which
 * makeFactoryGrooves turns into vectors and patterns. The table itself is never handed out, so
 * editing a returned groove changes neither the table nor the result of a later call.
 */
#include "engine/model/FactoryGrooves.h"

#include <array>
#include <string_view>

namespace {

// One table row. The fixed array sizes make the compiler reject a row with too many values, but a
// row with too few is silently filled with zeros or empty strings.
struct FactoryGroove
{
    const char *name;
    std::array<float, 9> vol;
    std::array<int, 6> sounds;
    // "1000001" lets only channels 0 and 6 play. The flags end up in Groove::muteArr, where true
    // also means playing.
    std::string_view channelFlags; // channels 0-6, '1' = plays
    // Steps are written in groups parted by blanks. Groups may differ in length, even within a
    // channel: Triplet's channel 5 has three groups of three digits and one of six.
    std::array<std::string_view, 7> channels;
};

// Channel 6 is the same everywhere: the lead pattern a groove brings when it is loaded whole.
constexpr std::string_view kLead = "1001 0010 1001 1010";

// Row order matters: GrooveManager fills its six slots from the first six rows. The sounds are
// indexes into banks::kDrumBank, so Trance's 0, 10, 7, 15, 19, 12 are Kick1, Open2, Hat4, Snare3,
// Bass1 and Tamborin. "OFFBEAT" and "OffBeat" are two grooves whose names differ only in case.
const std::array<FactoryGroove, kFactoryGrooveCount> kFactory = {{
    {"Trance", {100, 50, 77, 70, 50, 50, 47, 100, 100}, {0, 10, 7, 15, 19, 12}, "1000001",
     {"1000 1000 1000 1000", "0010 0010 0010 0010", "1101 1101 1101 1101", "0000 1000 0001 0010",
      "0010 0101 0010 0101", "0010 1111 1001 0010", kLead}},
    {"OFFBEAT", {100, 50, 77, 80, 50, 90, 47, 100, 100}, {0, 10, 7, 14, 19, 12}, "1100101",
     {"1000 1000 1000 1000", "0010 0010 0010 0010", "1101 1101 1101 1101", "0000 1000 0000 1000",
      "0010 0010 0010 0010", "0010 1111 1001 0010", kLead}},
    {"Psy", {100, 50, 40, 80, 60, 80, 40, 100, 100}, {0, 10, 7, 14, 19, 12}, "1110101",
     {"1000 1000 1000 1000", "0010 0010 0010 0010", "1111 1111 1111 1111", "0000 1000 0000 1000",
      "0011 0011 0011 0011", "1011 0111 1001 1001", kLead}},
    {"Triplet", {50, 30, 60, 50, 70, 45, 40, 100, 100}, {6, 11, 7, 14, 19, 25}, "1011101",
     {"100 100 100 100", "101 010 101 010", "111 111 111 111", "0000 1000 0000 1000", "011 011 011 011",
      "011 111 011 101111", kLead}},
    {"Swing", {100, 50, 80, 60, 60, 40, 40, 100, 100}, {0, 10, 7, 16, 19, 26}, "1101101",
     {"1000 1000 1000 1000", "0010 0010 0010 0010", "1101 1101 1101 1101", "0000 1000 0000 1000",
      "1111 1111 1111 100111", "1001 0010 0001 1010", kLead}},
    {"Rock", {100, 60, 60, 80, 40, 20, 40, 100, 100}, {0, 10, 7, 16, 19, 26}, "1101111",
     {"1000 0001 1010 0010", "1000 0000 0000 0010", "1101 1101 1101 1101", "0000 1000 0000 1000",
      "1010 1010 1010 1010", "1000 0000 0000 0000", kLead}},
    {"Rgton", {100, 60, 60, 80, 40, 40, 40, 100, 100}, {0, 10, 7, 15, 24, 29}, "1101111",
     {"1000 1000 1000 1000", "0010 0010 0010 0010", "1001 0010 0010 1000", "0001 0010 0001 0010",
      "1001 0010 1001 1010", "1000 0000 0000 0000", kLead}},
    {"OffBeat", {100, 80, 80, 115, 47, 20, 47, 100, 100}, {0, 1, 2, 3, 4, 5}, "1111111",
     {"1000 1000 1000 1000", "0010 0010 0010 0010", "1101 1101 1101 1101", "0000 1000 0000 1000",
      "0010 0010 0010 0010", "1000 0000 0000 0000", kLead}},
}};

} // namespace

std::vector<GroovePtr> makeFactoryGrooves()
{
    std::vector<GroovePtr> grooves;
    grooves.reserve(kFactory.size());
    for (const FactoryGroove &f : kFactory) {
        std::vector<bool> flags;
        for (char c : f.channelFlags)
            flags.push_back(c == '1');
        ChannelsPatterns patterns;
        for (std::string_view channel : f.channels)
            patterns.push_back(patternFromDigits(channel));
        // The braced iterator pairs copy the fixed arrays into new vectors. The flags and patterns
        // can be moved because each pass of the loop builds its own.
        grooves.push_back(makeGroove(QString::fromLatin1(f.name), {f.vol.begin(), f.vol.end()},
                                     {f.sounds.begin(), f.sounds.end()}, std::move(flags), std::move(patterns)));
    }
    return grooves;
}
