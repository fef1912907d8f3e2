#include "tests/qml/TestEngine.h"

#include "platform/audio/AudioEngine.h"

NQAudioManager *TestEngine::s_conductor = nullptr;

void TestEngine::render(int frames)
{
    if (!s_conductor || frames <= 0)
        return;
    s_conductor->engin().renderOffline(frames);
    s_conductor->deliverSequencerEvents();
}
