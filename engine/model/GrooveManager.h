#pragma once
// Holder of the factory grooves and the six groove slots. Callers read and assign both arrays directly,
// elements included. At first use slot k is the very object of factory groove k (k = 0-5), not a copy.
// shared() is safe to call first from any thread; the arrays themselves belong to the main thread.

#include "engine/model/Groove.h"

#include <vector>

inline constexpr int kGrooveSlotCount = 6;

class GrooveManager final
{
public:
    static GrooveManager &shared();

    std::vector<GroovePtr> grooveArr;         // the six slots
    std::vector<GroovePtr> fullListGrooveArr; // the eight factory grooves

    GrooveManager(const GrooveManager &) = delete;
    GrooveManager &operator=(const GrooveManager &) = delete;

private:
    GrooveManager();
};
