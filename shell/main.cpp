// Tessarune's entry point: start-up in order, then one engine and one window.

#include "engine/AudioManager.h"
#include "engine/model/GrooveModel.h"
#include "platform/motion/MotionManager.h"
#include "platform/store/ModelContainer.h"
#include "platform/system/SignalQuit.h"
#include "shell/DeviceShake.h"
#include "shell/LumarestApp.h"

#include <QGuiApplication>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tessarune_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_PanelsPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_PerformancePlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_SequencerViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_UiPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tessarune"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tessarune"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TESSARUNE_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    tessarune::quitOnTerminationSignals();

    // Buffer length, audio session, segmented-control look, fixed text size.
    LumarestApp lumarest;

    // The saved grooves: on disk, every insert and delete committed at once, no undo.
    tessarune::store::ModelContainer grooveStore(GrooveModel::schema(),
                                                 tessarune::store::ModelContainer::defaultFilePath());

    // The window tells shakes from the accelerometer for the whole run, tilt mode or not.
    tessarune::MotionManager windowMotion;
    shell::feedWindowShakeRecognizer(windowMotion);

    NQAudioManager conductor;
    // Debugging aid: start with tilt control on, to see the rotate hint without a motion sensor.
    if (qEnvironmentVariable("TESSARUNE_DEBUG_TILT") == u"1")
        conductor.setIsGyroOn(true);
    // Debugging aid: start on one screen (TESSARUNE_DEBUG_SCREEN=box, loop, ...), to look at it on its own.
    if (const QByteArray screen = qgetenv("TESSARUNE_DEBUG_SCREEN"); !screen.isEmpty()) {
        bool known = false;
        const int value = QMetaEnum::fromType<Navigation::ScreenType>().keyToValue(screen.constData(), &known);
        if (known)
            conductor.setScreenType(Navigation::ScreenType(value));
    }

    QQmlApplicationEngine qml;
    shell::prepareQmlEngine(qml, &grooveStore.mainContext());
    qml.setInitialProperties({{QStringLiteral("conductor"), QVariant::fromValue(&conductor)}});
    QObject::connect(&qml, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    // Importing the module (rather than naming its file) registers the statically linked QML plugin.
    qml.loadData(QByteArrayLiteral("import Tessarune.Shell\nMain {}\n"), QUrl(QStringLiteral("qrc:/tessarune/")));
    if (qml.rootObjects().isEmpty()) {
        std::fprintf(stderr, "tessarune: the main window could not be loaded\n");
        return 1;
    }
    return QGuiApplication::exec();
}
