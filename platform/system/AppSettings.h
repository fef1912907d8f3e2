#pragma once
// Stand-in for opening the app's page in the system settings. The page that matters to the app is the
// microphone's, so it opens the desktop's sound settings where one is known (PulseAudio's volume control,
// on its input devices), and otherwise says in the log that there is none. Main thread.

#include <QString>
#include <QStringList>

#include <functional>

namespace tessarune {

class AppSettings
{
public:
    // Starts a program and does not wait for it; false when it could not be started.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

    // True when a settings program was started.
    static bool openSettingsPage();

    // Tests: what starts the program (none: a detached process) and where programs are looked up (empty:
    // the PATH).
    static void setLauncher(Launcher launcher);
    static void setSearchPath(const QStringList &folders);
};

} // namespace tessarune
