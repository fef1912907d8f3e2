// Tessarune's entry point: one engine, one window.

#include "engine/AudioManager.h"
#include "platform/system/SignalQuit.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tessarune_ShellPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tessarune"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tessarune"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TESSARUNE_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    tessarune::quitOnTerminationSignals();

    NQAudioManager conductor;

    QQmlApplicationEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    qml.rootContext()->setContextProperty(QStringLiteral("conductor"), &conductor);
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
