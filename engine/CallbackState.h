#pragma once
// What the engine's other threads read of its state. The main thread writes it, from the published setters;
// the note callback, the lead voice on the global queue and the LFO timer read it, never the Qt values.

#include <array>
#include <atomic>

// What the note callback thread may read, written only by the main thread.
struct CallbackState
{
    std::atomic<bool> isPlayButtonOn{false};
    std::atomic<bool> isHold{false};
    std::atomic<bool> isGyroOn{false};
    std::atomic<bool> isTouching{false};
    std::atomic<int> selectedChannel{0};
    std::atomic<int> rootNote{0};
    std::array<std::atomic<bool>, 8> activeChannel{};
    std::array<std::atomic<bool>, 8> sideChained{};
    std::array<std::atomic<int>, 6> soundNumbers{};
    std::array<std::atomic<float>, 9> volumes{};
    std::array<std::array<std::atomic<int>, 4>, 7> barSteps{}; // steps per bar, 0 = no such bar
    // Read by the lead voice off the main thread (touch notes run on the global queue).
    std::atomic<bool> isGateMode{false};
    std::atomic<int> soloSoundIndex{0};
    std::atomic<int> scale{0};
    std::atomic<double> pointX{0.0};
    std::atomic<double> pointY{0.0};
    std::atomic<double> accelerationZ{0.0};
    // Read by the LFO timer's thread.
    std::atomic<float> lfoIndex{0.0f};
    std::atomic<float> tempo{120.0f};
    std::atomic<bool> isDubDelay{false};
};

// One loop take's flags: armed by the loop screen, advanced by the bar clock on the callback thread.
struct LoopTake
{
    std::atomic<bool> armed{false};
    std::atomic<bool> recording{false};
    std::atomic<bool> done{false};
};
