// Runs the QML tests with the app's modules imported and a `conductor` in the root context, as in the app.

#include "engine/AudioManager.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Tessarune_ShellPlugin)

class QmlTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("conductor"), &m_conductor);
    }

private:
    NQAudioManager m_conductor;
};

QUICK_TEST_MAIN_WITH_SETUP(tessarune_qml, QmlTestSetup)

#include "QmlTestMain.moc"
