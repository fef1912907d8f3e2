// Runs the QML tests with the app's modules and engine set up as in the app, over throw-away user settings.

#include "engine/AudioManager.h"
#include "shell/LumarestApp.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Tessarune_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_UiPlugin)

class QmlTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QCoreApplication::setOrganizationName(QStringLiteral("TessaruneTests"));
    }

    void qmlEngineAvailable(QQmlEngine *engine) { shell::prepareQmlEngine(*engine, m_conductor); }

private:
    QTemporaryDir m_settings;
    NQAudioManager m_conductor;
};

QUICK_TEST_MAIN_WITH_SETUP(tessarune_qml, QmlTestSetup)

#include "QmlTestMain.moc"
