// The app itself, end to end with real parts: started on a virtual X server with a sound server of the test's
// own, PLAY clicked with the X server's pointer, and what the app plays recorded from the sound server's
// output. The groove must be heard with every hit on the tempo's grid to the millisecond, and nothing may clip.
// Skipped, saying why, where Xvfb, xdotool or PulseAudio are missing.

#include "tests/support/Onsets.h"
#include "tests/support/SoundServer.h"

#include "engine/AudioManager.h"
#include "engine/EngineOptions.h"
#include "shell/LumarestApp.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

Q_IMPORT_QML_PLUGIN(Tessarune_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_SequencerViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_UiPlugin)

namespace {

using testsupport::SoundServer;

constexpr QSize kWindow(1194, 834); // the app's desktop window
constexpr int kRate = SoundServer::kRate;
constexpr std::int64_t kMillisecond = kRate / 1000;

QString program(const char *name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

bool run(const QString &name, const QStringList &arguments, const QProcessEnvironment &env, QString *out = nullptr,
         int timeoutMs = 20000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program(name.toLatin1().constData()), arguments);
    const bool ok = p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (out)
        *out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return ok;
}

// The root view's layout, made in this process at the app's window size: where PLAY is, and which frames of a
// four-bar loop the default groove hits at its tempo.
struct Layout
{
    QPoint play;
    std::int64_t loopFrames = 0;
    std::vector<std::int64_t> hits; // frames within the loop
};

Layout rootViewLayout(const QString &documents)
{
    EngineOptions options;
    options.device = EngineOptions::Device::Offline;
    options.resourcesDirectory = QStringLiteral(TESSARUNE_RESOURCES);
    options.documentsDirectory = documents;
    NQAudioManager conductor(options);

    QQmlEngine qml;
    shell::prepareQmlEngine(qml);
    QQmlComponent component(&qml);
    component.setData("import Tessarune.Shell\nContentView {}\n", QUrl(QStringLiteral("qrc:/tessarune/test/")));
    std::unique_ptr<QObject> made(
        component.createWithInitialProperties({{QStringLiteral("conductor"), QVariant::fromValue(&conductor)}}));
    Layout layout;
    auto *root = qobject_cast<QQuickItem *>(made.get());
    if (!root)
        return layout;
    QQuickWindow window;
    window.resize(kWindow);
    root->setParentItem(window.contentItem());
    root->setSize(window.size());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return layout;
    if (auto *play = root->findChild<QQuickItem *>(QStringLiteral("playButton")))
        layout.play = play->mapToScene(QPointF(play->width() / 2, play->height() / 2)).toPoint();

    const auto beat = std::int64_t(std::llround(kRate * 60.0 / conductor.tempo())); // a bar is a beat
    layout.loopFrames = 4 * beat;
    std::set<std::int64_t> hits;
    const auto &patterns = conductor.channelsPatternsArr();
    for (int channel = 0; channel < kDrumChannelCount; ++channel) {
        if (!conductor.activeChannelArray()[channel])
            continue;
        const auto &bars = patterns[std::size_t(channel)];
        for (std::size_t bar = 0; bar < bars.size(); ++bar)
            for (std::size_t step = 0; step < bars[bar].size(); ++step)
                if (bars[bar][step] == 1)
                    hits.insert(std::int64_t(bar) * beat + std::int64_t(step) * beat / std::int64_t(bars[bar].size()));
    }
    layout.hits.assign(hits.begin(), hits.end());
    return layout;
}

// How far `offset` (frames after the first hit heard) lies from the nearest hit of the looping grid.
std::int64_t gridDistance(const Layout &layout, std::int64_t offset)
{
    std::int64_t best = layout.loopFrames;
    for (const std::int64_t hit : layout.hits) {
        std::int64_t d = (offset + layout.hits.front() - hit) % layout.loopFrames;
        d = std::min((d + layout.loopFrames) % layout.loopFrames, layout.loopFrames - (d + layout.loopFrames) % layout.loopFrames);
        best = std::min(best, d);
    }
    return best;
}

// One run of the app: Xvfb and the app started, PLAY clicked, and at least five seconds from the groove's first
// sound recorded from the sound server's monitor into `raw` (mono float samples).
void listen(const SoundServer &sound, const Layout &layout, QByteArray &raw)
{
    // A home of its own each time, so every run is the app's first: no review question over PLAY.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    // A display of its own: Xvfb picks a free number and writes it to its standard output.
    QProcess xvfb;
    xvfb.start(program("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                 QStringLiteral("0"), QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"),
                                 QStringLiteral("tcp")});
    ASSERT_TRUE(xvfb.waitForReadyRead(10000)) << "Xvfb did not start";
    const QString display = QStringLiteral(":") + QString::fromLatin1(xvfb.readLine()).trimmed();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("pulseaudio"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.remove(QStringLiteral("TESSARUNE_TEST"));
    sound.addClientEnvironment(env);

    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(TESSARUNE_EXE), {});
    ASSERT_TRUE(app.waitForStarted(10000)) << app.errorString().toStdString();
    QString window;
    ASSERT_TRUE(run(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), QStringLiteral("^Tessarune$")},
                    env, &window, 30000))
        << "the app's window did not appear:\n" << app.readAll().toStdString();
    window = window.section(QLatin1Char('\n'), 0, 0);

    QProcess recorder;
    recorder.setProcessEnvironment(env);
    recorder.start(program("parec"), {QStringLiteral("-d"), SoundServer::monitorName(), QStringLiteral("--rate=%1").arg(kRate),
                                      QStringLiteral("--channels=1"), QStringLiteral("--format=float32le"),
                                      QStringLiteral("--raw"), QStringLiteral("--latency-msec=20")});
    ASSERT_TRUE(recorder.waitForStarted(5000));
    QTest::qWait(1500); // the app settles; what it played while starting is not the groove
    recorder.readAllStandardOutput();
    const auto clickPlay = [&] {
        return run(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(layout.play.x()),
                    QString::number(layout.play.y()), QStringLiteral("click"), QStringLiteral("1")},
                   env);
    };
    ASSERT_TRUE(clickPlay());
    // Five seconds of the groove from its first sound (a loaded machine may take a while to start it).
    raw.clear();
    const auto firstSound = [&raw]() -> std::ptrdiff_t {
        const auto *samples = reinterpret_cast<const float *>(raw.constData());
        for (qsizetype i = 0; i < raw.size() / qsizetype(sizeof(float)); ++i)
            if (std::abs(samples[i]) > 1e-3f)
                return i;
        return -1;
    };
    QElapsedTimer waited;
    waited.start();
    bool clickedAgain = false;
    while (waited.elapsed() < 20000) {
        recorder.waitForReadyRead(250);
        raw += recorder.readAllStandardOutput();
        const std::ptrdiff_t first = firstSound();
        // A window that has only just appeared may not take the first click yet: a player taps again.
        if (first < 0 && !clickedAgain && waited.elapsed() > 5000) {
            std::printf("play heard: nothing 5 s after the click, clicking again\n");
            clickedAgain = clickPlay();
        }
        if (first >= 0 && raw.size() / qsizetype(sizeof(float)) - first > 5 * kRate)
            break;
    }
    recorder.terminate();
    recorder.waitForFinished(3000);
    app.terminate();
    if (!app.waitForFinished(15000))
        app.kill();
    xvfb.terminate();
    xvfb.waitForFinished(3000);
}

TEST(PlayHeard, PlayClickedOnTheRealAppIsHeardOnTheGridAndNeverClips)
{
    for (const char *needed : {"Xvfb", "xdotool", "parec"})
        if (program(needed).isEmpty())
            GTEST_SKIP() << needed << " is not installed (xvfb, xdotool, pulseaudio-utils)";
    SoundServer sound;
    QString why;
    if (!sound.start(why))
        GTEST_SKIP() << "no sound server of our own: " << why.toStdString();

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const Layout layout = rootViewLayout(home.filePath(QStringLiteral("layout")));
    ASSERT_FALSE(layout.play.isNull()) << "the root view has no PLAY button";
    ASSERT_GE(layout.hits.size(), 2u) << "the default groove has no hits";

    // A shared machine that stalls the app or its sound server for longer than the server's 12 ms buffer leaves
    // a gap in the recording (a block or more of silence) and shifts every later hit by as long; here that
    // spoils about one run in six. Such a run is listened to again, up to three times in all: a groove the app
    // itself plays off its grid is off in every one.
    for (int attempt = 1;; ++attempt) {
        QByteArray raw;
        listen(sound, layout, raw);
        if (HasFatalFailure())
            return;
        std::vector<float> heard(std::size_t(raw.size()) / sizeof(float));
        std::memcpy(heard.data(), raw.constData(), heard.size() * sizeof(float));
        ASSERT_GT(heard.size(), std::size_t(5 * kRate)) << "too little was recorded";

        float peak = 0.0f;
        for (const float v : heard)
            peak = std::max(peak, std::abs(v));
        EXPECT_LT(peak, 1.0f) << "the output clipped";

        // A hit's body is shorter than the shortest step of the groove.
        const std::vector<std::int64_t> onsets = testsupport::hitOnsets(heard, 40 * kMillisecond);
        ASSERT_GE(onsets.size(), 8u) << "the groove was not heard (" << onsets.size() << " hits, peak " << peak << ")";
        std::int64_t worst = 0;
        for (const std::int64_t onset : onsets)
            worst = std::max(worst, gridDistance(layout, onset - onsets.front()));
        std::string heardAt;
        for (const std::int64_t onset : onsets)
            heardAt += ' ' + std::to_string(onset);
        if (const QByteArray keep = qgetenv("TESSARUNE_KEEP_RECORDING"); !keep.isEmpty()) {
            QFile file(QString::fromLocal8Bit(keep));
            if (file.open(QIODevice::WriteOnly))
                file.write(raw);
        }
        std::printf("play heard: %zu hits, worst %lld frames off the grid, peak %.3f\n", onsets.size(),
                    (long long)worst, double(peak));
        if (worst > kMillisecond && attempt < 3) {
            std::printf("play heard: a hit off the grid; hits at%s; listening once more\n", heardAt.c_str());
            continue;
        }
        EXPECT_LE(worst, kMillisecond) << "a hit " << worst << " frames off the tempo's grid; hits at" << heardAt;
        return;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) // the layout is made off screen, the app is on Xvfb
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TESSARUNE_RESOURCES", TESSARUNE_RESOURCES); // the layout is made with the app's own fonts and icons
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
