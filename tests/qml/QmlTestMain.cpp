// Runs the QML tests with the app's modules set up as in the app, over throw-away user settings and documents,
// with one engine on the offline device (TestEngine.conductor) whose sequencer events are delivered as the
// tests render.

#include "engine/AudioManager.h"
#include "engine/model/GrooveModel.h"
#include "platform/store/ModelContainer.h"
#include "shell/LumarestApp.h"
#include "tests/qml/TestEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

// A statically linked QML plugin has to be imported by name, or the linker may drop it and the
// module's import fails in the tests.
Q_IMPORT_QML_PLUGIN(Tessarune_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_PanelsPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_PerformancePlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_TestingPlugin)

class QmlTestSetup : public QObject
{
    Q_OBJECT

public slots:
    // Qt Quick Test calls these slots by name: this one once, before there is a QML engine, and
    // the next one for each engine it creates.
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The redirection has to come before the manager is built, so that settings opened from
        // its constructor on land in the temporary directory.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QCoreApplication::setOrganizationName(QStringLiteral("TessaruneTests"));
        EngineOptions options;
        options.device = EngineOptions::Device::Offline;
        options.inlineSequencerEvents = true;
        options.documentsDirectory = m_documents.path();
        m_conductor = std::make_unique<NQAudioManager>(options);
        TestEngine::s_conductor = m_conductor.get();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The store is made for the first engine and shared by later ones, which therefore see the
        // same data.
        if (!m_grooves)
            m_grooves = std::make_unique<tessarune::store::ModelContainer>(
                GrooveModel::schema(), QDir(m_documents.path()).filePath(QStringLiteral("grooves.store")));
        shell::prepareQmlEngine(*engine, &m_grooves->mainContext());
    }

    void cleanupTestCase()
    {
        // The raw pointer is cleared before its owner lets go of the engine, so TestEngine's null
        // checks stay truthful.
        TestEngine::s_conductor = nullptr;
        m_conductor.reset();
        m_grooves.reset();
    }

private:
    // The directories are declared first and so are removed last, after whatever still has files
    // open in them.
    QTemporaryDir m_settings;
    QTemporaryDir m_documents;
    std::unique_ptr<NQAudioManager> m_conductor;
    std::unique_ptr<tessarune::store::ModelContainer> m_grooves;
};

QUICK_TEST_MAIN_WITH_SETUP(tessarune_qml, QmlTestSetup)

#include "QmlTestMain.moc"
