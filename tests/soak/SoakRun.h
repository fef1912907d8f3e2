#pragma once
// A long seeded performance on the whole engine: an offline device rendered block by block on a manual clock,
// driven by a random player over everything the screens let a performer do, with the checks a listener and a
// user would make after every block. Used by the soak test and by the memory benchmark.

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace soak {

struct Settings
{
    std::uint32_t seed = 1;
    double audioSeconds = 60.0;
    // Sequenced-hit probes: every this many seconds of audio the player stops and checks a bar of kicks.
    double probeEverySeconds = 300.0;
    QString resourcesDirectory; // holds Sounds/
    QString documentsDirectory;
    QString storeFile;          // the saved grooves
};

struct Report
{
    std::int64_t blocks = 0;
    std::int64_t operations = 0;
    int probes = 0;
    int savedGrooves = 0;
    std::size_t maxMainQueueBacklog = 0;
    // The heap in use less the sound the two loop takes hold (a take may last minutes, by design).
    long baselineHeapKb = 0; // after the first minute of audio
    long finalHeapKb = 0;
    long finalResidentKb = 0;
    long peakResidentKb = 0;
    // The largest distance, in frames, between a probe's kick and its grid sample (-1: a kick went unheard).
    std::int64_t worstHitErrorFrames = 0;
    std::vector<std::string> failures; // empty when every check held
};

// Runs the whole scenario; `failures` says what broke first (it stops at the first failed check).
Report run(const Settings &settings);

// Frames per 128-frame block of the run, and the checks' bounds.
inline constexpr int kBlockFrames = 128;
// The output's bound: +24 dBFS. The mix has no limiter, so seven loud drum channels at full bus level and a fast
// tempo, or pads piling up in the dub delay's long feedback, sum past 4 by design (the device clips at 1); a
// node gone unstable leaves any bound behind within a block or two.
inline constexpr float kSampleLimit = 16.0f;
inline constexpr std::size_t kMainQueueLimit = 2000;

} // namespace soak
