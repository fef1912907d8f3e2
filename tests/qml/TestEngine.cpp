#include "tests/qml/TestEngine.h"

#include "platform/audio/AudioEngine.h"
#include "platform/dispatch/GlobalQueue.h"

#include <QDir>

#include <algorithm>
#include <cmath>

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

void TestEngine::finishTouchNotes()
{
    tessarune::GlobalQueue::shared().waitIdle();
}

double TestEngine::renderPeak(int frames)
{
    if (!s_conductor || frames <= 0)
        return 0.0;
    const std::vector<float> played = s_conductor->engin().renderOffline(frames);
    s_conductor->deliverSequencerEvents();
    float peak = 0.0f;
    for (const float sample : played)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

QString TestEngine::shotPath(const QString &name) const
{
    const QString dir = qEnvironmentVariable("TESSARUNE_SHOT_DIR");
    return dir.isEmpty() ? QString() : QDir(dir).filePath(name);
}
