#pragma once
// How an engine is made. The app uses the defaults; tests render offline, deliver sequencer events inline and
// keep their files in temporary folders.

#include "platform/dispatch/Clock.h"
#include "platform/system/RandomSource.h"

#include <QString>

#include <memory>

struct EngineOptions
{
    enum class Device {
        System,  // the sound card, or a silent clock when there is none
        Offline, // nothing renders until the caller asks (tests and benchmarks)
    };
    Device device = Device::System;

    // Sequencer events reach the note callback only when deliverSequencerEvents() is called, so a test
    // renders and delivers block by block, to the sample.
    bool inlineSequencerEvents = false;

    QString resourcesDirectory; // the folder holding "Sounds/"; empty: the app's resources
    QString documentsDirectory; // where the user's voice recordings live; empty: the app's Documents folder

    bool startLfoTimer = true;

    // The motion samples come only from the test (through the motion manager), with a gyroscope present.
    bool simulatedMotion = false;

    // Time, timers and the main queue; null: the system clock. Tests pass a ManualClock.
    std::shared_ptr<tessarune::Clock> clock;
    // The shake's draws; null: seeded from the system's entropy.
    std::shared_ptr<tessarune::RandomSource> random;
};
