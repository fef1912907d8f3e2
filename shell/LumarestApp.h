#pragma once
// The app's start-up before any window exists, in order: the audio buffer length, the audio session for
// playing and recording, the look of segmented controls and the fixed text size. The window itself is
// Main.qml. Main thread, after the QGuiApplication exists.

#include "platform/system/AudioSession.h"

class QQmlEngine;
class NQAudioManager;

class LumarestApp
{
public:
    // mix with others, duck others, default to speaker, Bluetooth A2DP.
    static constexpr unsigned sessionOptions = tessarune::AudioSession::mixWithOthers | tessarune::AudioSession::duckOthers
                                               | tessarune::AudioSession::defaultToSpeaker
                                               | tessarune::AudioSession::allowBluetoothA2DP;

    explicit LumarestApp(tessarune::AudioSession &session = tessarune::AudioSession::sharedInstance());

    // Asks for the buffer duration, then the category, then activation, each only after the one before
    // was taken. The first refusal is printed as one line and ends the chain; returns whether all three
    // were taken.
    static bool configureAudioSession(tessarune::AudioSession &session);
    static void configureSegmentedControlAppearance();
    static void fixTextSize();
};

namespace tessarune::store {
class ModelContext;
}

namespace shell {

// What every QML engine of the app needs (the app's and the QML tests'): the UI foundation and, when given,
// the saved grooves' store, which the groove views read typed as `GrooveStore.modelContext`. The engine itself reaches the views typed: the root view takes
// it as its required property `conductor` and hands it down.
void prepareQmlEngine(QQmlEngine &engine, tessarune::store::ModelContext *groovesContext = nullptr);

} // namespace shell
