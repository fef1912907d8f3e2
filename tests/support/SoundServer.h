#pragma once
// A PulseAudio server of a test's own: a 48 kHz null sink as the default output (its monitor can be recorded)
// and, when asked, a sine tone as the default microphone. Its socket, state and cookie stay in a temporary
// folder; the user's own server is never touched.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class SoundServer
{
public:
    SoundServer() = default;
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;
    ~SoundServer() { stop(); }

    // Starts the server; false with the reason in `why` where it cannot (not installed, did not come up).
    bool start(QString &why);
    void stop();

    // What a client process needs to reach this server (PULSE_SERVER, PULSE_COOKIE).
    void addClientEnvironment(QProcessEnvironment &env) const;
    // Points this process's own PulseAudio clients (SDL in-process) at the server.
    void useInThisProcess() const;

    // A sine of `hz` as the default source.
    bool addTone(double hz, QString &why);
    bool removeTone();

    // The null sink's monitor, for parec -d.
    static QString monitorName() { return QStringLiteral("silence.monitor"); }
    static constexpr int kRate = 48000;

    bool pactl(const QStringList &arguments) const;

private:
    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_server;
};

} // namespace testsupport
