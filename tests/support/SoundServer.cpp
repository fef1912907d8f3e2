/*
 * Runs a private pulseaudio process out of a temporary folder and steers it with pactl. start()
 * writes the server's script, launches it and polls until it answers; the socket path it stores is
 * what the client settings and every later pactl call use, so start() has to come first. A tone
 * can then be loaded as a source, and stop() ends the process.
 */
#include "tests/support/SoundServer.h"

#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace testsupport {

bool SoundServer::start(QString &why)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        why = QStringLiteral("pulseaudio and pactl are not installed (pulseaudio, pulseaudio-utils)");
        return false;
    }
    if (!m_dir.isValid()) {
        why = QStringLiteral("no temporary folder");
        return false;
    }
    m_socket = m_dir.filePath(QStringLiteral("native"));
    QFile script(m_dir.filePath(QStringLiteral("server.pa")));
    if (!script.open(QIODevice::WriteOnly)) {
        why = QStringLiteral("cannot write the server's script");
        return false;
    }
    // The null sink gives the server an output without hardware, and its name has to match the one
    // in monitorName().
    script.write(QStringLiteral("load-module module-null-sink sink_name=silence rate=%1\n"
                                "load-module module-native-protocol-unix socket=%2 auth-anonymous=1\n"
                                "set-default-sink silence\n")
                     .arg(kRate)
                     .arg(m_socket)
                     .toUtf8());
    // Closing flushes the script to disk before the server reads it.
    script.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path()); // its state and cookie stay in the folder
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
    m_server.setProcessEnvironment(env);
    // The server logs to stderr, so merging the channels lets readAll() below put its last words
    // into the reason.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // -n: none of the system's default modules; as root it runs as a user server all the same.
    m_server.start(program, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                             QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                             QStringLiteral("--log-target=stderr"), QStringLiteral("-F"), script.fileName()});
    if (!m_server.waitForStarted(5000)) {
        why = QStringLiteral("pulseaudio did not start: ") + m_server.errorString();
        return false;
    }
    // A started process may not be listening on its socket yet, so pactl is retried with 50 ms
    // pauses, about 5 seconds of them in all. If the server has exited, the loop ends at once.
    for (int tries = 0; tries < 100; ++tries) {
        if (m_server.state() != QProcess::Running)
            break;
        if (pactl({QStringLiteral("info")}))
            return true;
        QThread::msleep(50);
    }
    why = QStringLiteral("pulseaudio did not come up: ") + QString::fromLocal8Bit(m_server.readAll()).trimmed();
    return false;
}

void SoundServer::stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // Asks politely first and kills after 3 seconds; the last wait reaps a killed process and
    // returns at once for one already finished.
    m_server.terminate();
    if (!m_server.waitForFinished(3000))
        m_server.kill();
    m_server.waitForFinished(1000);
}

void SoundServer::addClientEnvironment(QProcessEnvironment &env) const
{
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_socket);
    env.insert(QStringLiteral("PULSE_COOKIE"), m_dir.filePath(QStringLiteral("cookie")));
}

void SoundServer::useInThisProcess() const
{
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + m_socket).toUtf8());
    qputenv("PULSE_COOKIE", m_dir.filePath(QStringLiteral("cookie")).toUtf8());
}

bool SoundServer::addTone(double hz, QString &why)
{
    // The source must exist before it can become the default.
    if (!pactl({QStringLiteral("load-module"), QStringLiteral("module-sine-source"), QStringLiteral("source_name=tone"),
                QStringLiteral("frequency=%1").arg(hz), QStringLiteral("rate=%1").arg(kRate)})
        || !pactl({QStringLiteral("set-default-source"), QStringLiteral("tone")})) {
        why = QStringLiteral("the sine source did not load");
        return false;
    }
    return true;
}

bool SoundServer::removeTone()
{
    // Unloading by module name spares keeping the index that loading returned.
    return pactl({QStringLiteral("unload-module"), QStringLiteral("module-sine-source")});
}

bool SoundServer::pactl(const QStringList &arguments) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    addClientEnvironment(env);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("pactl"), arguments);
    // A pactl that cannot start, hangs beyond 5 seconds, crashes or exits non-zero counts as
    // failure.
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace testsupport
