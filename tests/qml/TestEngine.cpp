/*
 * Lets the QML tests drive the one shared engine: render audio, hold its timer, and save and
 * restore its properties. Calls that need the engine go through a static pointer and do nothing
 * while it is null. Both render calls deliver the sequencer events before they return, so a test
 * can check the effect of notes straight away.
 */
#include "tests/qml/TestEngine.h"

#include <QCoreApplication>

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
    // Delivery follows the render because rendering is what produces the events.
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

void TestEngine::holdLfoTimer(bool held)
{
    if (!s_conductor)
        return;
    if (!held) {
        s_conductor->startLfoTimer();
        return;
    }
    s_conductor->stopLfoTimer();
    // Draining comes after the stop; the other way round, a tick could still be posted after the
    // drain.
    QCoreApplication::processEvents();
}

double TestEngine::renderPeak(int frames)
{
    if (!s_conductor || frames <= 0)
        return 0.0;
    const std::vector<float> played = s_conductor->engin().renderOffline(frames);
    s_conductor->deliverSequencerEvents();
    float peak = 0.0f;
    // The buffer holds both channels, so the peak is that of the louder one.
    for (const float sample : played)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

QString TestEngine::shotPath(const QString &name) const
{
    const QString dir = qEnvironmentVariable("TESSARUNE_SHOT_DIR");
    return dir.isEmpty() ? QString() : QDir(dir).filePath(name);
}

QVariantList TestEngine::snapshot(const QStringList &names) const
{
    QVariantList taken;
    if (!s_conductor)
        return taken;
    for (const QString &name : names) {
        const QVariant value = s_conductor->property(name.toUtf8().constData());
        // An unknown name only warns; its pair still goes into the list, with an invalid value.
        if (!value.isValid())
            qWarning("TestEngine.snapshot: the engine has no property %s", qPrintable(name));
        // The outer QVariant keeps the pair together as one entry: given a bare list, append would
        // add name and value as two separate items.
        taken.append(QVariant(QVariantList{name, value}));
    }
    return taken;
}

void TestEngine::restore(const QVariantList &snapshot)
{
    if (!s_conductor)
        return;
    for (const QVariant &entry : snapshot) {
        const QVariantList pair = entry.toList();
        // The list has been through QML, so an entry that is not a name and value pair is skipped.
        if (pair.size() == 2)
            s_conductor->setProperty(pair[0].toString().toUtf8().constData(), pair[1]);
    }
}
