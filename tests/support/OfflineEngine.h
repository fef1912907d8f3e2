#pragma once
// Engine options for a test that plays into the offline device: sequencer events delivered inline with the
// block that queued them, and no LFO timer thread, so the test alone moves time.

#include "engine/EngineOptions.h"

inline EngineOptions offlineEngine()
{
    EngineOptions options;
    options.device = EngineOptions::Device::Offline;
    options.inlineSequencerEvents = true;
    options.startLfoTimer = false;
    return options;
}
