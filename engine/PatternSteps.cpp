/*
 * Reads steps from a store it only refers to, and hands out state objects that mirror single steps
 * of it. Nothing here watches the store, so whoever changes it must call storeChanged()
 * afterwards.
 */
#include "engine/PatternSteps.h"

int PatternSteps::barCount(int channel) const
{
    return channel >= 0 && std::size_t(channel) < m_store.size() ? int(m_store[std::size_t(channel)].size()) : 0;
}

int PatternSteps::stepCount(int channel, int bar) const
{
    return bar >= 0 && bar < barCount(channel) ? int(m_store[std::size_t(channel)][std::size_t(bar)].size()) : 0;
}

int PatternSteps::step(int channel, int bar, int step) const
{
    return step >= 0 && step < stepCount(channel, bar)
               ? m_store[std::size_t(channel)][std::size_t(bar)][std::size_t(step)]
               : 0;
}

int PatternSteps::cellIndex(int channel, int bar, int step)
{
    if (channel < 0 || channel >= kChannelCount || bar < 0 || bar >= kBarsPerChannel || step < 0 || step >= kMaxStepsPerBar)
        return -1;
    // Channel 2, bar 1, step 3 gives (2 * 4 + 1) * 8 + 3 = 75.
    return (channel * kBarsPerChannel + bar) * kMaxStepsPerBar + step;
}

StepState *PatternSteps::cell(int channel, int bar, int step)
{
    const int index = cellIndex(channel, bar, step);
    if (index < 0)
        return nullptr;
    StepState *&state = m_cells[std::size_t(index)];
    if (!state) {
        state = new StepState(this);
        // Only a stored 1 is on; a step past the bar's current length reads 0 and shows as off.
        state->setOn(this->step(channel, bar, step) == 1);
    }
    return state;
}

void PatternSteps::storeChanged()
{
    ++m_revision;
    // Cells nobody has asked for are still null and are skipped; the others are up to date before
    // changed() goes out.
    for (int channel = 0; channel < kChannelCount; ++channel)
        for (int bar = 0; bar < kBarsPerChannel; ++bar)
            for (int s = 0; s < kMaxStepsPerBar; ++s)
                if (StepState *state = m_cells[std::size_t(cellIndex(channel, bar, s))])
                    state->setOn(step(channel, bar, s) == 1);
    emit changed();
}
