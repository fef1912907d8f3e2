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

void TestEngine::releaseImageTextures(QQuickWindow *window)
{
    if (!window)
        return;
    window->releaseResources(); // empties the pixmap cache of images no item shows
    window->grabWindow();       // one frame, which deletes their textures
}
