/*
 * Goes through a fixed list of sound settings programs and stops at the first that is found and
 * starts. The launcher and search path sit in one shared object, which the setters replace and
 * openSettingsPage reads on each call.
 */
#include "platform/system/AppSettings.h"

#include "platform/system/ConsoleLine.h"

#include <QProcess>
#include <QStandardPaths>

namespace tessarune {
namespace {

struct Settings
{
    AppSettings::Launcher launcher;
    QStringList searchPath;
};

Settings &settings()
{
    // Created on first use, so the setters don't depend on the order in which static objects are
    // built.
    static Settings s;
    return s;
}

struct SettingsProgram
{
    QString name;
    QStringList arguments;
};

// Sound settings of the desktops we know, the first one installed wins.
const SettingsProgram kPrograms[] = {
    {QStringLiteral("pavucontrol"), {QStringLiteral("--tab=4")}}, // its input devices
    {QStringLiteral("pavucontrol-qt"), {}},
    {QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}},
    {QStringLiteral("systemsettings"), {QStringLiteral("kcm_pulseaudio")}},
};

} // namespace

bool AppSettings::openSettingsPage()
{
    const Settings &s = settings();
    for (const SettingsProgram &program : kPrograms) {
        const QString path = QStandardPaths::findExecutable(program.name, s.searchPath);
        if (path.isEmpty())
            continue;
        // A launcher gets the full path that was found, not the bare program name.
        const bool started = s.launcher ? s.launcher(path, program.arguments)
                                        : QProcess::startDetached(path, program.arguments);
        if (started)
            return true;
        // A failed start doesn't end the search; the next program in the list is tried.
        printLine(QStringLiteral("Could not open the sound settings: ") + path);
    }
    printLine(QStringLiteral("No settings page to open: no sound settings program is installed"));
    return false;
}

void AppSettings::setLauncher(Launcher launcher)
{
    settings().launcher = std::move(launcher);
}

void AppSettings::setSearchPath(const QStringList &folders)
{
    settings().searchPath = folders;
}

} // namespace tessarune
