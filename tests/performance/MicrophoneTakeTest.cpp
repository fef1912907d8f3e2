// The voice pads end to end with real parts: a PulseAudio server of the test's own whose default source is a
// 440 Hz sine, the SDL microphone on it, the recorder, the voice file and the pad that plays it back.
// Skipped, saying why, where the server cannot start.

#include "PadBoxFixture.h"
#include "ConsoleLines.h"
#include "platform/audio/SoundFileReader.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>

namespace {

using namespace tessarune::audio::testing;
using Clock = std::chrono::steady_clock;

constexpr double kToneHz = 440.0;

class SoundServer
{
public:
    bool start(QString &why)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
            why = "pulseaudio and pactl are not installed (pulseaudio, pulseaudio-utils)";
            return false;
        }
        if (!m_dir.isValid()) {
            why = "no temporary folder";
            return false;
        }
        m_socket = m_dir.filePath(QStringLiteral("native"));
        QFile script(m_dir.filePath(QStringLiteral("server.pa")));
        if (!script.open(QIODevice::WriteOnly)) {
            why = "cannot write the server's script";
            return false;
        }
        script.write(QStringLiteral("load-module module-null-sink sink_name=silence\n"
                                    "load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n"
                                    "set-default-sink silence\n")
                         .arg(m_socket)
                         .toUtf8());
        script.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path()); // its state and cookie stay in the folder
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        // -n: none of the system's default modules; as root it runs as a user server all the same.
        m_server.start(program, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                 QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
                                 QStringLiteral("-F"), script.fileName()});
        if (!m_server.waitForStarted(5000)) {
            why = "pulseaudio did not start: " + m_server.errorString();
            return false;
        }
        qputenv("PULSE_SERVER", ("unix:" + m_socket).toUtf8());
        qputenv("PULSE_COOKIE", m_dir.filePath(QStringLiteral("cookie")).toUtf8());
        for (int tries = 0; tries < 100; ++tries) {
            if (m_server.state() != QProcess::Running)
                break;
            if (pactl({QStringLiteral("info")}))
                return addTone(why);
            QThread::msleep(50);
        }
        why = "pulseaudio did not come up: " + QString::fromLocal8Bit(m_server.readAll()).trimmed();
        return false;
    }
    void stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(3000))
            m_server.kill();
        m_server.waitForFinished(1000);
    }
    ~SoundServer() { stop(); }

    bool addTone(QString &why)
    {
        if (!pactl({QStringLiteral("load-module"), QStringLiteral("module-sine-source"), QStringLiteral("source_name=tone"),
                    QStringLiteral("frequency=%1").arg(kToneHz), QStringLiteral("rate=48000")})
            || !pactl({QStringLiteral("set-default-source"), QStringLiteral("tone")})) {
            why = "the sine source did not load";
            return false;
        }
        return true;
    }
    bool removeTone() { return pactl({QStringLiteral("unload-module"), QStringLiteral("module-sine-source")}); }

private:
    static bool pactl(const QStringList &arguments)
    {
        QProcess p;
        p.start(QStringLiteral("pactl"), arguments);
        return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_server;
};

class MicrophoneTake : public PadBoxFixture
{
protected:
    static void SetUpTestSuite()
    {
        s_server = new SoundServer;
        if (!s_server->start(s_why))
            s_server->stop();
        else
            s_running = true;
        qputenv("SDL_AUDIODRIVER", "pulseaudio");
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }
    void SetUp() override
    {
        if (!s_running)
            GTEST_SKIP() << "no sound server of our own: " << s_why.toStdString();
        PadBoxFixture::SetUp();
    }

    double voiceSeconds(int pad) const
    {
        std::string error;
        const auto voice = tessarune::audio::readSoundFile(
            VaruzBoxView_VM::voiceFilePath(documents.path(), pad).toStdString(), 12000.0, error);
        EXPECT_TRUE(voice) << error;
        return voice ? voice->seconds() : 0.0;
    }

    static inline SoundServer *s_server = nullptr;
    static inline bool s_running = false;
    static inline QString s_why;
};

TEST_F(MicrophoneTake, PadOneRecordsTheToneForAsLongAsItIsHeldAndPlaysItBack)
{
    for (const double held : {1.3, 2.6}) {
        QSignalSpy reloaded(vm.get(), &VaruzBoxView_VM::voicesReloaded);
        const auto press = Clock::now();
        vm->requestVoiceRecording(1);
        ASSERT_TRUE(waitFor([&] { return vm->isRecording(); })) << "the microphone was refused";
        ASSERT_NE(RecordManager::shared().audioRecorder(), nullptr);
        while (Clock::now() - press < std::chrono::duration<double>(held)) {
            settle();
            QThread::msleep(1);
        }
        const auto release = Clock::now();
        vm->stopVoiceRecording();
        const double stopSeconds = std::chrono::duration<double>(Clock::now() - release).count();
        EXPECT_LT(stopSeconds, 0.05) << "the stop held the screen";
        EXPECT_FALSE(vm->isRecording());
        ASSERT_TRUE(waitFor([&] { return reloaded.count() == 1; }, 15.0));

        EXPECT_NEAR(voiceSeconds(1), held, 0.05);
        EXPECT_EQ(vm->showRecordingButtonsArr(), (QList<bool>{false, true, false, false}));
        EXPECT_NEAR(measuredHz(hearPad(1), 4800, 20000), kToneHz, 3.0) << "held " << held;
    }
}

TEST_F(MicrophoneTake, WithoutAnyMicrophoneThePadSaysWhyAndKeepsItsEarlierVoice)
{
    writeVoice(1, 300.0);
    vm->reloadUserVoices();
    ASSERT_TRUE(s_server->removeTone()); // the null sink's monitor is no microphone
    enginetest::ConsoleLines lines;
    QSignalSpy alert(vm.get(), &VaruzBoxView_VM::showSettingsAlert);
    vm->requestVoiceRecording(1);
    ASSERT_TRUE(waitFor([&] { return alert.count() == 1; }));
    const QStringList printed = lines.take();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].startsWith("Microphone refused: ")) << printed[0].toStdString();
    EXPECT_FALSE(vm->isRecording());
    EXPECT_NEAR(voiceSeconds(1), 0.5, 0.05);
    EXPECT_NEAR(measuredHz(hearPad(1), 4800, 20000), 300.0, 3.0);
    QString why;
    EXPECT_TRUE(s_server->addTone(why)) << why.toStdString();
}

} // namespace
