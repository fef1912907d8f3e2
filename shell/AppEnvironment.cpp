/*
 * Serves one process-wide set of window and device values to C++ and QML. The device kind decides
 * whether mainWindowSize answers with the stored size or the primary screen's.
 */
#include "shell/AppEnvironment.h"

#include "platform/system/ConsoleLine.h"
#include "platform/system/FormFactor.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>

AppEnvironment &AppEnvironment::shared()
{
    static AppEnvironment *environment = new AppEnvironment;
    return *environment;
}

AppEnvironment *AppEnvironment::create(QQmlEngine *, QJSEngine *)
{
    // The QML engine may delete a singleton it owns; C++ ownership keeps the shared instance
    // alive.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

bool AppEnvironment::isiOSAppOnMac() const
{
    return tessarune::currentFormFactor().isiOSAppOnMac;
}

bool AppEnvironment::isTablet() const
{
    return tessarune::currentFormFactor().idiom == tessarune::DeviceIdiom::tablet;
}

QSizeF AppEnvironment::mainWindowSize() const
{
    if (isiOSAppOnMac()) {
        tessarune::printLine(QStringLiteral("iOS app on Mac!"));
        return m_mainWindowSize;
    }
    tessarune::printLine(QStringLiteral("not iOS on Mac!"));
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? QSizeF(screen->size()) : QSizeF();
}

void AppEnvironment::setMainWindowSize(QSizeF size)
{
    // Compared with the stored member, since the getter prints a line and may answer with the
    // screen's size.
    if (size == m_mainWindowSize)
        return;
    m_mainWindowSize = size;
    emit mainWindowSizeChanged();
}
