/*
 * Applies the process-wide audio and look settings in one constructor, and separately readies a
 * QML engine with the UI foundation and the groove store. The buffer length is set first because
 * the session is then asked for the duration AudioBufferSettings reports. A refused session
 * request is printed and start-up goes on.
 */
#include "shell/LumarestApp.h"

#include "engine/AudioManager.h"
#include "panels/GrooveStore.h"
#include "platform/store/ModelContext.h"
#include "platform/system/AudioBufferSettings.h"
#include "platform/system/ConsoleLine.h"
#include "platform/ui/SegmentedControlAppearance.h"
#include "platform/ui/UiSetup.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>

using tessarune::AudioBufferSettings;
using tessarune::AudioSession;

namespace {

// The body size of the medium text-size category; the desktop's own font settings don't apply.
constexpr int fixedBodyPixelSize = 17;

// An empty optional means success, which lets requests be chained with && and stop at the first
// refusal.
bool taken(const std::optional<AudioSession::Error> &error)
{
    if (!error)
        return true;
    // Line breaks in the description become spaces, so one refusal stays one console line.
    QString line = error->description;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    tessarune::printLine(line);
    return false;
}

} // namespace

// The session's result is dropped here: after a refusal the look and the text size are still set.
LumarestApp::LumarestApp(AudioSession &session)
{
    AudioBufferSettings::setBufferLength(AudioBufferSettings::BufferLength::short_);
    configureAudioSession(session);
    configureSegmentedControlAppearance();
    fixTextSize();
}

bool LumarestApp::configureAudioSession(AudioSession &session)
{
    return taken(session.setPreferredIOBufferDuration(AudioBufferSettings::bufferDuration()))
        && taken(session.setCategory(AudioSession::Category::playAndRecord, sessionOptions))
        && taken(session.setActive(true));
}

void LumarestApp::configureSegmentedControlAppearance()
{
    auto &look = tessarune::ui::SegmentedControlAppearance::appearance();
    const QColor darkGray = QColor::fromRgbF(1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0);
    look.selectedSegmentTintColor = darkGray;
    look.selectedTitleColor = Qt::white;
    look.normalTitleColor = darkGray;
    QColor background = darkGray;
    background.setAlphaF(0.2f);
    look.backgroundColor = background;
    // Emitted once after all the colours are in place, so listeners don't react to a half-changed
    // look.
    emit look.changed();
}

void LumarestApp::fixTextSize()
{
    // The application font belongs to QGuiApplication. With a plain QCoreApplication, or none, the
    // cast gives null and nothing is set.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QFont font = QGuiApplication::font();
    font.setPixelSize(fixedBodyPixelSize);
    QGuiApplication::setFont(font);
}

namespace shell {

void prepareQmlEngine(QQmlEngine &engine, tessarune::store::ModelContext *groovesContext)
{
    tessarune::ui::installUi(engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // A null context leaves the shared store alone, so a call without one doesn't clear what an
    // earlier call set.
    if (groovesContext)
        GrooveStore::shared().setModelContext(groovesContext);
}

} // namespace shell
